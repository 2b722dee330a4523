#include "helppage.h"

#include <QDir>
#include <QFileInfo>

QUrl HelpPage::Address(const QString &host, const QStringList &shippedFolders)
{
    if (!host.isEmpty()) {
        const QUrl remote(QStringLiteral("https://%1/%2").arg(host, RelativePath()), QUrl::StrictMode);
        return remote.isValid() && !remote.host().isEmpty() ? remote : QUrl();
    }
    for (const QString &folder : shippedFolders) {
        const QFileInfo page(QDir(folder), RelativePath());
        if (page.isFile())
            return QUrl::fromLocalFile(page.absoluteFilePath());
    }
    return QUrl();
}

QStringList HelpPage::ShippedFolders(const QString &programFolder)
{
    return {programFolder, QDir(programFolder).filePath(QStringLiteral("../share/dezozodevo"))};
}
