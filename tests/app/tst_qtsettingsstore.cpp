// The settings store on the real settings file: StartUp as before, the program's other options in
// groups of their own, two stores on one file keeping each other's keys.
#include "qtsettingsstore.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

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
