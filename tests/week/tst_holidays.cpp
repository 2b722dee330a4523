// Easter and the French public holidays: the computus checked against Gauss's method for a century
// and against dates on record, each year's holidays, and the day labels that say so.
#include "holidays.h"

#include <QTest>

class TestHolidays : public QObject
{
    Q_OBJECT

private slots:
    void easterAgreesWithGauss_data();
    void easterAgreesWithGauss();
    void easterOnRecord_data();
    void easterOnRecord();
    void holidaysOfAYear_data();
    void holidaysOfAYear();
    void dayLabels_data();
    void dayLabels();
};

namespace {

// Gauss's Easter: the full moon's offset from the century's corrections, then the Sunday after, with
// his two exceptions for the latest dates. Written apart from the program's computus on purpose.
QDate gaussEaster(int year)
{
    // a, b and c place the year in the 19-year lunar cycle, the leap-year cycle and the weekday
    // cycle; k, p and q give the century's corrections that feed m and n.
    const int a = year % 19;
    const int b = year % 4;
    const int c = year % 7;
    const int k = year / 100;
    const int p = (13 + 8 * k) / 25;
    const int q = k / 4;
    const int m = (15 - p + k - q) % 30;
    const int n = (4 + k - q) % 7;
    const int d = (19 * a + m) % 30;
    const int e = (2 * b + 4 * c + 6 * d + n) % 7;
    // d + e = 35 would give 26 April, past the latest date, so Easter is taken back to 19 April.
    if (d == 29 && e == 6)
        return QDate(year, 4, 19);
    // d + e = 34 would give 25 April; when (11m + 11) mod 30 is under 19, it becomes 18 April
    // instead.
    if (d == 28 && e == 6 && (11 * m + 11) % 30 < 19)
        return QDate(year, 4, 18);
    // d and e are days past 22 March, so d = e = 0 gives the earliest date, 22 March.
    return QDate(year, 3, 22).addDays(d + e);
}

// Builds one year's dates from (month, day) pairs in the order given; the list comparison below
// also checks that order.
QList<QDate> dates(int year, const QList<std::pair<int, int>> &monthDays)
{
    QList<QDate> all;
    for (const auto &[month, day] : monthDays)
        all.append(QDate(year, month, day));
    return all;
}

} // namespace

void TestHolidays::easterAgreesWithGauss_data()
{
    QTest::addColumn<int>("year");
    // 101 years, each a row named after its year.
    for (int year = 2000; year <= 2100; ++year)
        QTest::addRow("%d", year) << year;
}

void TestHolidays::easterAgreesWithGauss()
{
    QFETCH(int, year);
    const QDate easter = easterSunday(year);
    QCOMPARE(easter, gaussEaster(year));
    // The weekday is checked apart from Gauss's date as well.
    QCOMPARE(easter.dayOfWeek(), int(Qt::Sunday));
}

void TestHolidays::easterOnRecord_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QDate>("easter");
    QTest::newRow("2000") << 2000 << QDate(2000, 4, 23);
    QTest::newRow("2008, early") << 2008 << QDate(2008, 3, 23);
    QTest::newRow("2011") << 2011 << QDate(2011, 4, 24);
    QTest::newRow("2026") << 2026 << QDate(2026, 4, 5);
    QTest::newRow("2038, the latest date") << 2038 << QDate(2038, 4, 25);
    QTest::newRow("2049, Gauss's second exception") << 2049 << QDate(2049, 4, 18);
    QTest::newRow("2076, Gauss's first exception") << 2076 << QDate(2076, 4, 19);
    QTest::newRow("2100, a century not leap") << 2100 << QDate(2100, 3, 28);
    QTest::newRow("1818, the earliest date") << 1818 << QDate(1818, 3, 22);
    QTest::newRow("1954") << 1954 << QDate(1954, 4, 18);
    QTest::newRow("1981") << 1981 << QDate(1981, 4, 19);
    QTest::newRow("2285, the earliest date") << 2285 << QDate(2285, 3, 22);
    // QDate has no year 0, so an invalid date is expected.
    QTest::newRow("no year 0") << 0 << QDate();
}

void TestHolidays::easterOnRecord()
{
    QFETCH(int, year);
    QTEST(easterSunday(year), "easter");
}

