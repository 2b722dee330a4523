// The night, Sunday and holiday hours of a day, each on the date it falls: across midnight, across
// the night's edges, across a change of the clocks, with the pause and the rounding; and their
// premiums in exact integers rounded once.
#include "dayhours.h"
#include "weekcases.h"

#include <QTest>

// Each _data function fills the table that its namesake then runs once per row.
class TestDayHours : public QObject
{
    Q_OBJECT

private slots:
    void kindsOfADay_data();
    void kindsOfADay();
    void premiums_data();
    void premiums();
    void exactHoursRoundedOnce_data();
    void exactHoursRoundedOnce();
};

namespace {

// Paris changes its clocks and UTC does not, so the last rows run the same nights in both zones.
const QTimeZone paris("Europe/Paris");
const QTimeZone utc = QTimeZone::utc();
// A night that starts on this date runs into 11 November, which the national calendar counts as a
// holiday.
const QDate tuesday(2026, 11, 10); // the eve of 11 November
const QDate saturday(2026, 11, 14);
const QDate sunday(2026, 11, 15);

} // namespace

void TestDayHours::kindsOfADay_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QString>("day");
    QTest::addColumn<NightWindow>("night");
    QTest::addColumn<int>("step"); // rounding to the nearest
    // The expected night, Sunday and holiday hours, in that order, separated by blanks.
    QTest::addColumn<QString>("kinds");
    // The default window, which the rows show running from 21h00 to 6h00.
    const NightWindow usual;
    const QDate thursday(2026, 11, 12);

    QTest::newRow("evening across the night's start") << thursday << paris << "18h00-23h00" << usual << 0
                                                      << "2h00 0h00 0h00";
    QTest::newRow("morning across the night's end") << thursday << paris << "5h00-9h00" << usual << 0
                                                    << "1h00 0h00 0h00";
    QTest::newRow("the whole night, edge to edge") << thursday << paris << "21h00-6h00" << usual << 0
                                                   << "9h00 0h00 0h00";
    QTest::newRow("the whole day between the edges") << thursday << paris << "6h00-21h00" << usual << 0
                                                     << "0h00 0h00 0h00";
    QTest::newRow("a minute each side of the start") << thursday << paris << "20h59-21h01" << usual << 0
                                                     << "0h01 0h00 0h00";
    QTest::newRow("a minute each side of the end") << thursday << paris << "5h59-6h01" << usual << 0
                                                   << "0h01 0h00 0h00";
    QTest::newRow("two periods, one in the night") << thursday << paris << "4h00-8h00 13h00-17h00" << usual << 0
                                                   << "2h00 0h00 0h00";
    // Saturday 22h00 to Sunday 6h00 is all night, and the 6 hours after midnight fall on Sunday;
    // from Sunday 22h00 only the 2 hours before midnight are Sunday's.
    QTest::newRow("Saturday into Sunday") << saturday << paris << "22h00-6h00" << usual << 0 << "8h00 6h00 0h00";
    QTest::newRow("Sunday into Monday") << sunday << paris << "22h00-6h00" << usual << 0 << "8h00 2h00 0h00";
    QTest::newRow("a Sunday's day") << sunday << paris << "9h00-12h00" << usual << 0 << "0h00 3h00 0h00";
    QTest::newRow("into a holiday") << tuesday << paris << "22h00-6h00" << usual << 0 << "8h00 0h00 6h00";
    QTest::newRow("out of a holiday") << tuesday.addDays(1) << paris << "22h00-6h00" << usual << 0
                                      << "8h00 0h00 2h00";
    QTest::newRow("a holiday on a Sunday") << QDate(2026, 11, 1) << paris << "9h00-12h00" << usual << 0
                                           << "0h00 3h00 3h00";
    // 24h00 ends the day on Saturday itself: the 3 hours from 21h00 are night and none are
    // Sunday's.
    QTest::newRow("to 24h00 on a Saturday") << saturday << paris << "20h00-24h00" << usual << 0 << "3h00 0h00 0h00";
    // The pause comes off the 4 day hours first, so the 2 night hours stay whole; in the next row
    // 2 day hours absorb 2 of the 3 pause hours, and the third comes off the night, leaving 1h00.
    QTest::newRow("the pause from the other hours first") << thursday << paris << "17h00-23h00 p1h00" << usual << 0
                                                          << "2h00 0h00 0h00";
    QTest::newRow("a pause longer than the other hours") << thursday << paris << "19h00-23h00 p3h00" << usual << 0
                                                         << "1h00 0h00 0h00";
    // The half hour of pause comes off the night's total, while the 6 Sunday hours stay whole.
    QTest::newRow("a night's pause") << saturday << paris << "22h00-6h00 p0h30" << usual << 0 << "7h30 6h00 0h00";
    // A pause that cannot be read counts as none.
    QTest::newRow("a pause that counts nothing") << saturday << paris << "22h00-6h00 pxx" << usual << 0
                                                 << "8h00 6h00 0h00";
    // A 22h00-5h00 window keeps 7 of the 9 hours; a 0h00-5h00 window lies within one calendar day
    // and keeps the 5 hours after midnight; equal ends give no night at all.
    QTest::newRow("a night from 22h00 to 5h00") << thursday << paris << "21h00-6h00" << NightWindow{22 * 60, 5 * 60}
                                                << 0 << "7h00 0h00 0h00";
    QTest::newRow("a night within the day") << thursday << paris << "23h00-7h00" << NightWindow{0, 5 * 60} << 0
                                            << "5h00 0h00 0h00";
    QTest::newRow("no night") << thursday << paris << "21h00-6h00" << NightWindow{0, 0} << 0 << "0h00 0h00 0h00";
    // With a step of 15, 20h53 rounds to 21h00 before the night is counted, giving exactly 2h00.
    QTest::newRow("rounded before counted") << thursday << paris << "20h53-23h00" << usual << 15
                                            << "2h00 0h00 0h00";
    // With a step of 30, 23h50 rounds to Sunday's 0h00, so the whole hour worked is both night and
    // Sunday.
    QTest::newRow("a start rounded to Sunday's 0h00") << saturday << paris << "23h50-1h00" << usual << 30
                                                      << "1h00 1h00 0h00";
    // Two periods that overlap: no hours of any kind are counted.
    QTest::newRow("a day that does not count") << thursday << paris << "21h00-23h00 22h00-1h00" << usual << 0
                                               << "0h00 0h00 0h00";
    // A period without its end counts nothing.
    QTest::newRow("an end missing") << saturday << paris << "22h00-" << usual << 0 << "0h00 0h00 0h00";

    // The clocks change in the night from Saturday to Sunday.
    const QDate forward(2026, 3, 28);
    const QDate back(2026, 10, 24);
    // Hours are real time. Going forward, 22h00-6h00 lasts 7 hours, 5 of them on Sunday; going
    // back, it lasts 9 hours, 7 of them on Sunday.
    QTest::newRow("Paris, clocks forward") << forward << paris << "22h00-6h00" << usual << 0 << "7h00 5h00 0h00";
    QTest::newRow("Paris, clocks back") << back << paris << "22h00-6h00" << usual << 0 << "9h00 7h00 0h00";
    // The night from 21h00 to 6h00 lasts 8 real hours, and Sunday from 0h00 to 8h00 lasts 7.
    QTest::newRow("Paris, clocks forward, the night's end after 6h00") << forward << paris << "20h00-8h00" << usual
                                                                       << 0 << "8h00 7h00 0h00";
    // 2h30 is taken at its first reading: 2 hours before midnight plus 2h30 after, with no
    // repeated hour added.
    QTest::newRow("Paris, clocks back, to the twice-read hour") << back << paris << "22h00-2h30" << usual << 0
                                                                << "4h30 2h30 0h00";
    // In UTC the same nights keep their 8 hours, 6 of them on Sunday.
    QTest::newRow("UTC, the forward night") << forward << utc << "22h00-6h00" << usual << 0 << "8h00 6h00 0h00";
    QTest::newRow("UTC, the back night") << back << utc << "22h00-6h00" << usual << 0 << "8h00 6h00 0h00";
}

