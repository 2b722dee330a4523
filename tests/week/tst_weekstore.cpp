// The week files: round trip with the week's rules, weeks kept apart, a damaged file set aside and
// never written over, a full disk that leaves the file as it was and names why, the files of a
// later version and the one-file store of earlier versions, and what may stand at a week file's
// place.
#include "fakes.h"
#include "filesizelimit.h"
#include "weekstore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

class TestWeekStore : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip();
    void weeksKeptApart();
    void emptyWeeksAreNotWritten();
    void firstTypingTakesTheRulesOfTheDay();
    void keysOfLaterVersionsAreKept();
    void laterVersionIsLeftAlone();
    void damagedFileSetAside_data();
    void damagedFileSetAside();
    void fullDiskKeepsFileAndWeek();
    void oldFileMovedAtFirstWrite();
    void oldFileMoveCutShortLosesNothing();
    void whatStandsAtTheFilesPlace_data();
    void whatStandsAtTheFilesPlace();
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

WeekRules rulesOf(int referenceHours, int roundingStep = 0)
{
    WeekRules rules;
    rules.referenceMinutes = referenceHours * 60;
    rules.rounding = Rounding{roundingStep, RoundingWay::EmployeeFavour};
    return rules;
}

// Every cell of the week changed to what `times` holds.
void changeWeek(WeekStore &store, const QDate &which, const WeekTimes &times)
{
    for (int d = 0; d < daysPerWeek; ++d) {
        for (int c = 0; c < cellsPerDay; ++c)
            store.changeCell(which, d, WeekCell(c), times[d][c]);
    }
}

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The week files of earlier versions: every week in one file.
QByteArray oldFile(const QMap<QDate, WeekTimes> &weeks)
{
    QJsonObject byMonday;
    for (auto week = weeks.begin(); week != weeks.end(); ++week) {
        QJsonArray days;
        for (const DayTimes &day : week.value())
            days.append(QJsonArray::fromStringList(QStringList(day.begin(), day.end())));
        byMonday.insert(week.key().toString(Qt::ISODate), days);
    }
    return QJsonDocument(QJsonObject{{"version", 1}, {"weeks", byMonday}}).toJson();
}

// A store opened in a scratch data folder.
struct OpenStore
{
    QTemporaryDir folder;
    FixedClock clock;
    WeekStore store{folder.path(), clock};
    QString told;

    explicit OpenStore(const WeekRules &rulesToday = WeekRules())
    {
        clock.value = now;
        told = store.open(rulesToday);
    }
    QString weekPath(const QDate &which = monday) const { return store.weekFilePath(which); }
    QString oldPath() const { return folder.filePath(QStringLiteral("semaines.json")); }
    bool keep(const QDate &which, const WeekTimes &times, const WeekRules &rulesForNewWeeks = WeekRules())
    {
        changeWeek(store, which, times);
        return store.save(rulesForNewWeeks);
    }
    // The week as a new run reads it.
    StoredWeek reread(const QDate &which = monday, const WeekRules &rulesToday = WeekRules()) const
    {
        WeekStore again(folder.path(), clock);
        again.open(rulesToday);
        return again.week(which);
    }
    QStringList files(const QString &in = QStringLiteral("semaines")) const
    {
        return QDir(folder.filePath(in)).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
};

} // namespace