void TestHolidays::holidaysOfAYear_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<HolidayCalendar>("calendar");
    QTest::addColumn<QList<QDate>>("holidays");
    const auto national = HolidayCalendar::National;
    const auto alsace = HolidayCalendar::AlsaceMoselle;
    // Easter on 5 April gives Easter Monday on 6 April, Ascension 39 days later on 14 May, and
    // Whit Monday 50 days later on 25 May.
    QTest::newRow("2026") << 2026 << national
                          << dates(2026, {{1, 1}, {4, 6}, {5, 1}, {5, 8}, {5, 14}, {5, 25}, {7, 14}, {8, 15},
                                          {11, 1}, {11, 11}, {12, 25}});
    // Alsace-Moselle adds Good Friday (Easter − 2, 3 April) and 26 December.
    QTest::newRow("2026, Alsace-Moselle") << 2026 << alsace
                                          << dates(2026, {{1, 1}, {4, 3}, {4, 6}, {5, 1}, {5, 8}, {5, 14}, {5, 25},
                                                          {7, 14}, {8, 15}, {11, 1}, {11, 11}, {12, 25}, {12, 26}});
    // Easter on 23 March puts Ascension on 1 May; the date appears once, so the list has 10 dates
    // instead of 11.
    QTest::newRow("2008, Ascension on 1 May") << 2008 << national
                                              << dates(2008, {{1, 1}, {3, 24}, {5, 1}, {5, 8}, {5, 12}, {7, 14},
                                                              {8, 15}, {11, 1}, {11, 11}, {12, 25}});
    // Easter on 25 April, its latest date, gives Good Friday on 23 April, Ascension on 3 June and
    // Whit Monday on 14 June.
    QTest::newRow("2038, Easter Monday in late April") << 2038 << alsace
                                                       << dates(2038, {{1, 1}, {4, 23}, {4, 26}, {5, 1}, {5, 8},
                                                                       {6, 3}, {6, 14}, {7, 14}, {8, 15}, {11, 1},
                                                                       {11, 11}, {12, 25}, {12, 26}});
}

void TestHolidays::holidaysOfAYear()
{
    QFETCH(int, year);
    QFETCH(HolidayCalendar, calendar);
    QFETCH(QList<QDate>, holidays);
    QCOMPARE(publicHolidays(year, calendar), holidays);
    // The days around each holiday are none, unless they are one too.
    for (const QDate &holiday : holidays) {
        // 24 and 26 December sit next to the 25th; in Alsace-Moselle the 26th is expected to be a
        // holiday too.
        for (const QDate &near : {holiday.addDays(-1), holiday.addDays(1)})
            QCOMPARE(isPublicHoliday(near, calendar), holidays.contains(near));
    }
}

void TestHolidays::dayLabels_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<HolidayCalendar>("calendar");
    QTest::addColumn<QString>("label");
    const auto national = HolidayCalendar::National;
    const auto alsace = HolidayCalendar::AlsaceMoselle;
    // A French weekday, then day/month, then " (férié)" on holidays of the given calendar.
    QTest::newRow("11 November") << QDate(2026, 11, 11) << national << "Mercredi 11/11 (férié)";
    QTest::newRow("the day before") << QDate(2026, 11, 10) << national << "Mardi 10/11";
    QTest::newRow("a holiday on a Sunday") << QDate(2026, 11, 1) << national << "Dimanche 01/11 (férié)";
    // Good Friday and 26 December are holidays only in Alsace-Moselle.
    QTest::newRow("Good Friday") << QDate(2026, 4, 3) << national << "Vendredi 03/04";
    QTest::newRow("Good Friday in Alsace-Moselle") << QDate(2026, 4, 3) << alsace << "Vendredi 03/04 (férié)";
    QTest::newRow("26 December") << QDate(2026, 12, 26) << national << "Samedi 26/12";
    QTest::newRow("26 December in Alsace-Moselle") << QDate(2026, 12, 26) << alsace << "Samedi 26/12 (férié)";
    QTest::newRow("Whit Monday") << QDate(2026, 5, 25) << national << "Lundi 25/05 (férié)";
}

void TestHolidays::dayLabels()
{
    QFETCH(QDate, date);
    QFETCH(HolidayCalendar, calendar);
    QTEST(dayLabel(date, calendar), "label");
}

// Needs no application object, like the other holiday and day-hour tests.
QTEST_APPLESS_MAIN(TestHolidays)
#include "tst_holidays.moc"
