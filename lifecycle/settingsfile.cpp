/*
 * Turns the verdict that userFileRefusal() gives on the settings file into the message the user
 * sees; each refusal names the file and ends with the same sentence saying it is left as it is.
 */
#include "settingsfile.h"

#include "userfile.h"

#include <QFile>

namespace {

QString leftAlone(const QString &what)
{
    return what + QStringLiteral(" : il est laissé tel quel, et les réglages de cette session ne seront pas conservés.");
}

} // namespace

QString settingsFileRefusal(const QString &path)
{
    // FileRefusal::None leaves the switch and yields the empty string.
    switch (userFileRefusal(path)) {
    case FileRefusal::None: break;
    case FileRefusal::NotRegular:
        return leftAlone(QStringLiteral("Le fichier des réglages %1 n'est pas un fichier ordinaire").arg(path));
    case FileRefusal::LinkNotOwnRegular:
        return leftAlone(QStringLiteral("Le fichier des réglages %1 est un lien vers %2, qui n'est pas un fichier ordinaire à vous")
                             .arg(path, QFile::symLinkTarget(path)));
    }
    return {};
}