void TestWeekStore::roundTrip()
{
    QTemporaryDir folder;
    FixedClock clock;
    // The data folder and the weeks' folder are made by the opening.
    const QString data = folder.filePath(QStringLiteral("dezozodevo"));
    WeekStore store(data, clock);
    QCOMPARE(store.open(WeekRules()), QString());
    QVERIFY(QFileInfo(data + QStringLiteral("/semaines")).isDir());
    QCOMPARE(store.week(monday), StoredWeek());
    changeWeek(store, monday, sampleWeek());
    store.changeRules(monday, rulesOf(39, 15), true);
    QVERIFY(store.hasUnsaved());
    QVERIFY(store.save(WeekRules()));
    QVERIFY(!store.hasUnsaved());

    WeekStore again(data, clock);
    QCOMPARE(again.open(rulesOf(28)), QString());
    QCOMPARE(again.week(monday), (StoredWeek{sampleWeek(), rulesOf(39, 15), true}));
    const QJsonObject file = QJsonDocument::fromJson(fileBytes(store.weekFilePath(monday))).object();
    QCOMPARE(file.value("monday").toString(), QStringLiteral("2026-12-14"));
    QCOMPARE(file.value("rules").toObject().value("reference").toString(), QStringLiteral("39h00"));
    QCOMPARE(file.value("rules").toObject().value("roundingWay").toString(), QStringLiteral("employee"));
    QCOMPARE(QDir(data + QStringLiteral("/semaines")).entryList(QDir::Files | QDir::Hidden),
             QStringList({".verrou", "2026-12-14.json"}));
}

void TestWeekStore::weeksKeptApart()
{
    OpenStore f;
    WeekTimes other;
    other[2][0] = QStringLiteral("9h00");
    other[2][1] = QStringLiteral("10h00");
    QVERIFY(f.keep(monday, sampleWeek()));
    QVERIFY(f.keep(monday.addDays(7), other));
    const QByteArray nextWeekFile = fileBytes(f.weekPath(monday.addDays(7)));
    // Changing one week leaves the other's file alone.
    f.store.changeCell(monday, 1, WeekCell::MorningStart, QStringLiteral("7h00"));
    QVERIFY(f.store.save(WeekRules()));
    QCOMPARE(fileBytes(f.weekPath(monday.addDays(7))), nextWeekFile);

    WeekTimes changed = sampleWeek();
    changed[1][0] = QStringLiteral("7h00");
    QCOMPARE(f.reread(monday).times, changed);
    QCOMPARE(f.reread(monday.addDays(7)).times, other);
    QCOMPARE(f.reread(monday.addDays(-7)), StoredWeek());
}

void TestWeekStore::emptyWeeksAreNotWritten()
{
    OpenStore f;
    QVERIFY(f.keep(monday, sampleWeek()));
    QVERIFY(QFile::exists(f.weekPath()));
    QVERIFY(f.keep(monday, WeekTimes{}));
    QVERIFY(!QFile::exists(f.weekPath()));
    // A week given rules of its own stays, with nothing typed.
    f.store.changeRules(monday, rulesOf(28), true);
    QVERIFY(f.store.save(WeekRules()));
    QCOMPARE(f.reread(), (StoredWeek{WeekTimes{}, rulesOf(28), true}));
}

// A week takes the rules of the day when its first cell is kept, and keeps them after.
void TestWeekStore::firstTypingTakesTheRulesOfTheDay()
{
    OpenStore f;
    f.store.changeCell(monday, 0, WeekCell::MorningStart, QStringLiteral("8h00"));
    QCOMPARE(f.store.week(monday).rules, std::nullopt);
    QVERIFY(f.store.save(rulesOf(35, 10)));
    QCOMPARE(f.store.week(monday).rules, rulesOf(35, 10));
    f.store.changeCell(monday, 0, WeekCell::MorningEnd, QStringLiteral("12h00"));
    QVERIFY(f.store.save(rulesOf(39)));
    QCOMPARE(f.reread(monday, rulesOf(28)).rules, rulesOf(35, 10));
}