void TestDayHours::kindsOfADay()
{
    QFETCH(QDate, date);
    QFETCH(QTimeZone, zone);
    QFETCH(QString, day);
    QFETCH(NightWindow, night);
    QFETCH(int, step);
    // The day is worked out first, with its rounding and zone; the split into kinds then takes the
    // date and zone again to place each minute on its calendar day.
    const DayResult result = computeDay(typedDay(day), roundingOf(step), date, zone);
    const KindMinutes kinds = dayKindMinutes(result, date, zone, night, HolidayCalendar::National);
    QTEST(kindsText(kinds), "kinds");
    // Every kind is part of the day's counted minutes, so none can exceed them.
    for (const int minutes : kinds.minutes)
        QVERIFY(minutes <= result.minutes);
}

// The issue's week and others, each kind at its rate: the premium rounded once to the minute and
// to the hundredth, and their sum to add to the hours to pay.
void TestDayHours::premiums_data()
{
    QTest::addColumn<QStringList>("week");
    QTest::addColumn<PremiumRates>("rates");
    QTest::addColumn<QString>("totals");     // night, Sunday, holiday
    QTest::addColumn<QString>("hundredths"); // of the totals
    QTest::addColumn<QString>("premiums");   // each as "h:mm/hundredths"
    QTest::addColumn<int>("premiumsExact");
    // Monday 9 November 2026 onwards: Wednesday the 11th is a holiday worked 4 hours, Friday's
    // 22h00-6h00 gives the 8 night hours, and Sunday is worked 3 hours.
    const QStringList issueWeek{"7h00-12h00 13h00-19h00", "", "8h00-12h00", "", "22h00-6h00", "", "9h00-12h00"};
    // The default rates are all zero, so every premium is 0.
    QTest::newRow("no premium by default") << issueWeek << PremiumRates{} << "8h00 3h00 4h00" << "800 300 400"
                                           << "0h00/0 0h00/0 0h00/0" << 0;
    // 8h × 25% = 2h00, 3h × 50% = 1h30 and 4h × 100% = 4h00. The exact sum is minutes times
    // percent: 480×25 + 180×50 + 240×100 = 45000.
    QTest::newRow("each kind at its rate") << issueWeek << PremiumRates{{25, 50, 100}} << "8h00 3h00 4h00"
                                           << "800 300 400" << "2h00/200 1h30/150 4h00/400" << 45000;
    // 7h45 of night at 10 % is 46,5 minutes: 0h47 and 0,78 (0,775 h), each rounded once.
    QTest::newRow("a premium of half a minute") << QStringList{"22h15-6h00"} << PremiumRates{{10, 0, 0}}
                                                << "7h45 0h00 0h00" << "775 0 0" << "0h47/78 0h00/0 0h00/0" << 4650;
    // The night is 480 minutes at 20% = 96 (1h36), and Sunday is 360 minutes at 40% = 144 (2h24);
    // 9600 + 14400 = 24000.
    QTest::newRow("Saturday's night on Sunday, both paid") << QStringList{"", "", "", "", "", "22h00-6h00"}
                                                           << PremiumRates{{20, 40, 0}} << "8h00 6h00 0h00"
                                                           << "800 600 0" << "1h36/160 2h24/240 0h00/0" << 24000;
    // 8h00 becomes 24h00, so maxRate is 300% here: (480 + 180 + 240) × 300 = 270000.
    QTest::newRow("the highest rates") << issueWeek << PremiumRates{{maxRate, maxRate, maxRate}} << "8h00 3h00 4h00"
                                       << "800 300 400" << "24h00/2400 9h00/900 12h00/1200" << 270000;
}

