/*
 * Works out where the help page is and what to say when it cannot be opened. With a host it builds
 * a web address; otherwise it uses the first shipped folder that holds the file.
 */
#include "helppage.h"

#include <QDir>
#include <QFileInfo>

QUrl HelpPage::address(const QString &host, const QStringList &shippedFolders)
{
    if (!host.isEmpty()) {
        // StrictMode refuses malformed text. An invalid address, or one without a host, gives an
        // empty QUrl, which failure() then reports as invalid.
        const QUrl remote(QStringLiteral("https://%1/%2").arg(host, relativePath()), QUrl::StrictMode);
        return remote.isValid() && !remote.host().isEmpty() ? remote : QUrl();
    }
    for (const QString &folder : shippedFolders) {
        const QFileInfo page(QDir(folder), relativePath());
        if (page.isFile())
            return QUrl::fromLocalFile(page.absoluteFilePath());
    }
    return QUrl();
}

QStringList HelpPage::shippedFolders(const QString &programFolder)
{
    // E.g. a program in /usr/bin also looks in /usr/bin/../share/dezozodevo.
    return {programFolder, QDir(programFolder).filePath(QStringLiteral("../share/dezozodevo"))};
}

QString HelpPage::failure(const QString &host, const QStringList &shippedFolders, const QUrl &page)
{
    // A valid page means the address was found, but no handler took it.
    if (page.isValid()) {
        return QStringLiteral("La page d'aide %1 n'a pas pu être ouverte : aucun navigateur ni aucun "
                              "programme pour l'afficher n'a répondu.")
            .arg(page.isLocalFile() ? page.toLocalFile() : page.toString());
    }
    if (!host.isEmpty()) {
        return QStringLiteral("La page d'aide n'a pas pu être ouverte : l'adresse https://%1/%2 n'est pas valide.")
            .arg(host, relativePath());
    }
    return QStringLiteral("La page d'aide n'a pas pu être ouverte : le fichier %1 est introuvable.")
        .arg(QDir::cleanPath(QDir(shippedFolders.value(0)).filePath(relativePath())));
}
