/*
 * Keeps one session file per run in step with the tape. startRecording() remembers the tape.
 * tapeChanged() and journalAppending() append records through a SessionWriter while the file is
 * trusted. writeWholeFile() writes a full snapshot into a new file whenever no trusted file
 * exists. The path, the handle, the writer and m_trusted always describe the same single file, and
 * stopWriting() drops them together. fileStillThere() compares the path's device and inode with
 * the open handle to spot a removed or replaced file. finish(), close() and keep() end a run, and
 * each clears m_tape so that recording() turns false.
 */
#include "tapesession.h"

#include "tape.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Gives the path as the bytes, in the local file name encoding, that the POSIX calls below take.
QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

// Why a write failed, for the user.
QString reasonOf(int error, const QString &folder)
{
    // Maps an errno value to a French phrase; the folder is named only for permission and
    // missing-folder errors, and any code not listed is shown by its number.
    switch (error) {
    case ENOSPC:
    case EDQUOT: return QStringLiteral("le disque est plein");
    case EFBIG: return QStringLiteral("le fichier a atteint la taille permise");
    case EROFS: return QStringLiteral("le disque n'accepte que la lecture");
    case EACCES:
    case EPERM: return QStringLiteral("le dossier %1 ne peut être écrit").arg(folder);
    case ENOENT:
    case ENOTDIR: return QStringLiteral("le dossier %1 n'existe plus").arg(folder);
    case EIO: return QStringLiteral("le disque signale une erreur");
    default: return QStringLiteral("erreur d'écriture %1").arg(error);
    }
}

} // namespace

TapeSession::TapeSession(const QString &folder, SessionWriter::Sync sync)
    : m_folder(folder), m_sync(std::move(sync))
{
}

TapeSession::~TapeSession()
{
    // Closing the handle also releases the lock, but the file itself is not removed here, so it
    // stays for the next start.
    stopWriting();
}

void TapeSession::startRecording(const Tape &tape, bool hoursMode, const PendingOperation &pending, bool writeNow)
{
    m_tape = &tape;
    m_hoursMode = hoursMode;
    m_pending = pending;
    // With writeNow the file is made at once, even before any line changes.
    if (writeNow)
        writeWholeFile();
}

bool TapeSession::makeDurable()
{
    // False at once with no writer or an untrusted file; otherwise the writer's own wait decides.
    return m_writer && m_trusted && m_writer->waitUntilDurable();
}

void TapeSession::finish()
{
    const QString path = m_path;
    // Must be checked before stopWriting() closes the handle it compares with; a file someone else
    // put at the path is then left alone.
    const bool ours = fileStillThere();
    stopWriting();
    if (ours)
        ::unlink(encoded(path).constData());
    m_tape = nullptr;
}

void TapeSession::close()
{
    makeDurable();
    stopWriting();
    m_tape = nullptr;
}

bool TapeSession::keep()
{
    if (!recording())
        return false;
    // An empty tape has nothing to recover, so its file is removed instead of marked as kept.
    if (m_tape->lineCount() == 0) {
        finish();
        return true;
    }
    // A write that fails tells the user itself.
    bool kept = ((m_trusted && fileStillThere()) || writeWholeFile()) && append(TapeLog::kept());
    if (kept && !makeDurable()) {
        // The failed sync is reported with EIO, which gives the disk-error message.
        fail(EIO);
        kept = false;
    }
    stopWriting();
    m_tape = nullptr;
    return kept;
}

void TapeSession::stopWriting()
{
    // The writer is reset before the handle it was built on is closed.
    m_writer.reset();
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
    m_trusted = false;
}

