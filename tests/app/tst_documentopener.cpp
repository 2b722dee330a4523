// The help page is handed to the desktop's opener program; whether a program took it is learnt
// from the opener's exit status, later, without the window waiting: xdg-open ends with 3 or 4
// when no browser and no handler is there.
#include "qtdocumentopener.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestDocumentOpener : public QObject
{
    Q_OBJECT

private slots:
    void theOpenersStatusSaysWhetherItOpened_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<QUrl>("address");
        QTest::addColumn<QString>("argument");
        QTest::addColumn<bool>("opened");
        const QUrl web(QStringLiteral("https://aide.example.org/viderov-arezev-udirazu/redadozuz.htm"));
        // The space and the apostrophe check that a local page is passed as a plain path, not as
        // an encoded URL.
        const QUrl page = QUrl::fromLocalFile(QStringLiteral("/usr/share/dezozodevo/page d'aide.htm"));
        // A web address is passed as its URL string, a local page as its file path.
        QTest::newRow("opened") << 0 << web << web.toString() << true;
        QTest::newRow("a local page, by its path") << 0 << page << page.toLocalFile() << true;
        QTest::newRow("no program for it (3)") << 3 << web << web.toString() << false;
        QTest::newRow("the program failed (4)") << 4 << page << page.toLocalFile() << false;
    }
    void theOpenersStatusSaysWhetherItOpened()
    {
        QFETCH(int, status);
        QFETCH(QUrl, address);
        QTemporaryDir folder;
        const QString argumentFile = folder.filePath(QStringLiteral("argument"));
        const QString opener = folder.filePath(QStringLiteral("opener"));
        QFile script(opener);
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\nprintf '%s' \"$1\" > '%1'\nexit %2\n").arg(argumentFile).arg(status).toUtf8());
        script.close();
        // Without the owner's execute bit the script could not be started at all.
        script.setPermissions(script.permissions() | QFileDevice::ExeOwner);

        QtDocumentOpener documents(opener);
        std::optional<bool> answer;
        documents.open(address, [&answer](bool opened) { answer = opened; });
        QVERIFY(!answer); // the window does not wait for the opener
        // The answer arrives through the event loop, which QTRY keeps turning for up to 10
        // seconds.
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        QTEST(*answer, "opened");
        QFile argument(argumentFile);
        QVERIFY(argument.open(QIODevice::ReadOnly));
        QTEST(QString::fromUtf8(argument.readAll()), "argument");
    }

    void anOpenerThatCannotStartOpensNothing()
    {
        QTemporaryDir folder;
        const QString notRunnable = folder.filePath(QStringLiteral("opener"));
        QFile file(notRunnable);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A first line naming an interpreter that does not exist makes the start fail; the
        // callback must still come, with false.
        file.write("#!/nowhere/to/be/found\n");
        file.close();
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        QtDocumentOpener documents(notRunnable);
        std::optional<bool> answer;
        documents.open(QUrl(QStringLiteral("https://aide.example.org/")), [&answer](bool opened) { answer = opened; });
        QTRY_VERIFY_WITH_TIMEOUT(answer.has_value(), 10000);
        QVERIFY(!*answer);
    }
};

QTEST_GUILESS_MAIN(TestDocumentOpener)
#include "tst_documentopener.moc"
