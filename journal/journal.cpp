#include "journal.h"

#include "numbertext.h"
#include "timetext.h"

#include <QFileInfo>
#include <QScopedValueRollback>

namespace {

// "dd/mm/yyyy  9h5": the hour with one leading blank, the minutes without a leading zero.
QByteArray journalHeader(const QDateTime &now)
{
    const QString text = dateText(now.date()) + u' '
        + blankSignedDigits(now.time().hour()) + u'h' + plainDigits(now.time().minute())
        + QStringLiteral("\r\n");
    return text.toUtf8();
}

} // namespace

Journal::Journal(Clock &clock, MessageBoxes &boxes, JournalPathPrompt &prompt)
    : m_clock(clock), m_boxes(boxes), m_prompt(prompt)
{
}

// A stored path whose file has gone leaves the journal off without a word; the close then forgets
// the path. Anything else that cannot be the journal (a regular file that cannot be written, a
// folder, a FIFO, a device, a path that cannot be a file's name because a byte of it was not UTF-8
// and was read as U+FFFD) is told, and the path is kept for the next run until the user chooses
// another.
void Journal::openJournal(const QString &storedPath)
{
    m_path = storedPath;
    if (m_path.isEmpty())
        return;
    const bool readable = !m_path.contains(QChar::ReplacementCharacter);
    if (readable && !QFileInfo::exists(m_path))
        return;
    if (!readable || !openFile()) {
        switchOff();
        m_keepStoredPath = true;
        m_boxes.inform(applicationTitle,
                       QStringLiteral("La calculette ne peut écrire dans le fichier ") + m_path);
        return;
    }
    m_journalOn = true;
    m_boxTicked = true;
}

void Journal::toggleByUser(bool ticked)
{
    m_keepStoredPath = false;
    m_boxTicked = ticked;
    if (!ticked) {
        switchOff();  // the lines still on the tape are not written
        return;
    }
    const std::optional<QString> chosen = m_prompt.askPath();
    if (!chosen) {
        switchOff();
        return;
    }
    m_path = *chosen;
    if (openFile() && writeJournalHeader()) {
        m_journalOn = true;
        return;
    }
    switchOff();
    m_boxes.inform(applicationTitle,
                   QStringLiteral("La calculette ne peut ouvrir le fichier ") + m_path);
}

QString Journal::unload()
{
    if (!m_journalOn) {
        if (m_keepStoredPath)
            return m_path;
        m_path.clear();
        return {};
    }
    m_journalOn = false;
    m_file.close();
    return m_path;
}

// The whole batch goes out at once and is cut back on failure, so that a retry after the user
// freed some space appends whole lines after whole lines.
bool Journal::appendLines(const QStringList &lines)
{
    QByteArray batch;
    for (const QString &line : lines)
        batch += journalLine(line);
    if (fileStillAtPath()) {
        JournalAppend append{.path = m_path};
        if (m_watcher && m_file.describeAppend(batch, append))
            m_watcher->journalAppending(append);
        if (m_file.appendWhole(batch))
            return true;
    }
    // A request to end that comes while this message is open (its Clear failed) writes again and
    // fails the same way: the message already open says it.
    if (!m_telling) {
        const QScopedValueRollback telling(m_telling, true);
        m_boxes.inform(applicationTitle,
                       QStringLiteral("La calculette ne peut écrire dans le fichier ") + m_path);
    }
    return false;
}

// A journal deleted, renamed or saved over by an editor while the program runs would otherwise
// take the lines into a file that no folder shows any more.
bool Journal::fileStillAtPath()
{
    return m_file.isFileAt(m_path) || m_file.open(m_path);
}

bool Journal::openFile()
{
    return m_file.open(m_path);
}

bool Journal::writeJournalHeader()
{
    return m_file.appendWhole(journalHeader(m_clock.now()));
}

// A tape line ends with a carriage return of its own, then the line end: CR CR LF.
QByteArray Journal::journalLine(const QString &text)
{
    return text.toUtf8() + QByteArrayLiteral("\r\r\n");
}

void Journal::switchOff()
{
    m_journalOn = false;
    m_boxTicked = false;
    m_file.close();
}
