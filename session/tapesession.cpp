#include "tapesession.h"

#include "tape.h"
#include "writeall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

TapeSession::TapeSession(const QString &folder)
    : m_folder(folder), m_filePath(QDir(folder).filePath(QStringLiteral("tape.session")))
{
}

TapeSession::~TapeSession()
{
    stop();
    release();
}

// The lock is the system's, on an empty file: it goes with the program however it ends, so a
// killed program leaves nothing to take over, and taking it writes nothing to the disk. The file
// stays: removing it could let two programs lock two different files of the same name.
bool TapeSession::claim()
{
    if (!QDir().mkpath(m_folder))
        return false;
    const QByteArray lockPath = QFile::encodeName(m_filePath + QStringLiteral(".lock"));
    m_lockHandle = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_lockHandle >= 0 && ::flock(m_lockHandle, LOCK_EX | LOCK_NB) == 0)
        return true;
    release();
    return false;
}

void TapeSession::release()
{
    if (m_lockHandle >= 0)
        ::close(m_lockHandle);
    m_lockHandle = -1;
}

std::optional<RecoveredTape> TapeSession::leftOver() const
{
    if (m_lockHandle < 0)
        return std::nullopt;
    QFile file(m_filePath);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    RecoveredTape tape = TapeLog::replay(file.readAll());
    if (tape.lines.isEmpty())
        return std::nullopt;
    return tape;
}

void TapeSession::startRecording(const Tape &tape, bool hoursMode)
{
    if (m_lockHandle < 0)
        return;
    stop();
    m_tape = &tape;
    m_hoursMode = hoursMode;
    // An empty tape needs no file: the first change makes it, so that a start writes nothing to
    // the disk. A file left from before is replaced at once, so that it is never offered twice.
    if (tape.lineCount() > 0 || QFileInfo::exists(m_filePath))
        openFile();
}

void TapeSession::finish()
{
    if (m_lockHandle < 0)
        return;
    stop();
    QFile::remove(m_filePath);
    release();
}

void TapeSession::openFile()
{
    m_handle = ::open(QFile::encodeName(m_filePath).constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (m_handle < 0) {
        stop();
        return;
    }
    rewrite();
}

void TapeSession::stop()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
    m_tape = nullptr;
}

void TapeSession::tapeChanged(const TapeChange &change)
{
    if (!recording())
        return;
    m_hoursMode = change.hoursMode;
    // Before the first change of lines there is no file: that change makes it, with the whole
    // tape, that change included. A tape replaced whole is written again from its start.
    if (m_handle < 0) {
        if (change.linesChanged())
            openFile();
        return;
    }
    if (change.replacesAll(m_tape->lineCount())) {
        rewrite();
        return;
    }
    QByteArray records;
    for (int i = 0; i < change.removed; ++i)
        records += TapeLog::removed(change.first);
    for (int index = change.first; index < change.first + change.inserted; ++index)
        records += TapeLog::inserted(index, m_tape->at(index));
    if (change.modeChanged)
        records += TapeLog::modeChanged(change.hoursMode);
    if (!records.isEmpty())
        append(records);
}

void TapeSession::rewrite()
{
    QByteArray bytes = TapeLog::start() + TapeLog::modeChanged(m_hoursMode);
    for (int index = 0; index < m_tape->lineCount(); ++index)
        bytes += TapeLog::inserted(index, m_tape->at(index));
    m_length = 0;
    if (::ftruncate(m_handle, 0) != 0)
        return;
    ::lseek(m_handle, 0, SEEK_SET);
    append(bytes);
}

void TapeSession::append(const QByteArray &record)
{
    if (m_handle < 0)
        return;
    if (writeAll(m_handle, record.constData(), record.size()) && ::fdatasync(m_handle) == 0) {
        m_length += record.size();
        return;
    }
    if (::ftruncate(m_handle, m_length) == 0)
        ::lseek(m_handle, m_length, SEEK_SET);
}
