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
        QVERIFY(QDir(installed.path()).mkpath(QStringLiteral("viderov-arezev-udirazu")));
        const QString page = installed.filePath(HelpPage::relativePath());
        QFile file(page);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        QCOMPARE(HelpPage::address(QString(), {program.path(), installed.path()}), QUrl::fromLocalFile(page));
        QVERIFY(HelpPage::address(QString(), {program.path()}).isEmpty());
    }

    void theInstalledFolderIsBesideTheProgramsFolder()
    {
        const QStringList folders = HelpPage::shippedFolders(QStringLiteral("/usr/bin"));
        QCOMPARE(folders.size(), 2);
        QCOMPARE(QDir::cleanPath(folders[1]), QStringLiteral("/usr/share/dezozodevo"));
    }
};

QTEST_GUILESS_MAIN(TestHelpPage)
#include "tst_helppage.moc"