// A later version may add its own keys (a person's name, rules this one does not know): a change
// made by this version keeps them.
void TestWeekStore::keysOfLaterVersionsAreKept()
{
    OpenStore f;
    QVERIFY(f.keep(monday, sampleWeek()));
    QJsonObject file = QJsonDocument::fromJson(fileBytes(f.weekPath())).object();
    file.insert("person", "Camille");
    QJsonObject rules = file.value("rules").toObject();
    rules.insert("nightWindow", QJsonArray{"21h00", "6h00"});
    file.insert("rules", rules);
    writeBytes(f.weekPath(), QJsonDocument(file).toJson());

    f.store.changeCell(monday, 2, WeekCell::Pause, QStringLiteral("0h30"));
    f.store.changeRules(monday, rulesOf(39), false);
    QVERIFY(f.store.save(WeekRules()));
    const QJsonObject after = QJsonDocument::fromJson(fileBytes(f.weekPath())).object();
    QCOMPARE(after.value("person").toString(), QStringLiteral("Camille"));
    QCOMPARE(after.value("rules").toObject().value("nightWindow").toArray(), (QJsonArray{"21h00", "6h00"}));
    QCOMPARE(after.value("rules").toObject().value("reference").toString(), QStringLiteral("39h00"));
    QCOMPARE(f.reread().times[2][4], QStringLiteral("0h30"));
}

void TestWeekStore::laterVersionIsLeftAlone()
{
    OpenStore f;
    const QByteArray later = R"({"version": 3, "monday": "2026-12-14", "people": []})";
    writeBytes(f.weekPath(), later);
    QCOMPARE(f.store.week(monday), StoredWeek());
    const QStringList told = f.store.takeNotices();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told[0].contains(QStringLiteral("version plus récente")), qPrintable(told[0]));
    f.store.changeCell(monday, 0, WeekCell::MorningStart, QStringLiteral("8h00"));
    QVERIFY(!f.store.save(WeekRules()));
    QVERIFY(f.store.errorText().contains(QStringLiteral("version plus récente")));
    QCOMPARE(fileBytes(f.weekPath()), later);
    // Told once.
    f.store.week(monday);
    QVERIFY(f.store.takeNotices().isEmpty());
}

void TestWeekStore::damagedFileSetAside_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray days = R"([["","","","",""],["","","","",""],["","","","",""],["","","","",""],)"
                            R"(["","","","",""],["","","","",""],["","","","",""]])";
    QTest::newRow("cut short") << WeekStore::encode(monday, StoredWeek{sampleWeek(), WeekRules(), false}).chopped(20);
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("not JSON") << QByteArray("\x00\xff garbage", 10);
    QTest::newRow("another Monday") << R"({"version": 2, "monday": "2026-12-21", "days": )" + days + "}";
    QTest::newRow("six days") << QByteArray(R"({"version": 2, "monday": "2026-12-14", "days": [["","","","",""]]})");
    QTest::newRow("a number for a cell")
        << QByteArray(R"({"version": 2, "monday": "2026-12-14", "days": [[8,"","","",""],["","","","",""],)"
                      R"(["","","","",""],["","","","",""],["","","","",""],["","","","",""],["","","","",""]]})");
    QTest::newRow("a rate out of range")
        << R"({"version": 2, "monday": "2026-12-14", "rules": {"reference": "35h00", "firstTier": "8h00", )"
               R"("firstTierRate": 301, "secondTierRate": 50, "roundingStep": 0, "roundingWay": "nearest"}, "days": )"
               + days + "}";
    QTest::newRow("a rounding step not offered")
        << R"({"version": 2, "monday": "2026-12-14", "rules": {"reference": "35h00", "firstTier": "8h00", )"
               R"("firstTierRate": 25, "secondTierRate": 50, "roundingStep": 7, "roundingWay": "nearest"}, "days": )"
               + days + "}";
}

