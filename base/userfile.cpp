/*
 * Decides whether a user's file may be used, then reads it whole within a size bound.
 * userFileRefusal() judges the named entry with lstat, letting absence or a regular file through
 * and a link only when it leads to a regular file of this user. readUserFile() repeats the type
 * and size checks on the opened handle, because the entry may change between the check and the
 * open, then readBounded() reads to the end.
 */
#include "userfile.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

FileRefusal userFileRefusal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0 || S_ISREG(entry.st_mode))
        return FileRefusal::None; // absent, or unreadable for a reason reading it will meet without waiting
    if (!S_ISLNK(entry.st_mode))
        return FileRefusal::NotRegular;
    struct stat target {};
    // stat() follows the link, so a link to nothing fails here and is refused like a link to a
    // folder or to another user's file.
    if (::stat(name.constData(), &target) == 0 && S_ISREG(target.st_mode) && target.st_uid == ::getuid())
        return FileRefusal::None;
    return FileRefusal::LinkNotOwnRegular;
}

namespace {

UserFileRead failed(int error)
{
    UserFileRead read;
    read.outcome = UserFileRead::Outcome::Failed;
    read.error = error;
    return read;
}

UserFileRead outcome(UserFileRead::Outcome outcome)
{
    UserFileRead read;
    read.outcome = outcome;
    return read;
}

// Reads at most maxBytes + 1 bytes: more means the file grew past its bound while it was read.
UserFileRead readBounded(int handle, qint64 maxBytes)
{
    QByteArray bytes;
    for (;;) {
        // With maxBytes 100, after 100 bytes room is 1; if one more byte arrives, room becomes 0
        // on the next pass and the read is TooLarge.
        const qint64 room = maxBytes + 1 - bytes.size();
        if (room <= 0)
            return outcome(UserFileRead::Outcome::TooLarge);
        char buffer[65536];
        const ssize_t got = ::read(handle, buffer, size_t(std::min<qint64>(room, qint64(sizeof buffer))));
        // A read interrupted by a signal is retried rather than reported as a failure.
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return failed(errno);
        if (got == 0)
            break;
        bytes.append(buffer, got);
    }
    UserFileRead read = outcome(UserFileRead::Outcome::Read);
    read.bytes = bytes;
    return read;
}

} // namespace

UserFileRead readUserFile(const QString &path, qint64 maxBytes)
{
    const FileRefusal refusal = userFileRefusal(path);
    if (refusal != FileRefusal::None) {
        UserFileRead read = outcome(UserFileRead::Outcome::Refused);
        read.refusal = refusal;
        return read;
    }
    // Never waited on: what was checked above may have been swapped for a FIFO since.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (handle < 0)
        return errno == ENOENT ? outcome(UserFileRead::Outcome::Absent) : failed(errno);
    struct stat opened {};
    UserFileRead read;
    if (::fstat(handle, &opened) != 0) {
        read = failed(errno);
    } else if (!S_ISREG(opened.st_mode)) {
        read = outcome(UserFileRead::Outcome::Refused);
        read.refusal = FileRefusal::NotRegular;
    } else if (opened.st_size > maxBytes) {
        read = outcome(UserFileRead::Outcome::TooLarge);
    } else {
        read = readBounded(handle, maxBytes);
    }
    ::close(handle);
    return read;
}
