#include "settingsfile.h"

#include <QFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

QString leftAlone(const QString &what)
{
    return what + QStringLiteral(" : il est laissé tel quel, et les réglages de cette session ne seront pas conservés.");
}

} // namespace

QString settingsFileRefusal(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(name.constData(), &entry) != 0 || S_ISREG(entry.st_mode))
        return {};   // absent, or unreadable for a reason reading it will meet without waiting
    if (!S_ISLNK(entry.st_mode))
        return leftAlone(QStringLiteral("Le fichier des réglages %1 n'est pas un fichier ordinaire").arg(path));
    struct stat target {};
    if (::stat(name.constData(), &target) == 0 && S_ISREG(target.st_mode) && target.st_uid == ::getuid())
        return {};
    return leftAlone(QStringLiteral("Le fichier des réglages %1 est un lien vers %2, qui n'est pas un fichier ordinaire à vous")
                         .arg(path, QFile::symLinkTarget(path)));
}