void TestWeekStore::damagedFileSetAside()
{
    QFETCH(QByteArray, bytes);
    OpenStore f;
    writeBytes(f.weekPath(), bytes);
    QCOMPARE(f.store.week(monday), StoredWeek());
    QCOMPARE(f.store.takeNotices(),
             QStringList{QStringLiteral("Le fichier de la semaine du 14/12/2026, %1, est endommagé. Il a été mis de "
                                        "côté sous le nom 2026-12-14.illisible-20261217-130501.json et la semaine "
                                        "commence vide.")
                             .arg(f.weekPath())});
    const QString aside = f.folder.filePath(QStringLiteral("semaines/2026-12-14.illisible-20261217-130501.json"));
    QCOMPARE(fileBytes(aside), bytes);
    QVERIFY(!QFile::exists(f.weekPath()));

    // The week goes on in a new file; a second damage in the same second takes another name.
    QVERIFY(f.keep(monday, sampleWeek()));
    writeBytes(f.weekPath(), "{");
    f.store.week(monday);
    QVERIFY(f.store.takeNotices().value(0).contains(QStringLiteral("2026-12-14.illisible-20261217-130501-2.json")));
    QCOMPARE(fileBytes(aside), bytes);
}

// The file keeps what it held; the week stays in memory until a write succeeds, and the reason is
// the system's.
void TestWeekStore::fullDiskKeepsFileAndWeek()
{
    OpenStore f;
    QVERIFY(f.keep(monday, sampleWeek()));
    const QByteArray before = fileBytes(f.weekPath());
    WeekTimes changed = sampleWeek();
    changed[3] = DayTimes{QStringLiteral("9h00"), QStringLiteral("17h00"), {}, {}, QStringLiteral("1h00")};
    {
        const FileSizeLimit full(rlim_t(before.size()));
        QVERIFY(!f.keep(monday, changed));
    }
    QCOMPARE(f.store.errorText(), f.weekPath() + QStringLiteral(" : fichier trop gros (taille des fichiers limitée)"));
    QCOMPARE(fileBytes(f.weekPath()), before);
    QCOMPARE(f.files(), QStringList({".verrou", "2026-12-14.json"}));
    QVERIFY(f.store.hasUnsaved());
    QCOMPARE(f.store.week(monday).times, changed);

    // The next write that succeeds takes what could not be written.
    f.store.changeCell(monday.addDays(7), 0, WeekCell::MorningStart, QStringLiteral("8h00"));
    QVERIFY(f.store.save(WeekRules()));
    QCOMPARE(f.reread().times, changed);
    QCOMPARE(f.reread(monday.addDays(7)).times[0][0], QStringLiteral("8h00"));
}

// The weeks of the one file of earlier versions show at once, with the rules of the day; the first
// write moves them into the folder, a week already there kept, and the old file is renamed aside.
void TestWeekStore::oldFileMovedAtFirstWrite()
{
    QTemporaryDir folder;
    FixedClock clock;
    clock.value = now;
    WeekTimes there;
    there[1][0] = QStringLiteral("7h00");
    const QByteArray old = oldFile({{monday, sampleWeek()}, {monday.addDays(-7), there}, {monday.addDays(7), there}});
    writeBytes(folder.filePath(QStringLiteral("semaines.json")), old);
    WeekStore store(folder.path(), clock);
    writeBytes(store.weekFilePath(monday.addDays(7)),
               WeekStore::encode(monday.addDays(7), StoredWeek{WeekTimes{}, rulesOf(20), true}));
    QCOMPARE(store.open(rulesOf(39)), QString());
    QCOMPARE(store.week(monday), (StoredWeek{sampleWeek(), rulesOf(39), false}));
    QCOMPARE(store.week(monday.addDays(7)), (StoredWeek{WeekTimes{}, rulesOf(20), true}));

    store.changeCell(monday.addDays(14), 0, WeekCell::MorningStart, QStringLiteral("9h00"));
    QVERIFY(store.save(rulesOf(28)));
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("semaines.migré-20261217-130501.json"))), old);
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("semaines.json"))));
    WeekStore again(folder.path(), clock);
    QCOMPARE(again.open(rulesOf(10)), QString());
    QCOMPARE(again.week(monday), (StoredWeek{sampleWeek(), rulesOf(39), false}));
    QCOMPARE(again.week(monday.addDays(-7)), (StoredWeek{there, rulesOf(39), false}));
    QCOMPARE(again.week(monday.addDays(7)), (StoredWeek{WeekTimes{}, rulesOf(20), true}));
    QCOMPARE(again.week(monday.addDays(14)).rules, rulesOf(28));
}

