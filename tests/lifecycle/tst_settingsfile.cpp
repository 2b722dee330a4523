// Which settings files the program reads and writes, on real files, FIFOs and links.
#include "settingsfile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void kinds_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("refusal");   // how the message starts; empty: the file is used
        const QString notRegular = QStringLiteral("Le fichier des réglages %1 n'est pas un fichier ordinaire : il est laissé tel quel");
        const QString link = QStringLiteral("Le fichier des réglages %1 est un lien vers ");
        QTest::newRow("absent") << "absent" << "";
        QTest::newRow("regular file") << "file" << "";
        QTest::newRow("link to a file of the user's") << "link to own file" << "";
        QTest::newRow("FIFO") << "fifo" << notRegular;
        QTest::newRow("folder") << "folder" << notRegular;
        QTest::newRow("link to a FIFO") << "link to fifo" << link;
        QTest::newRow("link to nothing") << "dangling link" << link;
        QTest::newRow("link to a device") << "link to device" << link;
        if (::getuid() == 0)   // only root can give a file to another user
            QTest::newRow("link to another user's file") << "link to foreign file" << link;
    }
    void kinds()
    {
        QFETCH(QString, kind);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        const QString path = dir.filePath("Vexcalc.conf");
        const QString aside = dir.filePath("ailleurs");
        const auto makeFile = [](const QString &name) {
            QFile file(name);
            return file.open(QIODevice::WriteOnly) && file.write("[StartUp]\n") > 0;
        };
        if (kind == "file")
            QVERIFY(makeFile(path));
        else if (kind == "fifo")
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir("Vexcalc.conf"));
        else if (kind == "link to own file")
            QVERIFY(makeFile(aside) && QFile::link(aside, path));
        else if (kind == "link to fifo")
            QVERIFY(::mkfifo(QFile::encodeName(aside).constData(), 0600) == 0 && QFile::link(aside, path));
        else if (kind == "dangling link")
            QVERIFY(QFile::link(aside, path));
        else if (kind == "link to device")
            QVERIFY(QFile::link("/dev/null", path));
        else if (kind == "link to foreign file")
            QVERIFY(makeFile(aside) && ::chown(QFile::encodeName(aside).constData(), 65534, 65534) == 0
                    && QFile::link(aside, path));
        const QString answer = settingsFileRefusal(path);
        if (refusal.isEmpty()) {
            QCOMPARE(answer, QString());
            return;
        }
        QVERIFY2(answer.startsWith(refusal.arg(path)), qPrintable(answer));
        QVERIFY2(answer.endsWith(QStringLiteral("les réglages de cette session ne seront pas conservés.")), qPrintable(answer));
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
