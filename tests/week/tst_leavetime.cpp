// When the day's target is reached: the day's target from the reference and the working days, the
// end of the period under way with the pause and the rounding, across midnight and a change of the
// clocks, and when there is none to tell; the current time as a cell takes it.
#include "leavetime.h"
#include "weekcases.h"

#include <QTest>

// Three data-driven checks: QTest runs each slot once per row that its matching *_data slot adds,
// and QFETCH or QTEST reads that row's columns by name.
class TestLeaveTime : public QObject
{
    Q_OBJECT

private slots:
    void dayTargets_data();
    void dayTargets();
    void leaveTimes_data();
    void leaveTimes();
    void currentTime_data();
    void currentTime();
};

namespace {

// Paris changes its clocks in the nights of 28 to 29 March and 24 to 25 October 2026, which the
// leave-time rows below rely on.
const QTimeZone paris("Europe/Paris");
// UTC never changes its clocks, so its forward night ends at 5h00 where Paris ends at 6h00.
const QTimeZone utc = QTimeZone::utc();

} // namespace

void TestLeaveTime::dayTargets_data()
{
    QTest::addColumn<QDate>("monday");
    QTest::addColumn<HolidayCalendar>("calendar");
    QTest::addColumn<int>("reference");
    QTest::addColumn<int>("daily");
    QTest::addColumn<int>("days");
    QTest::addColumn<int>("target"); // -1: none
    const auto national = HolidayCalendar::National;
    const auto alsace = HolidayCalendar::AlsaceMoselle;
    // 35h00 over five days gives 7h00, that is 420 minutes.
    QTest::newRow("five days") << QDate(2026, 12, 14) << national << 35 * 60 << 0 << 5 << 7 * 60;
    // With 11 November off, 2100 minutes over four days gives 525.
    QTest::newRow("11 November on the Wednesday") << QDate(2026, 11, 9) << national << 35 * 60 << 0 << 4 << 525;
    QTest::newRow("a target set wins") << QDate(2026, 11, 9) << national << 35 * 60 << 450 << 4 << 450;
    // 2130 minutes over four days is 532.5, expected as 533.
    QTest::newRow("rounded up to the minute") << QDate(2026, 11, 9) << national << 35 * 60 + 30 << 0 << 4 << 533;
    // Christmas falls on the Friday, so four days remain; 26 December on a Saturday takes none of
    // them.
    QTest::newRow("Christmas on the Friday, 26 December on the Saturday")
        << QDate(2026, 12, 21) << alsace << 35 * 60 << 0 << 4 << 525;
    // In the week of 22 December 2025, 25 and 26 December fall on Thursday and Friday, so 2100
    // over three days gives 700.
    QTest::newRow("Christmas in Alsace-Moselle, two days") << QDate(2025, 12, 22) << alsace << 35 * 60 << 0 << 3
                                                           << 700;
    QTest::newRow("Christmas elsewhere, one day") << QDate(2025, 12, 22) << national << 35 * 60 << 0 << 4 << 525;
}

void TestLeaveTime::dayTargets()
{
    QFETCH(QDate, monday);
    QFETCH(HolidayCalendar, calendar);
    QFETCH(int, reference);
    QFETCH(int, daily);
    // The day count is checked on its own, then the target; value_or(-1) turns no target into -1.
    QTEST(workingDays(monday, calendar), "days");
    QTEST(dayTarget(reference, daily, monday, calendar).value_or(-1), "target");
}

