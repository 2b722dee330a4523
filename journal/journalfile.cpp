#include "journalfile.h"
#include "crc32.h"
#include "writeall.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <fcntl.h>
#include <linux/openat2.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// /dev/stdout and /proc/self/fd/N lead, through links of the system's own, to whatever a process
// holds open (a terminal, a pipe, or a regular file when the output is redirected): never a
// journal. Kernels without openat2 follow them as open() does.
int openNotThroughProc(const QByteArray &name, int flags)
{
    open_how how {};
    how.flags = quint64(flags);
    how.mode = 0666;
    how.resolve = RESOLVE_NO_MAGICLINKS;
    const long handle = ::syscall(SYS_openat2, AT_FDCWD, name.constData(), &how, sizeof how);
    if (handle < 0 && errno == ENOSYS)
        return ::open(name.constData(), flags, 0666);
    return int(handle);
}

// The CRC-32 of `length` bytes of the file from `offset`; none when they cannot all be read.
std::optional<quint32> crcOfRange(int handle, qint64 offset, qint64 length)
{
    char buffer[65536];
    quint32 crc = 0;
    while (length > 0) {
        const ssize_t got = ::pread(handle, buffer, std::size_t(std::min<qint64>(length, sizeof buffer)), offset);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        crc = crc32(buffer, got, crc);
        offset += got;
        length -= got;
    }
    return crc;
}

} // namespace

JournalFile::~JournalFile()
{
    close();
}

bool JournalFile::open(const QString &path)
{
    close();
    const QByteArray name = QFile::encodeName(path);
    // Non-blocking, so that opening a FIFO without a reader fails at once instead of waiting.
    const int handle = openNotThroughProc(name, O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status {};
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(handle);
        return false;
    }
    ::fcntl(handle, F_SETFL, O_APPEND);  // regular files never block; drop the flag all the same
    m_handle = handle;
    return true;
}

void JournalFile::close()
{
    if (m_handle >= 0)
        ::close(m_handle);
    m_handle = -1;
}

bool JournalFile::isFileAt(const QString &path) const
{
    struct stat named {};
    struct stat held {};
    return m_handle >= 0 && ::stat(QFile::encodeName(path).constData(), &named) == 0
        && ::fstat(m_handle, &held) == 0 && sameFile(named, held);
}

bool JournalFile::describeAppend(const QByteArray &bytes, JournalAppend &append) const
{
    struct stat held {};
    if (m_handle < 0 || ::fstat(m_handle, &held) != 0)
        return false;
    append.device = quint64(held.st_dev);
    append.inode = quint64(held.st_ino);
    append.offset = qint64(held.st_size);
    append.length = bytes.size();
    append.crc = crc32(bytes.constData(), bytes.size());
    return true;
}

bool journalHolds(const JournalAppend &append)
{
    const int handle = ::open(QFile::encodeName(append.path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return false;
    struct stat status {};
    // The place and length come from a file on the disk: they must lie within what the journal
    // holds before anything is read, and the bytes are read piece by piece, whatever their number.
    const bool holds = ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode)
        && quint64(status.st_dev) == append.device && quint64(status.st_ino) == append.inode
        && append.offset >= 0 && append.length >= 0 && append.offset <= qint64(status.st_size)
        && append.length <= qint64(status.st_size) - append.offset
        && crcOfRange(handle, append.offset, append.length) == append.crc;
    ::close(handle);
    return holds;
}

bool JournalFile::appendWhole(const QByteArray &bytes)
{
    struct stat before {};
    if (m_handle < 0 || ::fstat(m_handle, &before) != 0)
        return false;
    if (writeAll(m_handle, bytes.constData(), bytes.size()) && ::fsync(m_handle) == 0)
        return true;
    // Nothing of a failed batch stays; the cut itself is pushed so it survives a power cut.
    if (::ftruncate(m_handle, before.st_size) == 0)
        ::fsync(m_handle);
    return false;
}