bool TapeSession::fileStillThere() const
{
    struct stat named {};
    struct stat held {};
    // Device and inode must both match, so a file renamed away and replaced by another at the same
    // path counts as gone; lstat does not follow a symlink placed at the path.
    return m_handle >= 0 && ::lstat(encoded(m_path).constData(), &named) == 0 && ::fstat(m_handle, &held) == 0
        && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

void TapeSession::tapeChanged(const TapeChange &change)
{
    if (!recording())
        return;
    m_hoursMode = change.hoursMode;
    m_pending = change.pending;
    // Trusted and in place: the whole change goes in as one batch record.
    if (m_trusted && fileStillThere()) {
        append(TapeLog::batch(change, *m_tape));
        return;
    }
    // No file yet (a start writes nothing until a line changes), or one no longer to be trusted.
    if (m_handle >= 0 || change.linesChanged())
        writeWholeFile();
}

void TapeSession::journalAppending(const JournalAppend &append)
{
    // The record is appended, then synced before returning, so when both succeed it is on the disk
    // before the journal takes the batch.
    if (recording() && m_trusted && fileStillThere() && this->append(TapeLog::journalAppending(append)))
        makeDurable();
}

bool TapeSession::append(const QByteArray &records)
{
    // errno is read right after the writer fails, before another call can change it.
    if (m_writer->append(records))
        return true;
    fail(errno);
    return false;
}

bool TapeSession::writeWholeFile()
{
    if (!m_folder.usable()) {
        // When usable() left no errno, ENOTDIR selects the message saying that the folder no
        // longer exists.
        fail(errno ? errno : ENOTDIR);
        return false;
    }
    const QString path = QDir(m_folder.path()).filePath(m_folder.newSessionName());
    // O_EXCL never reuses an existing file, O_NOFOLLOW refuses a symlink at the path, and mode
    // 0600 limits access to the owner.
    const int handle = ::open(encoded(path).constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (handle < 0) {
        fail(errno);
        return false;
    }
    ::flock(handle, LOCK_EX);
    // Each new file gets the next number. Suppose file 2 reports a failed sync after file 3 was
    // made: 2 differs from m_files == 3, so no message is shown.
    const int file = ++m_files;
    // The writer's error callback may run on another thread, so it is queued onto this object's
    // thread; Qt drops the queued call if this object is destroyed first.
    auto writer = std::make_unique<SessionWriter>(handle, m_sync, [this, file](int error) {
        // Told on the window's thread, unless this session or its file is gone by then.
        QMetaObject::invokeMethod(
            this, [this, file, error] {
                if (file == m_files)
                    fail(error);
            },
            Qt::QueuedConnection);
    });
    // The earlier file is named in the snapshot only while it is still the one this session wrote;
    // otherwise the name is empty and nothing is removed.
    const QString replaced = fileStillThere() ? QFileInfo(m_path).fileName() : QString();
    const QByteArray whole = TapeLog::start()
        + TapeLog::snapshot(m_hoursMode, m_tape->lines(), m_pending, replaced);
    // The earlier file goes only once this one holds the tape on the disk.
    if (!writer->append(whole) || (!replaced.isEmpty() && !writer->waitUntilDurable())) {
        // Saved before the reset, close and unlink below can change errno; the new file is
        // removed, and the earlier state is left as it was.
        const int error = errno;
        writer.reset();
        ::close(handle);
        ::unlink(encoded(path).constData());
        fail(error);
        return false;
    }
    if (!replaced.isEmpty()) {
        // The old handle is closed before its file is unlinked.
        const QString old = m_path;
        stopWriting();
        ::unlink(encoded(old).constData());
    } else {
        stopWriting();
    }
    m_path = path;
    m_handle = handle;
    m_writer = std::move(writer);
    m_trusted = true;
    // A working file clears m_told, so the next failure is reported again.
    m_told = false;
    return true;
}

void TapeSession::fail(int error)
{
    m_trusted = false;
    // Only the first failure since the last new file is shown; later ones just keep the file
    // untrusted.
    if (m_told)
        return;
    m_told = true;
    emit failed(QStringLiteral("La bande ne peut plus être conservée pour une reprise après un arrêt imprévu : %1.")
                    .arg(reasonOf(error, m_folder.path())));
}
