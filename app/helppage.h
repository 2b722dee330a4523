#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

// Where the help page is: on the help host when the settings name one, otherwise the French page
// shipped with the program. It only finds the address; opening it is the desktop's job.
class HelpPage
{
public:
    // The page's path, on the host as beside the program.
    static QString relativePath() { return QStringLiteral("viderov-arezev-udirazu/redadozuz.htm"); }

    // https://HOST/viderov-arezev-udirazu/redadozuz.htm with a host; without one, the first folder
    // of shippedFolders that holds the page. An empty address when there is none.
    static QUrl address(const QString &host, const QStringList &shippedFolders);

    // What the user is told when the page could not be opened: `page` as address() gave it, valid
    // when the desktop found nothing to open it with.
    static QString failure(const QString &host, const QStringList &shippedFolders, const QUrl &page);

    // The folders where the program's own page may be: beside the program (the build tree) and the
    // installed data folder.
    static QStringList shippedFolders(const QString &programFolder);
};
