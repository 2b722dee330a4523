#include "wholefile.h"

#include "writeall.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

QString temporaryName(const QFileInfo &final)
{
    return final.dir().filePath(
        QStringLiteral(".%1.%2").arg(final.fileName()).arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0')));
}

// A new file in the folder of `final`: unnamed while it is written, so that a killed program leaves
// nothing behind, where the file system allows it; else under a free temporary name. Its
// permissions are those of `final` when it exists, else the usual ones (the umask's). -1, errno
// set, when the folder takes none.
int createTemporary(const QString &final, QString &temporaryPath)
{
    const QFileInfo info(final);
    temporaryPath.clear();
    int handle = ::open(encoded(info.absolutePath()).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    for (int attempt = 0; handle < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EEXIST) && attempt < 100;
         ++attempt) {
        temporaryPath = temporaryName(info);
        handle = ::open(encoded(temporaryPath).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    }
    struct stat existing {};
    if (handle >= 0 && ::stat(encoded(final).constData(), &existing) == 0
        && ::fchmod(handle, existing.st_mode & 07777) != 0) {
        const int error = errno;
        ::close(handle);
        if (!temporaryPath.isEmpty())
            ::unlink(encoded(temporaryPath).constData());
        errno = error;
        return -1;
    }
    return handle;
}

// Gives the unnamed file a free temporary name beside `final`.
bool nameTemporary(int handle, const QString &final, QString &temporaryPath)
{
    const QByteArray self = "/proc/self/fd/" + QByteArray::number(handle);
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporaryPath = temporaryName(QFileInfo(final));
        if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, encoded(temporaryPath).constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (errno != EEXIST)
            break;
    }
    temporaryPath.clear();
    return false;
}

// The bytes on the disk, then the file renamed over `final`; errno set on failure.
bool writeAndRename(int handle, QString &temporaryPath, const QString &final, const QByteArray &bytes, WriteSync sync)
{
    if (!writeAll(handle, bytes.constData(), bytes.size()) || (sync == WriteSync::Now && ::fdatasync(handle) != 0)
        || (temporaryPath.isEmpty() && !nameTemporary(handle, final, temporaryPath))) {
        const int error = errno;
        ::close(handle);
        errno = error;
        return false;
    }
    if (::close(handle) != 0)
        return false;
    // rename() replaces the file in one step: readers see the old file or the new one, whole.
    return std::rename(encoded(temporaryPath).constData(), encoded(final).constData()) == 0;
}

bool fail(int error, QString *why)
{
    if (why)
        *why = fileErrorText(error);
    return false;
}

} // namespace

QString followLinks(const QString &path)
{
    QFileInfo file(path);
    for (int depth = 0; depth < 40 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

bool writeBytesWhole(const QString &path, const QByteArray &bytes, QString *error, WriteSync sync)
{
    const QString final = followLinks(path);
    // A file that may not be written is not replaced, although its folder would allow it.
    if (::access(encoded(final).constData(), W_OK) != 0 && errno != ENOENT)
        return fail(errno, error);
    QString temporaryPath;
    const int handle = createTemporary(final, temporaryPath);
    if (handle < 0)
        return fail(errno, error);
    if (writeAndRename(handle, temporaryPath, final, bytes, sync))
        return true;
    const int cause = errno;
    if (!temporaryPath.isEmpty())
        ::unlink(encoded(temporaryPath).constData());
    return fail(cause, error);
}

bool syncFileSystem(const QString &path, QString *error)
{
    const int handle = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (handle < 0)
        return fail(errno, error);
    const bool synced = ::syncfs(handle) == 0;
    const int cause = errno;
    ::close(handle);
    return synced || fail(cause, error);
}

bool writeFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    if (!write(buffer))
        return fail(EIO, error);
    return writeBytesWhole(path, buffer.data(), error);
}

QString fileErrorText(int error)
{
    switch (error) {
    case EACCES:
    case EPERM: return QStringLiteral("permission refusée");
    case EROFS: return QStringLiteral("système de fichiers en lecture seule");
    case ENOSPC: return QStringLiteral("plus de place sur le disque");
    case EDQUOT: return QStringLiteral("quota de disque dépassé");
    case EFBIG: return QStringLiteral("fichier trop gros (taille des fichiers limitée)");
    case ENOENT: return QStringLiteral("dossier introuvable");
    case ENOTDIR: return QStringLiteral("un élément du chemin n'est pas un dossier");
    case EISDIR: return QStringLiteral("c'est un dossier");
    case ENAMETOOLONG: return QStringLiteral("nom trop long");
    case EIO: return QStringLiteral("erreur d'entrée-sortie sur le disque");
    case EMFILE:
    case ENFILE: return QStringLiteral("trop de fichiers ouverts");
    case ELOOP: return QStringLiteral("trop de liens symboliques");
    case EBUSY:
    case ETXTBSY: return QStringLiteral("fichier occupé");
    }
    return QStringLiteral("erreur système %1 (%2)").arg(error).arg(QString::fromLocal8Bit(std::strerror(error)));
}