// A move that cannot finish (a full disk) leaves the old file where it was, and the next write
// that can moves every week.
void TestWeekStore::oldFileMoveCutShortLosesNothing()
{
    QTemporaryDir folder;
    FixedClock clock;
    clock.value = now;
    // The later weeks' files larger: the move, earliest first, stops halfway.
    QMap<QDate, WeekTimes> weeks;
    for (int w = 0; w < 20; ++w) {
        WeekTimes week = sampleWeek();
        week[5][0] = QString((19 - w) * 20, u'x');
        weeks.insert(monday.addDays(-7 * w), week);
    }
    const QByteArray old = oldFile(weeks);
    writeBytes(folder.filePath(QStringLiteral("semaines.json")), old);
    WeekStore store(folder.path(), clock);
    store.open(WeekRules());
    store.changeCell(monday, 0, WeekCell::MorningStart, QStringLiteral("6h00"));
    {
        const FileSizeLimit full(rlim_t(WeekStore::encode(monday, StoredWeek{weeks[monday.addDays(-70)], WeekRules(), false}).size()));
        QVERIFY(!store.save(WeekRules()));
    }
    QVERIFY(store.errorText().endsWith(QStringLiteral("fichier trop gros (taille des fichiers limitée)")));
    QCOMPARE(fileBytes(folder.filePath(QStringLiteral("semaines.json"))), old);
    QVERIFY(QFile::exists(store.weekFilePath(monday.addDays(-7 * 19))));
    QVERIFY(!QFile::exists(store.weekFilePath(monday)));
    QCOMPARE(store.week(monday).times[0][0], QStringLiteral("6h00"));
    QVERIFY(store.save(WeekRules()));
    WeekStore again(folder.path(), clock);
    again.open(WeekRules());
    for (auto week = weeks.begin(); week != weeks.end(); ++week)
        QCOMPARE(again.week(week.key()).times[5], week.value()[5]);
    QCOMPARE(again.week(monday).times[0][0], QStringLiteral("6h00"));
}

// What stands at the place of the old file or of a week's file: anything but a regular file, or a
// link to one of the user's, is read no further than its kind (a FIFO would hold the program for
// ever, /dev/zero fill its memory), told once, and never written.
void TestWeekStore::whatStandsAtTheFilesPlace_data()
{
    QTest::addColumn<QString>("place"); // "old file" or "week file"
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("told");  // part of what the user is told; empty: the file is used
    for (const QString place : {"old file", "week file"}) {
        const QByteArray p = place.toUtf8();
        QTest::newRow(p + ", FIFO") << place << "fifo" << "n'est pas un fichier ordinaire";
        QTest::newRow(p + ", folder") << place << "folder" << "n'est pas un fichier ordinaire";
        QTest::newRow(p + ", link to /dev/zero") << place << "link to /dev/zero" << "est un lien vers /dev/zero";
        QTest::newRow(p + ", link to another user's file") << place << "link to foreign file" << "est un lien vers";
        QTest::newRow(p + ", link to nothing") << place << "dangling link" << "est un lien vers";
        QTest::newRow(p + ", link to a file of the user's") << place << "link to own file" << "";
    }
    QTest::newRow("old file, too large") << "old file" << "large" << "dépasse 128 Mio";
    QTest::newRow("week file, too large") << "week file" << "large" << "dépasse 64 Kio";
}

