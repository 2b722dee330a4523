// The settings store on the real settings file: StartUp as before, the program's other options in
// groups of their own, two stores on one file keeping each other's keys.
#include "qtsettingsstore.h"

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestQtSettingsStore : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        m_config = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
    }

    void startUpIsTheDefaultGroup()
    {
        QtSettingsStore store;
        store.writeText(QStringLiteral("Width"), QStringLiteral("7050"));
        store.writeText(QStringLiteral("Log"), QStringLiteral("/home/u/log.txt"));
        QVERIFY(store.commit());
        QCOMPARE(fileBytes(), QByteArray("[StartUp]\nLog=/home/u/log.txt\nWidth=7050\n"));
    }

    void groupsKeptApartOnOneFile()
    {
        QtSettingsStore startUp;
        QtSettingsStore week(QStringLiteral("WeekSheet"));
        startUp.writeText(QStringLiteral("Width"), QStringLiteral("7050"));
        QVERIFY(startUp.commit());
        week.writeText(QStringLiteral("Reference"), QStringLiteral("39h00"));
        QVERIFY(week.commit());
        // A later write of the other store keeps what this one wrote, and the reverse.
        startUp.writeText(QStringLiteral("Height"), QStringLiteral("4635"));
        QVERIFY(startUp.commit());
        QCOMPARE(fileBytes(), QByteArray("[StartUp]\nHeight=4635\nWidth=7050\n\n[WeekSheet]\nReference=39h00\n"));
        QCOMPARE(week.readText(QStringLiteral("Width")), std::nullopt);
        QCOMPARE(startUp.readText(QStringLiteral("Reference")), std::nullopt);
        QtSettingsStore again(QStringLiteral("WeekSheet"));
        QCOMPARE(again.readText(QStringLiteral("Reference")), QStringLiteral("39h00"));
    }

    // A FIFO at the file's place: the store starts at once with nothing read, keeps what is
    // written in memory, says that it could not keep it, and leaves the FIFO as it was.
    void fifoIsLeftAlone()
    {
        const QByteArray fifo = QFile::encodeName(m_config->filePath(QStringLiteral("Vexcalc.conf")));
        QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
        QtSettingsStore store;
        QVERIFY(store.refusal().contains(QString::fromUtf8(fifo)));
        QCOMPARE(store.readText(QStringLiteral("Log")), std::nullopt);
        store.writeText(QStringLiteral("Log"), QStringLiteral("/home/u/log.txt"));
        QCOMPARE(store.readText(QStringLiteral("Log")), QStringLiteral("/home/u/log.txt"));
        QVERIFY(!store.commit());
        struct stat status {};
        QCOMPARE(::lstat(fifo.constData(), &status), 0);
        QVERIFY(S_ISFIFO(status.st_mode));
    }

    // A link to a file of the user's is written through: the link stays, its file takes the keys.
    void linkToOwnFileWrittenThrough()
    {
        const QString real = m_config->filePath(QStringLiteral("reglages.conf"));
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[StartUp]\nWidth=7050\n");
        file.close();
        const QString link = m_config->filePath(QStringLiteral("Vexcalc.conf"));
        QVERIFY(QFile::link(real, link));
        QtSettingsStore store;
        QCOMPARE(store.refusal(), QString());
        QCOMPARE(store.readText(QStringLiteral("Width")), QStringLiteral("7050"));
        store.writeText(QStringLiteral("Height"), QStringLiteral("4635"));
        QVERIFY(store.commit());
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(fileBytes(), QByteArray("[StartUp]\nHeight=4635\nWidth=7050\n"));
    }

    // A link to nothing: no file is made at its end, the settings stay in memory.
    void danglingLinkLeftAlone()
    {
        const QString nowhere = m_config->filePath(QStringLiteral("nulle-part.conf"));
        QVERIFY(QFile::link(nowhere, m_config->filePath(QStringLiteral("Vexcalc.conf"))));
        QtSettingsStore store;
        QVERIFY(!store.refusal().isEmpty());
        store.writeText(QStringLiteral("Width"), QStringLiteral("7050"));
        QVERIFY(!store.commit());
        QVERIFY(!QFileInfo::exists(nowhere));
    }

private:
    QByteArray fileBytes() const
    {
        QFile file(m_config->filePath(QStringLiteral("Vexcalc.conf")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }

    std::unique_ptr<QTemporaryDir> m_config;
};

QTEST_GUILESS_MAIN(TestQtSettingsStore)
#include "tst_qtsettingsstore.moc"
