#include "helppage.h"

#include <QDir>
#include <QFileInfo>

QUrl HelpPage::address(const QString &host, const QStringList &shippedFolders)
{
    if (!host.isEmpty()) {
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
    return {programFolder, QDir(programFolder).filePath(QStringLiteral("../share/dezozodevo"))};
}