void TestLeaveTime::leaveTimes_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QString>("day");
    QTest::addColumn<int>("step"); // rounding to the nearest, or in the employee's favour when negative
    QTest::addColumn<int>("target");
    QTest::addColumn<QString>("text"); // empty: none
    const QDate thursday(2026, 11, 12);
    const QDate forwardEve(2026, 3, 28);
    const QDate forward(2026, 3, 29);
    const QDate backEve(2026, 10, 24);
    const int seven = 7 * 60;

    // 8h00 to 12h15 is 4h15, and 2h45 more from 13h00 reaches 15h45; the 0h15 pause is added on
    // top, giving 16h00.
    QTest::newRow("afternoon under way") << thursday << paris << "8h00-12h15 13h00- p0h15" << 0 << seven
                                         << "Départ possible à 16h00";
    // 3h30 in the morning leaves 4h12 from 13h00.
    QTest::newRow("to the minute") << thursday << paris << "8h30-12h00 13h00-" << 0 << 7 * 60 + 42
                                   << "Départ possible à 17h12";
    QTest::newRow("morning under way") << thursday << paris << "8h00-" << 0 << seven << "Départ possible à 15h00";
    QTest::newRow("morning under way, with its pause") << thursday << paris << "8h00- p0h45" << 0 << seven
                                                       << "Départ possible à 15h45";
    // The target is already met, so the leave time is the afternoon's start and the later end
    // checks are skipped.
    QTest::newRow("the target reached already") << thursday << paris << "8h00-16h00 17h00-" << 0 << seven
                                                << "Départ possible à 17h00";
    // 16h00 is needed; 15h53 is the first end that rounds to it, since 15h52 rounds to 15h45.
    QTest::newRow("rounded to the nearest quarter") << thursday << paris << "8h00-12h00 13h00-" << 15 << seven
                                                    << "Départ possible à 15h53";
    // The start 13h05 is rounded down to 13h00 and ends are rounded up, so 15h46 already counts as
    // 16h00.
    QTest::newRow("in the employee's favour") << thursday << paris << "8h00-12h00 13h05-" << -15 << seven
                                              << "Départ possible à 15h46";
    QTest::newRow("across midnight") << thursday << paris << "22h00-" << 0 << seven << "Départ possible à 5h00";
    // 17h00 plus 7h00 is shown as 24h00, not 0h00.
    QTest::newRow("to 24h00") << thursday << paris << "17h00-" << 0 << seven << "Départ possible à 24h00";
    // The skipped hour pushes 22h00 plus 7h00 from 5h00 to 6h00 on the clock; going back gives
    // 4h00 instead.
    QTest::newRow("Paris, clocks forward in the night") << forwardEve << paris << "22h00-" << 0 << seven
                                                        << "Départ possible à 6h00";
    QTest::newRow("Paris, clocks back in the night") << backEve << paris << "22h00-" << 0 << seven
                                                     << "Départ possible à 4h00";
    // Two hours from midnight end at 3h00, because 2h00 to 3h00 does not exist that night.
    QTest::newRow("Paris, past the skipped hour") << forward << paris << "0h00-" << 0 << 2 * 60
                                                  << "Départ possible à 3h00";
    QTest::newRow("UTC, the forward night") << forwardEve << utc << "22h00-" << 0 << seven
                                            << "Départ possible à 5h00";
    // 2h30 does not exist in Paris on 29 March, so no leave time is given.
    QTest::newRow("a start the clocks skip") << forward << paris << "2h30-" << 0 << seven << "";
    QTest::newRow("no period under way") << thursday << paris << "8h00-12h00" << 0 << seven << "";
    QTest::newRow("nothing typed") << thursday << paris << "" << 0 << seven << "";
    QTest::newRow("an unreadable pause") << thursday << paris << "8h00- pxx" << 0 << seven << "";
    QTest::newRow("an unreadable morning") << thursday << paris << "8x00-12h00 13h00-" << 0 << seven << "";
    QTest::newRow("the morning's end missing") << thursday << paris << "8h00- 13h00-" << 0 << seven << "";
    // From 8h00, sixteen hours end exactly at 24h00; one minute more gives none.
    QTest::newRow("longer than a period may be") << thursday << paris << "8h00-" << 0 << 16 * 60 + 1 << "";
    QTest::newRow("as long as a period may be") << thursday << paris << "8h00-" << 0 << 16 * 60
                                                << "Départ possible à 24h00";
    QTest::newRow("overlapping the morning") << thursday << paris << "8h00-12h00 11h00-" << 0 << seven << "";
}

void TestLeaveTime::leaveTimes()
{
    QFETCH(QDate, date);
    QFETCH(QTimeZone, zone);
    QFETCH(QString, day);
    QFETCH(int, step);
    QFETCH(int, target);
    // A step of zero is expected to mean no rounding.
    const Rounding rounding = roundingOf(step);
    const DayTimes times = typedDay(day);
    const DayResult result = computeDay(times, rounding, date, zone);
    const std::optional<int> leave = leaveTime(times, result, date, zone, rounding, target);
    QTEST(leave ? leaveText(*leave) : QString(), "text");
    // The checks below need a period still under way and a target not yet met.
    if (!leave || result.minutes >= target)
        return;
    // That end typed reaches the target, and a minute earlier does not.
    const auto withEnd = [&](int end) {
        DayTimes ended = times;
        // With no afternoon start typed, the morning is the period under way, so the end goes in
        // its cell.
        const bool morning = times[int(WeekCell::AfternoonStart)].isEmpty();
        ended[int(morning ? WeekCell::MorningEnd : WeekCell::AfternoonEnd)] = clockText(end);
        return computeDay(ended, rounding, date, zone).minutes;
    };
    // Together these two checks make *leave the earliest typed end that reaches the target, under
    // the same rounding.
    QVERIFY(withEnd(*leave) >= target);
    QVERIFY(withEnd(*leave - 1) < target);
}

void TestLeaveTime::currentTime_data()
{
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("step"); // rounding to the nearest, or in the employee's favour when negative
    QTest::addColumn<WeekCell>("cell");
    QTest::addColumn<QString>("text"); // empty: none
    // The seconds put the time near 8h08, but the rows expect it cut to 8h07.
    const QTime morning(8, 7, 59);
    QTest::newRow("no rounding, the seconds dropped") << morning << 0 << WeekCell::MorningStart << "8h07";
    QTest::newRow("nearest, a start") << morning << 15 << WeekCell::MorningStart << "8h00";
    // Rounding to the nearest treats starts and ends alike.
    QTest::newRow("nearest, an end") << morning << 15 << WeekCell::AfternoonEnd << "8h00";
    QTest::newRow("employee's favour, a start") << morning << -15 << WeekCell::AfternoonStart << "8h00";
    // In the employee's favour an end rounds up and a start rounds down.
    QTest::newRow("employee's favour, an end") << morning << -15 << WeekCell::MorningEnd << "8h15";
    QTest::newRow("an end rounded to 24h00") << QTime(23, 55) << 15 << WeekCell::AfternoonEnd << "24h00";
    // A start at 23h55 under nearest-quarter rounding stays unrounded rather than becoming 24h00.
    QTest::newRow("a start kept off 24h00") << QTime(23, 55) << 15 << WeekCell::MorningStart << "23h55";
    // The pause cell gets no text, because currentTimeText returns no value.
    QTest::newRow("the pause takes no time") << morning << 0 << WeekCell::Pause << "";
}

void TestLeaveTime::currentTime()
{
    QFETCH(QTime, now);
    QFETCH(int, step);
    QFETCH(WeekCell, cell);
    const Rounding rounding = roundingOf(step);
    QTEST(currentTimeText(now, rounding, cell).value_or(QString()), "text");
}

// QTEST_APPLESS_MAIN builds no application object, so these tests need none.
QTEST_APPLESS_MAIN(TestLeaveTime)
#include "tst_leavetime.moc"
