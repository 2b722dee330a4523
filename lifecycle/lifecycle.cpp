#include "lifecycle.h"

#include "calculator.h"
#include "journal.h"
#include "messageboxes.h"
#include "pendingwrites.h"
#include "tapesession.h"
#include "keeptapesetting.h"

namespace {

// Keeps a batch the journal is about to take in the left-over file whose lines it holds, so that a
// crash before the file goes does not offer them again.
class LeftSessionWatcher : public JournalWatcher
{
public:
    explicit LeftSessionWatcher(LeftSession &left) : m_left(left) {}
    void journalAppending(const JournalAppend &append) override
    {
        m_left.appendDurably(TapeLog::journalAppending(append));
    }

private:
    LeftSession &m_left;
};

} // namespace

RecoveredTape joinRecoveredTapes(const QList<RecoveredTape> &tapes)
{
    RecoveredTape joined;
    for (qsizetype i = 0; i < tapes.size(); ++i) {
        QList<TapeLine> lines = tapes[i].lines;
        if (i + 1 < tapes.size() && !lines.isEmpty() && lines.last().isOpen())
            lines.removeLast();
        joined.lines += lines;
        joined.hoursMode = tapes[i].hoursMode;
        joined.pending = tapes[i].pending;
    }
    return joined;
}

Lifecycle::Lifecycle(Calculator &calculator, Journal &journal, TapeSession &session, StartUpSettings &settings,
                     KeepTapeSetting &keepTape, MessageBoxes &boxes)
    : m_calculator(calculator), m_journal(journal), m_session(session), m_settings(settings),
      m_keepTape(keepTape), m_boxes(boxes)
{
    QObject::connect(&m_session, &TapeSession::failed, &m_session, [this](const QString &message) { tell(message); });
}

void Lifecycle::start()
{
    m_calculator.start();
    m_journal.setWatcher(&m_session);
    m_journal.openJournal(m_settings.journalPath());
}

void Lifecycle::tell(const QString &message)
{
    m_boxes.inform(applicationTitle, message);
}

void Lifecycle::recoverTape()
{
    SessionFolder folder(m_session.folderPath());
    if (!folder.usable()) {
        tell(QStringLiteral("La bande ne pourra pas être reprise après un arrêt imprévu : %1 n'est pas un dossier.")
                 .arg(folder.path()));
        return;
    }
    std::vector<std::unique_ptr<LeftSession>> left = folder.takeLeftOvers(journalHolds);
    if (!folder.problems().isEmpty())
        tell(QStringLiteral("Ces fichiers ne sont pas des bandes à reprendre et restent tels quels :\n")
             + folder.problems().join(u'\n'));
    QList<RecoveredTape> kept;
    std::vector<LeftSession *> keptFiles;
    for (const std::unique_ptr<LeftSession> &session : left) {
        std::optional<RecoveredTape> tape = offer(*session);
        if (m_ended)
            return; // every file not yet dropped stays for the next start
        if (tape) {
            kept.append(*tape);
            keptFiles.push_back(session.get());
        }
    }
    const RecoveredTape joined = joinRecoveredTapes(kept);
    if (!kept.isEmpty())
        m_calculator.restoreTape(joined.lines, joined.hoursMode, joined.pending);
    m_calculator.addTapeListener(m_session);
    m_session.startRecording(m_calculator.tape(), m_calculator.operand().hoursMode(), m_calculator.pending(),
                             !kept.isEmpty());
    // A left-over file goes once this run's own file holds its lines on the disk.
    if (!kept.isEmpty() && m_session.makeDurable()) {
        for (LeftSession *session : keptFiles)
            session->drop();
    }
}

std::optional<RecoveredTape> Lifecycle::offer(LeftSession &left)
{
    if (left.damaged()) {
        const QString aside = left.setAside();
        tell(QStringLiteral("Le fichier de reprise %1 est endommagé ; il reste tel quel sous le nom %2. "
                            "Ce qui a pu en être lu vous est proposé.")
                 .arg(left.path(), aside.isEmpty() ? left.path() : aside));
    }
    if (left.tape().lines.isEmpty()) {
        left.drop();
        return std::nullopt;
    }
    if (left.kept())
        return left.tape();
    const bool resume = m_boxes.askYesNo(
        applicationTitle, QStringLiteral("La dernière session ne s'est pas terminée normalement. Reprendre sa bande ?"));
    if (m_ended)
        return std::nullopt;
    if (!resume) {
        LeftSessionWatcher watcher(left);
        m_journal.setWatcher(&watcher);
        const bool written = m_calculator.journalLines(left.tape().lines);
        m_journal.setWatcher(&m_session);
        if (written) {
            left.drop();
            return std::nullopt;
        }
    }
    return left.tape();
}

void Lifecycle::toggleJournal(bool ticked)
{
    m_journal.toggleByUser(ticked);
    // Kept at once, so that a crash keeps the journal the user switched on.
    m_settings.saveJournalPath(m_journal.journalOn() ? m_journal.path() : QString());
}

bool Lifecycle::keepsTapeAtClose() const
{
    return m_keepTape.keepAtClose();
}

bool Lifecycle::setKeepTapeAtClose(bool keep)
{
    return m_keepTape.setKeepAtClose(keep);
}

bool Lifecycle::close(const WindowFrame &frame)
{
    if (m_ended)
        return true;
    if (!m_boxes.askYesNo(applicationTitle, QStringLiteral("Fermer la calculette ?")))
        return false;
    end(frame);
    return true;
}

void Lifecycle::end(const WindowFrame &frame)
{
    if (m_ended)
        return;
    m_ended = true;
    for (PendingWrites *writes : m_pendingWrites) {
        const QString lost = writes->writeBeforeClose();
        if (!lost.isEmpty())
            tell(lost);
    }
    if (m_keepTape.keepAtClose()) {
        // The kept lines the journal takes now are marked so, and do not reach it again.
        m_calculator.journalTape();
        m_settings.save(frame, m_journal.unload());
        m_session.keep();
        return;
    }
    // Lines brought back by an undo after a Clear are in the journal already.
    const bool written = m_calculator.journalLines(m_calculator.tape().lines());
    m_settings.save(frame, m_journal.unload());
    // Lines that the journal could not take stay in the session file, for the next start to offer.
    if (written)
        m_session.finish();
    else
        m_session.close();
}