void TestWeekStore::whatStandsAtTheFilesPlace()
{
    QFETCH(QString, place);
    QFETCH(QString, kind);
    QFETCH(QString, told);
    QTemporaryDir folder;
    FixedClock clock;
    clock.value = now;
    WeekStore store(folder.path(), clock);
    const bool weekFile = place == QStringLiteral("week file");
    const QString path = weekFile ? store.weekFilePath(monday) : folder.filePath(QStringLiteral("semaines.json"));
    const QByteArray name = QFile::encodeName(path);
    const QString elsewhere = folder.filePath(QStringLiteral("ailleurs.json"));
    const QByteArray content = weekFile ? WeekStore::encode(monday, StoredWeek{sampleWeek(), WeekRules(), false})
                                        : oldFile({{monday, sampleWeek()}});
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (kind == "fifo") {
        QCOMPARE(::mkfifo(name.constData(), 0600), 0);
    } else if (kind == "folder") {
        QVERIFY(QDir().mkpath(path));
    } else if (kind == "link to /dev/zero") {
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    } else if (kind == "link to foreign file") {
        writeBytes(elsewhere, content);
        // Another user's: given away when this test may, else a file of root's.
        if (::getuid() == 0)
            QCOMPARE(::chown(QFile::encodeName(elsewhere).constData(), 65534, 65534), 0);
        QVERIFY(QFile::link(::getuid() == 0 ? elsewhere : QStringLiteral("/etc/passwd"), path));
    } else if (kind == "dangling link") {
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == "link to own file") {
        writeBytes(elsewhere, content);
        QVERIFY(QFile::link(elsewhere, path));
    } else if (kind == "large") {
        writeBytes(path, content);
        // Sparse: no room taken on the disk.
        QVERIFY(QFile::resize(path, weekFile ? 65 * 1024 : 129 * 1024 * 1024));
    }
    struct stat before {};
    QCOMPARE(::lstat(name.constData(), &before), 0);
    const QString target = QFile::symLinkTarget(path);

    QStringList tellings{store.open(WeekRules())};
    const StoredWeek shown = store.week(monday);
    tellings += store.takeNotices();
    tellings.removeAll(QString());
    store.changeCell(monday, 1, WeekCell::MorningStart, QStringLiteral("9h00"));
    const bool saved = store.save(WeekRules());
    store.week(monday);
    tellings += store.takeNotices();
    if (told.isEmpty()) {
        QCOMPARE(tellings, QStringList());
        QCOMPARE(shown.times, sampleWeek());
        QVERIFY(saved);
        // A week file is written through the link, which stays; the old file's link is moved aside
        // with its weeks moved, the file it leads to left as it was.
        if (weekFile) {
            QCOMPARE(QFile::symLinkTarget(path), target);
        } else {
            QVERIFY(!QFileInfo(path).isSymLink());
            QCOMPARE(QFile::symLinkTarget(folder.filePath(QStringLiteral("semaines.migré-20261217-130501.json"))), target);
            QCOMPARE(fileBytes(elsewhere), content);
        }
        WeekStore again(folder.path(), clock);
        again.open(WeekRules());
        QCOMPARE(again.week(monday).times[1][0], QStringLiteral("9h00"));
        QCOMPARE(again.week(monday).times[0], sampleWeek()[0]);
        return;
    }
    QCOMPARE(tellings.size(), 1);
    QVERIFY2(tellings[0].contains(told) && tellings[0].contains(path) && tellings[0].contains(QStringLiteral("laissé tel quel")),
             qPrintable(tellings[0]));
    QCOMPARE(shown.times, WeekTimes());
    // Left as it was: the same kind of entry, link or file, with the same target and bytes.
    struct stat after {};
    QCOMPARE(::lstat(name.constData(), &after), 0);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_size, before.st_size);
    QCOMPARE(QFile::symLinkTarget(path), target);
    if (kind == "link to foreign file")
        QCOMPARE(fileBytes(elsewhere), content);
    // A week file refused is not written; the weeks go on in the folder when the old file is.
    QCOMPARE(saved, !weekFile);
    if (weekFile)
        QVERIFY2(store.errorText().contains(told), qPrintable(store.errorText()));
    else
        QCOMPARE(WeekStore::decode(monday, fileBytes(store.weekFilePath(monday)))->times[1][0], QStringLiteral("9h00"));
}

QTEST_GUILESS_MAIN(TestWeekStore)
#include "tst_weekstore.moc"