void TestDayHours::premiums()
{
    QFETCH(QStringList, week);
    QFETCH(PremiumRates, rates);
    const QDate monday(2026, 11, 9);
    // Default week rules in Paris; the kinds then use the default night window, the national
    // holidays and the row's rates.
    const WeekResult result = computeWeek(typedWeek(week), WeekRules{}, monday, paris);
    const WeekKinds kinds = weekKinds(result, monday, paris, NightWindow{}, HolidayCalendar::National, rates);
    QTEST(kindsText(kinds.total), "totals");
    QStringList hundredths;
    QStringList premiums;
    for (int k = 0; k < hourKindCount; ++k) {
        // These are hundredths of an hour, as the 800 for 8h00 shows.
        hundredths.append(QString::number(kinds.hundredths.minutes[k]));
        premiums.append(hoursText(kinds.premiums[k].minutes) + u'/' + QString::number(kinds.premiums[k].hundredths));
    }
    QTEST(hundredths.join(u' '), "hundredths");
    QTEST(premiums.join(u' '), "premiums");
    QTEST(kinds.premiumsExact, "premiumsExact");
    // The days add up to the week's.
    for (int k = 0; k < hourKindCount; ++k) {
        // Adds up one kind over the days, to compare with the week's total.
        int days = 0;
        for (const KindMinutes &day : kinds.days)
            days += day.minutes[k];
        QCOMPARE(days, kinds.total.minutes[k]);
    }
}

void TestDayHours::exactHoursRoundedOnce_data()
{
    QTest::addColumn<int>("exact");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("hundredths");
    QTest::newRow("nothing") << 0 << 0 << 0;
    // exact is minutes times percent, so 12550 is 125.5 minutes: half a minute rounds up to 126,
    // and 12550/6000 = 2.0917 h gives 209 hundredths.
    QTest::newRow("half a minute goes up") << 12550 << 126 << 209;
    QTest::newRow("just under half a minute") << 12549 << 125 << 209;
    // 30 is 0.3 minutes and 0.005 h: the half hundredth rounds up to 1, while the minutes round to
    // 0; at 29 both give 0.
    QTest::newRow("half a hundredth goes up") << 30 << 0 << 1;
    QTest::newRow("just under half a hundredth") << 29 << 0 << 0;
    // 2880 minutes at 125% is 3600 minutes, which is 60 hours, or 6000 hundredths.
    QTest::newRow("48h00 at 125 %") << 2880 * 125 << 3600 << 6000;
}

void TestDayHours::exactHoursRoundedOnce()
{
    QFETCH(int, exact);
    const ExactHours hours = exactHours(exact);
    QCOMPARE(hours.exact, exact);
    QTEST(hours.minutes, "minutes");
    QTEST(hours.hundredths, "hundredths");
}

// The tests run without any application object, as they need no event loop or widgets.
QTEST_APPLESS_MAIN(TestDayHours)
#include "tst_dayhours.moc"
