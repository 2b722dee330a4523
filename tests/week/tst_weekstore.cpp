// The week file: round trip, weeks kept apart, a damaged file set aside and never written over, and
// a full disk that leaves the file as it was.
#include "filesizelimit.h"
#include "weekstore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestWeekStore : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void weeksKeptApart();
    void emptyWeeksAreNotWritten();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void unreadableFileIsNeverWritten();
    void fullDiskKeepsFileAndWeek();
};

namespace {

const QDate monday(2026, 12, 14);
const QDateTime now(QDate(2026, 12, 17), QTime(13, 5, 1));

WeekTimes sampleWeek()
{
    WeekTimes week;
    week[0] = DayTimes{QStringLiteral("8h00"), QStringLiteral("12h00"), QStringLiteral("13:30"),
                       QStringLiteral("17.45"), QStringLiteral("0h15")};
    week[4] = DayTimes{QStringLiteral("22h00"), QStringLiteral("6h00"), {}, {}, {}};
    // Kept as typed, unreadable or not.
    week[6] = DayTimes{QStringLiteral(" 830 "), QStringLiteral("«\"\\»"), {}, {}, {}};
    return week;
}

// A store opened on a file not written yet, in a scratch folder.
struct OpenStore
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("semaines.json"));
    WeekStore store{path};

    OpenStore() { store.open(now); }
    // The weeks as a new run reads them.
    WeekStore reopened() const
    {
        WeekStore again(path);
        again.open(now);
        return again;
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

} // namespace

void TestWeekStore::roundTrip()
{
    QTemporaryDir folder;
    // The folder is made by the first write.
    const QString path = folder.filePath(QStringLiteral("dezozodevo/semaines.json"));
    WeekStore store(path);
    QCOMPARE(store.open(now), QString());
    QVERIFY(isEmpty(store.week(monday)));
    QVERIFY(store.keep(monday, sampleWeek()));

    WeekStore again(path);
    QCOMPARE(again.open(now), QString());
    QCOMPARE(again.week(monday), sampleWeek());
    QVERIFY(fileBytes(path).contains("\"2026-12-14\""));
    QCOMPARE(QDir(folder.filePath(QStringLiteral("dezozodevo"))).entryList(QDir::Files),
             QStringList{QStringLiteral("semaines.json")});
}

void TestWeekStore::weeksKeptApart()
{
    OpenStore f;
    WeekStore &store = f.store;
    WeekTimes other;
    other[2][0] = QStringLiteral("9h00");
    other[2][1] = QStringLiteral("10h00");
    QVERIFY(store.keep(monday, sampleWeek()));
    QVERIFY(store.keep(monday.addDays(7), other));
    // Changing one week leaves the other alone.
    WeekTimes changed = sampleWeek();
    changed[1][0] = QStringLiteral("7h00");
    QVERIFY(store.keep(monday, changed));

    const WeekStore again = f.reopened();
    QCOMPARE(again.week(monday), changed);
    QCOMPARE(again.week(monday.addDays(7)), other);
    QVERIFY(isEmpty(again.week(monday.addDays(-7))));
}

void TestWeekStore::emptyWeeksAreNotWritten()
{
    OpenStore f;
    QVERIFY(f.store.keep(monday, sampleWeek()));
    QVERIFY(f.store.keep(monday, WeekTimes{}));
    QVERIFY(!fileBytes(f.path).contains("2026-12-14"));
    QVERIFY(WeekStore::decode(fileBytes(f.path)).has_value());
}

void TestWeekStore::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("cut short") << WeekStore::encode({{monday, sampleWeek()}}).chopped(20);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("\x00\xff garbage", 10);
    QTest::newRow("another version") << QByteArray(R"({"version": 2, "weeks": {}})");
    QTest::newRow("not a Monday") << QByteArray(R"({"version": 1, "weeks": {"2026-12-15": []}})");
    QTest::newRow("six days")
        << QByteArray(R"({"version": 1, "weeks": {"2026-12-14": [["","","","",""],["","","","",""],)"
                      R"(["","","","",""],["","","","",""],["","","","",""],["","","","",""]]}})");
    QTest::newRow("a number for a cell")
        << QByteArray(R"({"version": 1, "weeks": {"2026-12-14": [[8,"","","",""],["","","","",""],)"
                      R"(["","","","",""],["","","","",""],["","","","",""],["","","","",""],["","","","",""]]}})");
}

void TestWeekStore::damagedFileSetAside()
{
    QFETCH(QByteArray, bytes);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("semaines.json"));
    writeBytes(path, bytes);
    WeekStore store(path);
    QCOMPARE(store.open(now),
             QStringLiteral("Le fichier des semaines %1 est endommagé. Il a été mis de côté sous le nom "
                            "semaines.illisible-20261217-130501.json et la feuille commence vide.")
                 .arg(path));
    QVERIFY(isEmpty(store.week(monday)));
    const QString aside = folder.filePath(QStringLiteral("semaines.illisible-20261217-130501.json"));
    QCOMPARE(fileBytes(aside), bytes);
    QVERIFY(!QFile::exists(path));

    // The weeks go on in a new file; a second damage in the same second takes another name.
    QVERIFY(store.keep(monday, sampleWeek()));
    writeBytes(path, "{");
    WeekStore again(path);
    QVERIFY(again.open(now).contains(QStringLiteral("semaines.illisible-20261217-130501-2.json")));
    QCOMPARE(fileBytes(aside), bytes);
}

void TestWeekStore::unreadableFileIsNeverWritten()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("semaines.json"));
    // A folder where the file should be cannot be read, nor set aside as a file.
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inside")));
    WeekStore store(path);
    const QString told = store.open(now);
    QVERIFY2(told.contains(QStringLiteral("ne seront pas enregistrées")), qPrintable(told));
    QVERIFY(!store.keep(monday, sampleWeek()));
    QVERIFY(!store.errorText().isEmpty());
    // What was typed is still there for the rest of the run.
    QCOMPARE(store.week(monday), sampleWeek());
    QVERIFY(QFileInfo(path + QStringLiteral("/inside")).isDir());
}

void TestWeekStore::fullDiskKeepsFileAndWeek()
{
    OpenStore f;
    WeekStore &store = f.store;
    QVERIFY(store.keep(monday, sampleWeek()));
    const QByteArray before = fileBytes(f.path);
    WeekTimes other;
    other[3] = DayTimes{QStringLiteral("9h00"), QStringLiteral("17h00"), {}, {}, QStringLiteral("1h00")};
    {
        const FileSizeLimit full(rlim_t(before.size()));
        QVERIFY(!store.keep(monday.addDays(7), other));
    }
    QCOMPARE(store.errorText(), QStringLiteral("écriture interrompue, le disque est peut-être plein"));
    QCOMPARE(fileBytes(f.path), before);
    QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("semaines.json")});
    QCOMPARE(store.week(monday.addDays(7)), other);

    // The next write that succeeds takes the week that could not be written.
    WeekTimes changed = sampleWeek();
    changed[1][4] = QStringLiteral("0h30");
    QVERIFY(store.keep(monday, changed));
    const WeekStore again = f.reopened();
    QCOMPARE(again.week(monday.addDays(7)), other);
    QCOMPARE(again.week(monday), changed);
}

QTEST_GUILESS_MAIN(TestWeekStore)
#include "tst_weekstore.moc"
