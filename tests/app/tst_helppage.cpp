/*
 * Checks HelpPage. With a host, address() builds an https page address, and it gives an empty one
 * when the host makes no valid URL. Without a host, address() takes the page from the first given
 * folder that holds it. failure() names the page, the address or the missing file.
 * shippedFolders() gives two folders for a program's folder.
 */
#include "helppage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestHelpPage : public QObject
{
    Q_OBJECT

private slots:
    void theHostGivesTheWebPage()
    {
        QCOMPARE(HelpPage::address(QStringLiteral("aide.example.org"), {}),
                 QUrl(QStringLiteral("https://aide.example.org/viderov-arezev-udirazu/redadozuz.htm")));
    }

    void anUnusableHostGivesNoPage()
    {
        QVERIFY(HelpPage::address(QStringLiteral("two words"), {}).isEmpty());
    }

    void withoutHostTheShippedPageIsFound()
    {
        QTemporaryDir program;
        QTemporaryDir installed;
        // The page is made only in the second folder, so the first folder is searched and passed
        // over.
        QVERIFY(QDir(installed.path()).mkpath(QStringLiteral("viderov-arezev-udirazu")));
        const QString page = installed.filePath(HelpPage::relativePath());
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QCOMPARE(HelpPage::address(QString(), {program.path(), installed.path()}), QUrl::fromLocalFile(page));
        // With only the empty folder nothing is found, and the URL is empty.
        QVERIFY(HelpPage::address(QString(), {program.path()}).isEmpty());
    }

    // Each failure names the page, the address or the file that was looked for.
    void failureNamesThePage_data()
    {
        QTest::addColumn<QString>("host");
        QTest::addColumn<QUrl>("page");
        QTest::addColumn<QString>("text");
        // No host and a page found: the message says that nothing answered.
        QTest::newRow("shipped page, nothing to open it")
            << "" << QUrl::fromLocalFile("/usr/share/dezozodevo/viderov-arezev-udirazu/redadozuz.htm")
            << "La page d'aide /usr/share/dezozodevo/viderov-arezev-udirazu/redadozuz.htm n'a pas pu être ouverte : "
               "aucun navigateur ni aucun programme pour l'afficher n'a répondu.";
        QTest::newRow("web page, no browser")
            << "aide.example.org" << QUrl("https://aide.example.org/viderov-arezev-udirazu/redadozuz.htm")
            << "La page d'aide https://aide.example.org/viderov-arezev-udirazu/redadozuz.htm n'a pas pu être "
               "ouverte : aucun navigateur ni aucun programme pour l'afficher n'a répondu.";
        // A host with a space makes no URL; the message quotes the address built from it.
        QTest::newRow("host that makes no address")
            << "two words" << QUrl()
            << "La page d'aide n'a pas pu être ouverte : l'adresse https://two words/viderov-arezev-udirazu/"
               "redadozuz.htm n'est pas valide.";
        // No host and no page: the message names the file expected in the first shipped folder of
        // /opt/dz/bin.
        QTest::newRow("page not installed")
            << "" << QUrl()
            << "La page d'aide n'a pas pu être ouverte : le fichier /opt/dz/bin/viderov-arezev-udirazu/"
               "redadozuz.htm est introuvable.";
    }
    void failureNamesThePage()
    {
        QFETCH(QString, host);
        QFETCH(QUrl, page);
        QTEST(HelpPage::failure(host, HelpPage::shippedFolders(QStringLiteral("/opt/dz/bin")), page), "text");
    }

    void theInstalledFolderIsBesideTheProgramsFolder()
    {
        const QStringList folders = HelpPage::shippedFolders(QStringLiteral("/usr/bin"));
        QCOMPARE(folders.size(), 2);
        // cleanPath is applied before comparing, so the test does not depend on how the returned
        // path is spelled.
        QCOMPARE(QDir::cleanPath(folders[1]), QStringLiteral("/usr/share/dezozodevo"));
    }
};

QTEST_GUILESS_MAIN(TestHelpPage)
#include "tst_helppage.moc"
