#include "journal.h"

#include "numbertext.h"
#include "timetext.h"

#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <unistd.h>
#endif

namespace {

// "dd/mm/yyyy  9h5": the hour with one leading blank, the minutes without a leading zero.
QByteArray JournalHeader(const QDateTime &now)
{
    const QString text = DateText(now.date()) + u' '
        + BlankSignedDigits(now.time().hour()) + u'h' + PlainDigits(now.time().minute())
        + QStringLiteral("\r\n");
    return text.toUtf8();
}

// Pushes what the system holds for the file to the disk. A device that cannot be synchronised
// (a terminal, /dev/null) has nothing to push.
bool SyncToDisk([[maybe_unused]] int handle)
{
#ifdef Q_OS_UNIX
    return ::fsync(handle) == 0 || errno == EINVAL || errno == EROFS;
#else
    return true;
#endif
}

} // namespace

Journal::Journal(HandOver &handOver, Clock &clock, MessageBoxes &boxes, JournalPathPrompt &prompt)
    : m_handOver(handOver), m_clock(clock), m_boxes(boxes), m_prompt(prompt)
{
}

// A stored path whose file has gone leaves the journal off without a word; the close then
// forgets the path.
void Journal::OpenJournal()
{
    if (m_handOver.journalPath.isEmpty())
        return;
    const QFileInfo info(m_handOver.journalPath);
    if (!info.exists() || info.isDir())
        return;
    if (!openFile()) {
        m_handOver.journalPath.clear();
        switchOff();
        return;
    }
    m_journalOn = true;
    m_boxTicked = true;
}

void Journal::toggleByUser(bool ticked)
{
    m_boxTicked = ticked;
    if (!ticked) {
        switchOff();  // the lines still on the tape are not written
        return;
    }
    m_prompt.runJournalPathDialog();
    if (!m_handOver.dialogOk) {
        switchOff();
        return;
    }
    if (openFile() && WriteJournalHeader()) {
        m_journalOn = true;
        return;
    }
    switchOff();
    m_boxes.inform(applicationTitle,
                   QStringLiteral("La calculette ne peut ouvrir le fichier ") + m_handOver.journalPath);
}

QString Journal::Unload(const QStringList &lines)
{
    if (!m_journalOn) {
        m_handOver.journalPath.clear();
        return {};
    }
    appendLines(lines);
    m_journalOn = false;
    m_file.close();
    return m_handOver.journalPath;
}

// The whole batch goes out in one write on an unbuffered file, so that after a failure nothing
// is left waiting in a buffer to be written twice when the caller tries again.
bool Journal::appendLines(const QStringList &lines)
{
    QByteArray batch;
    for (const QString &line : lines)
        batch += JournalLine(line);
    if (writeToDisk(batch))
        return true;
    m_boxes.inform(applicationTitle,
                   QStringLiteral("La calculette ne peut écrire dans le fichier ") + m_file.fileName());
    return false;
}

bool Journal::openFile()
{
    m_file.close();
    m_file.setFileName(m_handOver.journalPath);
    return m_file.open(QIODevice::Append | QIODevice::Unbuffered);
}

bool Journal::WriteJournalHeader()
{
    return writeToDisk(JournalHeader(m_clock.now()));
}

// A tape line ends with a carriage return of its own, then the line end: CR CR LF.
QByteArray Journal::JournalLine(const QString &text)
{
    return text.toUtf8() + QByteArrayLiteral("\r\r\n");
}

bool Journal::writeToDisk(const QByteArray &bytes)
{
    if (!m_file.isOpen())
        return false;
    return m_file.write(bytes) == bytes.size() && SyncToDisk(m_file.handle());
}

void Journal::switchOff()
{
    m_journalOn = false;
    m_boxTicked = false;
    m_file.close();
}
