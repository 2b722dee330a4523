#include "replacingfile.h"

#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString temporaryMark = QStringLiteral(".dezozodevo-");

bool endsWith(QFile &file, const QByteArray &ending)
{
    constexpr qint64 tail = 256;
    if (!file.seek(std::max<qint64>(0, file.size() - tail)))
        return false;
    return file.read(tail).trimmed().endsWith(ending);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// The file at `path` is a regular file of this user that no export holds: removed.
void removeIfAbandoned(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    const int handle = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (handle < 0)
        return;
    struct stat held {};
    struct stat named {};
    if (::fstat(handle, &held) == 0 && S_ISREG(held.st_mode) && held.st_uid == ::getuid()
        && ::flock(handle, LOCK_EX | LOCK_NB) == 0 && ::lstat(name.constData(), &named) == 0 && sameFile(held, named))
        ::unlink(name.constData());
    ::close(handle);
}

// Removes, in `folder`, the temporary files of exports that ended before renaming them: regular
// files of this user named as ReplacingFile names them, that no running export holds locked.
void removeLeftOverTemporaryFiles(const QString &folder)
{
    static const QRegularExpression ours(QStringLiteral("^\\..+\\.dezozodevo-[A-Za-z0-9]{6}$"));
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral(".*") + temporaryMark + u'*'},
                                             QDir::Files | QDir::Hidden | QDir::System)) {
        if (ours.match(name).hasMatch())
            removeIfAbandoned(dir.filePath(name));
    }
}

} // namespace

// Follows the links as the CSV export does, so that both exports write to the same file.
ReplacingFile::ReplacingFile(QString target) : m_target(std::move(target)), m_finalPath(followLinks(m_target))
{
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::create()
{
    discard();
    const QFileInfo info(m_finalPath);
    removeLeftOverTemporaryFiles(info.absolutePath());
    QTemporaryFile file(info.dir().filePath(QStringLiteral(".%1%2XXXXXX").arg(info.fileName(), temporaryMark)));
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    m_temporaryPath = file.fileName();
    // Held until the file is renamed or removed: another copy's export into this folder then
    // knows it is no leftover.
    m_lock = ::dup(file.handle());
    if (m_lock >= 0)
        ::flock(m_lock, LOCK_EX | LOCK_NB);
    // A temporary file is private to its owner; the finished one gets the target's permissions.
    const QFile::Permissions usual = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    file.setPermissions(info.exists() ? QFile::permissions(m_finalPath) : usual);
    return true;
}

bool ReplacingFile::commit(const QByteArray &ending)
{
    if (m_temporaryPath.isEmpty())
        return false;
    QFile file(m_temporaryPath);
    const bool complete = file.open(QIODevice::ReadOnly) && endsWith(file, ending) && ::fsync(file.handle()) == 0;
    file.close();
    // rename() replaces the target in one step: readers see the old file or the new one, whole.
    if (!complete || std::rename(QFile::encodeName(m_temporaryPath).constData(),
                                 QFile::encodeName(m_finalPath).constData()) != 0) {
        discard();
        return false;
    }
    m_temporaryPath.clear();
    unlock();
    return true;
}

void ReplacingFile::discard()
{
    if (!m_temporaryPath.isEmpty())
        QFile::remove(m_temporaryPath);
    m_temporaryPath.clear();
    unlock();
}

void ReplacingFile::unlock()
{
    if (m_lock >= 0)
        ::close(m_lock);
    m_lock = -1;
}
