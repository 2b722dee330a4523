// The rules of the week sheet as tables: clock times read, rounded, periods and pauses of a day,
// impossible periods, nights across a change of the clocks, the week against its reference, the
// overtime tiers, the hours to pay and the hundredths that add up.
#include "weekrules.h"

#include <QTest>

// Each private slot named X_data fills a table of columns and rows, and Qt Test then runs slot X
// once per row, where QFETCH and QTEST read that row's values by column name; a _data slot and its
// test must keep the same column names and types.
class TestWeekRules : public QObject
{
    Q_OBJECT

private slots:
    void readsClockTimes_data();
    void readsClockTimes();
    void readsDurations_data();
    void readsDurations();
    void rounds_data();
    void rounds();
    void dayTotal_data();
    void dayTotal();
    void clockChanges_data();
    void clockChanges();
    void problemsSayWhatToType_data();
    void problemsSayWhatToType();
    void weekTiers_data();
    void weekTiers();
    void hoursToPayRoundedOnce_data();
    void hoursToPayRoundedOnce();
    void hundredths_data();
    void hundredths();
    void sharedHundredths_data();
    void sharedHundredths();
};

namespace {

// The date given to computeDay and computeWeek whenever the zone is UTC; with no clock change
// there, the totals in those rows depend only on the typed times.
const QDate monday(2026, 12, 14);
const QTimeZone utc = QTimeZone::utc();
// Paris is the zone whose clocks change in the clockChanges rows, on the forward and back dates
// set in clockChanges_data, as the expected totals there show.
const QTimeZone paris("Europe/Paris");
// Tokyo, like UTC, keeps one clock on those dates: its rows expect plain clock differences, such
// as 8h00 for 22h00 to 6h00.
const QTimeZone tokyo("Asia/Tokyo");

// A cell's problem as one letter: "-" none, U unreadable, V pause unreadable, F end missing,
// D start missing, S same start and end, P pause too long, C overlapping, L period too long,
// I a time the clocks skip.
QString problemLetters(const DayResult &day)
{
    // One letter per entry of day.cells, in their order, so the string's length is the number of
    // cells; every row here expects five letters, the four times and then the pause. The switch
    // has no default, so a new CellProblem value needs its own case and letter, or that cell adds
    // nothing and the string comes out short.
    QString letters;
    for (const CellResult &cell : day.cells) {
        switch (cell.problem) {
        case CellProblem::None: letters += u'-'; break;
        case CellProblem::Unreadable: letters += u'U'; break;
        case CellProblem::UnreadablePause: letters += u'V'; break;
        case CellProblem::MissingEnd: letters += u'F'; break;
        case CellProblem::MissingStart: letters += u'D'; break;
        case CellProblem::SameStartAndEnd: letters += u'S'; break;
        case CellProblem::PauseTooLong: letters += u'P'; break;
        case CellProblem::Overlapping: letters += u'C'; break;
        case CellProblem::PeriodTooLong: letters += u'L'; break;
        case CellProblem::SkippedTime: letters += u'I'; break;
        }
    }
    return letters;
}

// The four times used, as clock texts, "." for none: "8h00 12h00 . .".
QString usedTimes(const DayResult &day)
{
    // Only the four time cells are shown, since the pause has no used time. A cell's used value is
    // empty when it counts nothing, as in a day with an impossible period, where every place shows
    // ".".
    QStringList used;
    for (int c = 0; c < 4; ++c)
        used.append(day.cells[c].used ? clockText(*day.cells[c].used) : QStringLiteral("."));
    return used.join(u' ');
}

// "8h00 12h00 13h30 17h45 0h15" with "_" for an empty cell.
DayTimes day(const QString &cells)
{
    DayTimes times;
    const QStringList parts = cells.split(u' ');
    for (int c = 0; c < cellsPerDay && c < parts.size(); ++c)
        times[c] = parts[c] == u"_" ? QString() : QString(parts[c]).replace(u'~', u' ');
    return times;
}

// A week of days worked from 0h00 for these many minutes each.
WeekTimes weekOf(const QList<int> &minutes)
{
    WeekTimes week;
    for (int d = 0; d < minutes.size(); ++d)
        week[d] = DayTimes{QStringLiteral("0h00"), hoursText(minutes[d]), {}, {}, {}};
    return week;
}

} // namespace

void TestWeekRules::readsClockTimes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("endOfDay");
    QTest::addColumn<int>("minutes"); // -1: unreadable
    // "h", "H", ":" and "." all separate hours from minutes; hours take one or two digits, minutes
    // two digits or, after "h", none, and blanks around the text are trimmed.
    QTest::newRow("h") << "8h30" << false << 510;
    QTest::newRow("H") << "8H30" << false << 510;
    QTest::newRow("colon") << "8:30" << false << 510;
    QTest::newRow("point") << "8.30" << false << 510;
    QTest::newRow("two hour digits and blanks") << " 08h30 " << false << 510;
    QTest::newRow("whole hour") << "8h" << false << 480;
    QTest::newRow("midnight") << "0h00" << false << 0;
    QTest::newRow("last minute") << "23h59" << false << 1439;
    // 24h00 reads as 1440 only when endOfDay is set, so a period can end at midnight; as a start
    // it is unreadable, and nothing past it reads at all.
    QTest::newRow("24h00 as an end") << "24h00" << true << 1440;
    QTest::newRow("24h00 as a start") << "24h00" << false << -1;
    QTest::newRow("24h01") << "24h01" << true << -1;
    QTest::newRow("25h00") << "25h00" << true << -1;
    // Each of these is refused: digits without a separator, a comma, a one-digit or three-digit
    // minute part, 60 minutes, a trailing separator, no hours, three hour digits, a sign, trailing
    // letters, a full-width digit and the empty text.
    QTest::newRow("digits alone") << "830" << false << -1;
    QTest::newRow("comma") << "8,30" << false << -1;
    QTest::newRow("one minute digit") << "8h5" << false << -1;
    QTest::newRow("minutes 60") << "8h60" << false << -1;
    QTest::newRow("three minute digits") << "8h300" << false << -1;
    QTest::newRow("colon alone after hours") << "8:" << false << -1;
    QTest::newRow("no hours") << "h30" << false << -1;
    QTest::newRow("three hour digits") << "008h30" << false << -1;
    QTest::newRow("negative") << "-8h00" << false << -1;
    QTest::newRow("letters after") << "8h30x" << false << -1;
    QTest::newRow("full-width digits") << QString::fromUtf16(u"\uff18h30") << false << -1;
    QTest::newRow("empty") << "" << false << -1;
}

void TestWeekRules::readsClockTimes()
{
    QFETCH(QString, text);
    QFETCH(bool, endOfDay);
    QFETCH(int, minutes);
    // value_or(-1) turns an unreadable text into the column's -1.
    QCOMPARE(readClockTime(text, endOfDay).value_or(-1), minutes);
}

void TestWeekRules::readsDurations_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("minutes");
    QTest::newRow("minutes") << "0h45" << 45;
    QTest::newRow("colon") << "1:30" << 90;
    QTest::newRow("whole hour") << "1h" << 60;
    // A duration, unlike a clock time, may pass a day, but hours still take at most two digits, so
    // 99h59 (5999 minutes) is the largest that reads; digits without a separator are refused here
    // too.
    QTest::newRow("beyond a day") << "99h59" << 5999;
    QTest::newRow("three hour digits") << "100h00" << -1;
    QTest::newRow("digits alone") << "45" << -1;
}

void TestWeekRules::readsDurations()
{
    QFETCH(QString, text);
    QFETCH(int, minutes);
    QCOMPARE(readDuration(text).value_or(-1), minutes);
}

void TestWeekRules::rounds_data()
{
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("employee");
    QTest::addColumn<bool>("start");
    // start says whether the time opens a period; only rounding in the employee's favour looks at
    // it, as the nearest rows give the same result either way.
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("rounded");
    // Nearest rounds to the closest multiple of the step counted from 0h00 and takes the upper one
    // at exactly half: with a step of 6, 8h03 (483) lies half-way between 480 and 486 and becomes
    // 8h06. A step of 0 leaves the time as typed.
    QTest::newRow("none") << 0 << false << true << "8h07" << "8h07";
    QTest::newRow("5, below half") << 5 << false << true << "8h02" << "8h00";
    QTest::newRow("5, above half") << 5 << false << true << "8h03" << "8h05";
    QTest::newRow("6, half up") << 6 << false << true << "8h03" << "8h06";
    QTest::newRow("6, below half") << 6 << false << false << "8h02" << "8h00";
    QTest::newRow("10, half up") << 10 << false << true << "8h05" << "8h10";
    QTest::newRow("10, below half") << 10 << false << true << "8h04" << "8h00";
    QTest::newRow("15, below half") << 15 << false << true << "8h07" << "8h00";
    QTest::newRow("15, above half") << 15 << false << false << "8h08" << "8h15";
    QTest::newRow("30, half up") << 30 << false << true << "8h15" << "8h30";
    QTest::newRow("30, below half") << 30 << false << true << "8h14" << "8h00";
    // Rounding an end can reach 24h00: 23h58 with a step of 5 goes to 1440.
    QTest::newRow("nearest up to 24h00") << 5 << false << false << "23h58" << "24h00";
    // In the employee's favour a start goes down and an end goes up to the step, and a time
    // already on the step stays: with a step of 6 a start at 8h11 (491) drops to 486, 8h06, and
    // with a step of 10 an end at 8h01 rises to 8h10.
    QTest::newRow("employee, start down") << 15 << true << true << "8h14" << "8h00";
    QTest::newRow("employee, end up") << 15 << true << false << "16h46" << "17h00";
    QTest::newRow("employee, on the step") << 15 << true << false << "17h00" << "17h00";
    QTest::newRow("employee, 6, start") << 6 << true << true << "8h11" << "8h06";
    QTest::newRow("employee, 10, end") << 10 << true << false << "8h01" << "8h10";
}

void TestWeekRules::rounds()
{
    QFETCH(int, step);
    QFETCH(bool, employee);
    QFETCH(bool, start);
    QFETCH(QString, time);
    QFETCH(QString, rounded);
    const Rounding rounding{step, employee ? RoundingWay::EmployeeFavour : RoundingWay::Nearest};
    // The time is read as an end of day so that 24h00 would be readable here too; whether it is a
    // start is passed to the rounding separately.
    const std::optional<int> minutes = readClockTime(time, true);
    QVERIFY2(minutes, qPrintable(time));
    // hoursText turns the rounded minutes back into text so the expected column reads as a clock
    // time.
    QCOMPARE(hoursText(roundClockTime(*minutes, rounding, start)), rounded);
}

void TestWeekRules::dayTotal_data()
{
    // cells holds the five cells in order, "_" for an empty one; used lists the four times the
    // total came from.
    QTest::addColumn<QString>("cells"); // morning start and end, afternoon start and end, pause
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("employee");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("problems");
    QTest::addColumn<QString>("used");

    // Whole and split days, night shifts.
    QTest::newRow("split day with a pause") << "8h00 12h00 13h30 17h45 0h15" << 0 << false << "8h00" << "-----"
                                            << "8h00 12h00 13h30 17h45";
    QTest::newRow("morning only") << "8h00 12h00 _ _ _" << 0 << false << "4h00" << "-----" << "8h00 12h00 . .";
    QTest::newRow("afternoon only") << "_ _ 14:00 18.30 _" << 0 << false << "4h30" << "-----" << ". . 14h00 18h30";
    // A period whose end is earlier than its start runs past midnight: 22h00 to 6h00 counts 8h00,
    // and up to sixteen hours is allowed, as 22h00 to 14h00 shows.
    QTest::newRow("night shift across midnight") << "22h00 6h00 _ _ _" << 0 << false << "8h00" << "-----"
                                                 << "22h00 6h00 . .";
    QTest::newRow("evening and night") << "14h00 18h00 21h00 1h30 0h30" << 0 << false << "8h00" << "-----"
                                       << "14h00 18h00 21h00 1h30";
    QTest::newRow("ends at 24h00") << "20h00 24h00 _ _ _" << 0 << false << "4h00" << "-----" << "20h00 24h00 . .";
    QTest::newRow("sixteen hours") << "22h00 14h00 _ _ _" << 0 << false << "16h00" << "-----" << "22h00 14h00 . .";
    // An end and a start at the same 12h00 do not overlap, and periods may be typed in either
    // order.
    QTest::newRow("touching periods") << "8h00 12h00 12h00 16h00 _" << 0 << false << "8h00" << "-----"
                                      << "8h00 12h00 12h00 16h00";
    QTest::newRow("afternoon typed before the morning") << "13h00 17h00 8h00 12h00 _" << 0 << false << "8h00"
                                                        << "-----" << "13h00 17h00 8h00 12h00";
    // The second period, 2h00 to 5h00, is taken on the day's own date, before the night, rather
    // than after midnight, so nothing overlaps and the day counts 8h00 plus 3h00.
    QTest::newRow("early hours, then a night") << "22h00 6h00 2h00 5h00 _" << 0 << false << "11h00" << "-----"
                                               << "22h00 6h00 2h00 5h00";

    // Impossible periods: the whole day counts nothing, its pause unchecked, until mended.
    QTest::newRow("periods overlapping") << "8h30 12h15 11h30 17h45 _" << 0 << false << "0h00" << "CCCC-"
                                         << ". . . .";
    // An overlap marks all four time cells, counts nothing for the whole day and leaves the pause
    // unchecked: the 1h00 pause gets no letter.
    QTest::newRow("periods overlapping, with a pause") << "8h30 12h15 11h30 17h45 1h00" << 0 << false << "0h00"
                                                       << "CCCC-" << ". . . .";
    QTest::newRow("one period inside the other") << "8h00 18h00 12h00 13h00 _" << 0 << false << "0h00" << "CCCC-"
                                                 << ". . . .";
    // 23h00 to 1h00 also crosses midnight and lies inside 22h00 to 6h00.
    QTest::newRow("a night over an evening") << "22h00 6h00 23h00 1h00 _" << 0 << false << "0h00" << "CCCC-"
                                             << ". . . .";
    // A period over sixteen hours is marked on its end cell only, yet the whole day counts
    // nothing, even the well-typed afternoon: 8h30 to 2h15 reads as a night of 17h45, and swapped
    // times such as 12h15 to 8h30 read as 20h15.
    QTest::newRow("2h15 typed for 12h15") << "8h30 2h15 13h30 17h45 _" << 0 << false << "0h00" << "-L---"
                                          << ". . . .";
    QTest::newRow("start and end swapped") << "12h15 8h30 _ _ _" << 0 << false << "0h00" << "-L---" << ". . . .";
    QTest::newRow("sixteen hours and a minute") << "22h00 14h01 _ _ 0h30" << 0 << false << "0h00" << "-L---"
                                                << ". . . .";
    QTest::newRow("a whole day") << "0h00 24h00 _ _ _" << 0 << false << "0h00" << "-L---" << ". . . .";
    QTest::newRow("end a minute before the start") << "8h00 7h59 _ _ _" << 0 << false << "0h00" << "-L---"
                                                   << ". . . .";
    QTest::newRow("two periods too long") << "0h01 0h00 12h00 11h00 _" << 0 << false << "0h00" << "-L-L-"
                                          << ". . . .";
    // The sixteen-hour limit applies to the rounded times: 14h08 rounds to 14h15, making the night
    // 16h15.
    QTest::newRow("too long once rounded") << "22h00 14h08 _ _ _" << 15 << false << "0h00" << "-L---" << ". . . .";
    // Overlap, by contrast, is judged on the typed times: 12h07 and 12h08 do not overlap, though
    // rounding in the employee's favour moves them to 12h15 and 12h00; the day then counts 4h15
    // plus 5h00, 9h15.
    QTest::newRow("an overlap that rounding makes") << "8h00 12h07 12h08 17h00 _" << 15 << true << "9h15" << "-----"
                                                    << "8h00 12h15 12h00 17h00";

    // Incomplete, unreadable, counted as nothing; the other period still counts.
    QTest::newRow("start equal to end") << "8h00 8h00 13h00 17h00 _" << 0 << false << "4h00" << "SS---"
                                        << ". . 13h00 17h00";
    // A start equal to its end puts S on both cells of the period, a missing end F on the end cell
    // and a missing start D on the start cell; such a period counts nothing while the other still
    // counts.
    QTest::newRow("end missing") << "8h00 _ 13h00 17h00 _" << 0 << false << "4h00" << "-F---" << ". . 13h00 17h00";
    QTest::newRow("start missing") << "_ 12h00 13h00 17h00 _" << 0 << false << "4h00" << "D----"
                                   << ". . 13h00 17h00";
    QTest::newRow("unreadable start") << "830 12h00 13h00 17h00 _" << 0 << false << "4h00" << "U----"
                                      << ". . 13h00 17h00";
    // The unreadable end takes U, and the empty start beside it gets no D.
    QTest::newRow("unreadable end, the other empty") << "_ 12h61 _ _ _" << 0 << false << "0h00" << "-U---"
                                                     << ". . . .";
    QTest::newRow("24h00 as a start") << "24h00 6h00 _ _ _" << 0 << false << "0h00" << "U----" << ". . . .";
    // Cells of blanks alone count as empty and get no letter.
    QTest::newRow("blanks only count as empty") << "~ ~~ 13h00 17h00 _" << 0 << false << "4h00" << "-----"
                                                << ". . 13h00 17h00";

    // Pauses.
    QTest::newRow("pause deducted") << "8h00 12h00 _ _ 0h30" << 0 << false << "3h30" << "-----" << "8h00 12h00 . .";
    // The pause comes off the day's counted minutes and may equal them, leaving 0h00; one minute
    // more gets P and the pause is ignored, so the day keeps its 4h00. A pause on a day with
    // nothing counted gets P too.
    QTest::newRow("pause as long as the day") << "8h00 12h00 _ _ 4h00" << 0 << false << "0h00" << "-----"
                                              << "8h00 12h00 . .";
    QTest::newRow("pause longer than the day") << "8h00 12h00 _ _ 4h01" << 0 << false << "4h00" << "----P"
                                               << "8h00 12h00 . .";
    QTest::newRow("pause on a day without work") << "_ _ _ _ 0h30" << 0 << false << "0h00" << "----P"
                                                 << ". . . .";
    // A pause without a separator, such as "30", gets V and is not deducted.
    QTest::newRow("unreadable pause") << "8h00 12h00 _ _ 30" << 0 << false << "4h00" << "----V" << "8h00 12h00 . .";
    // The pause is weighed against what counts: 13h00 lacks its end, so only 8h00 to 12h00 counts,
    // and 4h30 of pause is more than that 4h00.
    QTest::newRow("pause against the period that counts") << "8h00 12h00 13h00 _ 4h30" << 0 << false << "4h00"
                                                          << "---FP" << "8h00 12h00 . .";

    // Rounding: the times used, and the totals from them; the pause is not rounded.
    QTest::newRow("nearest 15") << "8h07 12h08 _ _ _" << 15 << false << "4h15" << "-----" << "8h00 12h15 . .";
    QTest::newRow("employee 15") << "8h08 12h07 _ _ _" << 15 << true << "4h15" << "-----" << "8h00 12h15 . .";
    // The same typed times as the previous row, rounded to the nearest 15 instead, go to 8h15 and
    // 12h00 and give 3h45 instead of 4h15.
    QTest::newRow("nearest 15, same times") << "8h08 12h07 _ _ _" << 15 << false << "3h45" << "-----"
                                            << "8h15 12h00 . .";
    // Worked: 7h58, 12h02, 13h03 and 16h57 round to 8h00, 12h00, 13h05 and 16h55, making 4h00 and
    // 3h50; the 0h07 pause is taken off unrounded, leaving 7h43.
    QTest::newRow("nearest 5") << "7h58 12h02 13h03 16h57 0h07" << 5 << false << "7h43" << "-----"
                                << "8h00 12h00 13h05 16h55";
    // With a step of 6, 7h56 (476) goes down to 474, 7h54, and 12h03 (723), exactly half-way, up
    // to 726, 12h06: 4h12.
    QTest::newRow("nearest 6") << "7h56 12h03 _ _ _" << 6 << false << "4h12" << "-----" << "7h54 12h06 . .";
    QTest::newRow("employee 10") << "8h09 11h51 _ _ _" << 10 << true << "4h00" << "-----" << "8h00 12h00 . .";
    QTest::newRow("nearest 30") << "8h14 17h15 _ _ 1h00" << 30 << false << "8h30" << "-----" << "8h00 17h30 . .";
    QTest::newRow("employee 30, night") << "22h07 5h53 _ _ _" << 30 << true << "8h00" << "-----"
                                        << "22h00 6h00 . .";
    // Rounding may bring a period to nothing without an S: the same-start-and-end check looks at
    // the typed 8h01 and 8h04.
    QTest::newRow("rounded to nothing") << "8h01 8h04 _ _ _" << 15 << false << "0h00" << "-----" << "8h00 8h00 . .";
    QTest::newRow("end rounded to 24h00") << "20h00 23h58 _ _ _" << 5 << false << "4h00" << "-----"
                                          << "20h00 24h00 . .";
}

void TestWeekRules::dayTotal()
{
    QFETCH(QString, cells);
    QFETCH(int, step);
    QFETCH(bool, employee);
    QFETCH(QString, total);
    QFETCH(QString, problems);
    QFETCH(QString, used);
    // Every row is computed on monday in UTC, so no clock change enters these totals.
    const DayResult result = computeDay(
        day(cells), Rounding{step, employee ? RoundingWay::EmployeeFavour : RoundingWay::Nearest}, monday, utc);
    QCOMPARE(hoursText(result.minutes), total);
    QCOMPARE(problemLetters(result), problems);
    QCOMPARE(usedTimes(result), used);
}

// A night counts the hours really worked: the clock times are the zone's on the day's date.
void TestWeekRules::clockChanges_data()
{
    QTest::addColumn<QTimeZone>("zone");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("step"); // rounding to the nearest, or in the employee's favour when negative
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("problems");
    // Each eve is the evening before a day the Paris clocks change, so a night typed on it ends on
    // the change day.
    const QDate forwardEve(2026, 3, 28);
    const QDate forward(2026, 3, 29);
    const QDate backEve(2026, 10, 24);
    const QDate back(2026, 10, 25);

    // Clock times are the zone's own, so the night that loses an hour counts 7h00 and the night
    // that gains one counts 9h00 for the same 22h00 to 6h00.
    QTest::newRow("Paris, clocks forward in the night") << paris << forwardEve << "22h00 6h00 _ _ _" << 0 << "7h00"
                                                       << "-----";
    QTest::newRow("Paris, clocks back in the night") << paris << backEve << "22h00 6h00 _ _ _" << 0 << "9h00"
                                                    << "-----";
    QTest::newRow("Paris, the night before") << paris << forwardEve.addDays(-1) << "22h00 6h00 _ _ _" << 0
                                             << "8h00" << "-----";
    QTest::newRow("Paris, a day away from the change") << paris << back << "8h00 12h00 13h00 17h00 _" << 0 << "8h00"
                                                       << "-----";
    QTest::newRow("Paris, a skipped end") << paris << forward << "1h00 2h30 8h00 12h00 _" << 0 << "4h00" << "-I---";
    QTest::newRow("Paris, a skipped start") << paris << forward << "2h30 6h00 _ _ _" << 0 << "0h00" << "I----";
    // 2h00 itself is skipped on the forward day, so a night ending then gets I; 3h00, the first
    // time after the jump, is readable, and 22h00 to 3h00 counts 4h00.
    QTest::newRow("Paris, a skipped end after midnight") << paris << forwardEve << "22h00 2h00 _ _ _" << 0 << "0h00"
                                                         << "-I---";
    QTest::newRow("Paris, 3h00 is after the jump") << paris << forwardEve << "22h00 3h00 _ _ _" << 0 << "4h00"
                                                   << "-----";
    // A time the clocks show twice is read as its first: 1h00 to the first 2h30 is 1h30, and from
    // the first 2h30 to 6h00 is 4h30, an hour more than the clock difference.
    QTest::newRow("Paris, a twice-read end is the first") << paris << back << "1h00 2h30 _ _ _" << 0 << "1h30"
                                                          << "-----";
    QTest::newRow("Paris, a twice-read start is the first") << paris << back << "2h30 6h00 _ _ _" << 0 << "4h30"
                                                            << "-----";
    QTest::newRow("Paris, a night to a twice-read end") << paris << backEve << "22h00 2h30 _ _ _" << 0 << "4h30"
                                                        << "-----";
    QTest::newRow("Paris, an end rounded into the skipped hour") << paris << forward << "0h00 1h40 _ _ _" << -30
                                                                 << "2h00" << "-----";
    QTest::newRow("Paris, a start rounded into the skipped hour") << paris << forward << "1h50 3h30 _ _ _" << 30
                                                                  << "0h30" << "-----";
    // The sixteen-hour limit is on the hours really worked: 16h00 to 8h00 over the night the
    // clocks go back is seventeen hours and gets L, while 16h00 to 9h00 over the night they go
    // forward is sixteen and counts.
    QTest::newRow("Paris, sixteen hours on the clock, seventeen worked") << paris << backEve << "16h00 8h00 _ _ _"
                                                                         << 0 << "0h00" << "-L---";
    QTest::newRow("Paris, seventeen hours on the clock, sixteen worked") << paris << forwardEve
                                                                         << "16h00 9h00 _ _ _" << 0 << "16h00"
                                                                         << "-----";
    // Overlap is judged on real instants too: 1h00 to the first 2h30 and the first 2h15 to 4h00
    // cross.
    QTest::newRow("Paris, overlapping across the change") << paris << back << "1h00 2h30 2h15 4h00 _" << 0 << "0h00"
                                                          << "CCCC-";

    for (const auto &[name, zone] : {std::pair("UTC", utc), std::pair("Tokyo", tokyo)}) {
        // The zone's name prefixes each of the three rows so the UTC and Tokyo rows keep names of
        // their own.
        const QByteArray prefix = QByteArray(name) + ", ";
        QTest::newRow(prefix + "the forward night") << zone << forwardEve << "22h00 6h00 _ _ _" << 0 << "8h00"
                                                    << "-----";
        QTest::newRow(prefix + "the back night") << zone << backEve << "22h00 6h00 _ _ _" << 0 << "8h00" << "-----";
        QTest::newRow(prefix + "2h30 exists") << zone << forward << "1h00 2h30 _ _ _" << 0 << "1h30" << "-----";
    }
}

void TestWeekRules::clockChanges()
{
    QFETCH(QTimeZone, zone);
    QFETCH(QDate, date);
    QFETCH(QString, cells);
    QFETCH(int, step);
    // An invalid zone, as when the system has no data for its name, fails the row here instead of
    // giving wrong totals.
    QVERIFY(zone.isValid());
    // The step column's sign selects the way: -30 rounds to 30 minutes in the employee's favour,
    // 30 to the nearest.
    const Rounding rounding{std::abs(step), step < 0 ? RoundingWay::EmployeeFavour : RoundingWay::Nearest};
    const DayResult result = computeDay(day(cells), rounding, date, zone);
    QTEST(hoursText(result.minutes), "total");
    QTEST(problemLetters(result), "problems");
}

// A red cell's tooltip says what is wrong, then what to type.
void TestWeekRules::problemsSayWhatToType_data()
{
    QTest::addColumn<CellProblem>("problem");
    QTest::addColumn<QString>("what");
    QTest::newRow("unreadable") << CellProblem::Unreadable << "Heure illisible";
    QTest::newRow("unreadable pause") << CellProblem::UnreadablePause << "Durée illisible";
    QTest::newRow("end missing") << CellProblem::MissingEnd << "Heure de fin manquante";
    QTest::newRow("start missing") << CellProblem::MissingStart << "Heure de début manquante";
    QTest::newRow("same start and end") << CellProblem::SameStartAndEnd << "Début et fin identiques";
    QTest::newRow("pause too long") << CellProblem::PauseTooLong << "Pause plus longue que la journée";
    QTest::newRow("overlapping") << CellProblem::Overlapping << "Périodes qui se chevauchent";
    QTest::newRow("period too long") << CellProblem::PeriodTooLong << "Période de plus de 16 h";
    QTest::newRow("skipped time") << CellProblem::SkippedTime << "Heure inexistante (changement d'heure)";
}

void TestWeekRules::problemsSayWhatToType()
{
    QFETCH(CellProblem, problem);
    QFETCH(QString, what);
    const QString text = problemText(problem);
    // The text must start with the row's phrase and " : ", then give at least eight more
    // characters, the part saying what to type; CellProblem::None gives no text at all.
    QVERIFY2(text.startsWith(what + QStringLiteral(" : ")), qPrintable(text));
    QVERIFY2(text.size() > what.size() + 10, qPrintable(text));
    QVERIFY(problemText(CellProblem::None).isEmpty());
}

void TestWeekRules::weekTiers_data()
{
    QTest::addColumn<QList<int>>("days"); // minutes worked each day
    QTest::addColumn<WeekRules>("rules");
    QTest::addColumn<QString>("total");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("firstTier");
    QTest::addColumn<QString>("secondTier");
    QTest::addColumn<QString>("paid");
    // The default WeekRules, as these rows show, take 35h00 as reference, a first tier of 8h00
    // paid at 25% more and everything beyond at 50% more.
    const WeekRules usual;
    // Missing is what the week lacks to reach its reference, 35h00 for an empty week, and 0h00
    // from the reference up.
    QTest::newRow("empty week") << QList<int>{} << usual << "0h00" << "35h00" << "0h00" << "0h00" << "0h00";
    QTest::newRow("under the reference") << QList<int>{420, 420, 420, 420} << usual << "28h00" << "7h00" << "0h00"
                                         << "0h00" << "28h00";
    QTest::newRow("at the reference") << QList<int>{420, 420, 420, 420, 420} << usual << "35h00" << "0h00"
                                      << "0h00" << "0h00" << "35h00";
    QTest::newRow("in the first tier") << QList<int>{480, 480, 480, 480, 420} << usual << "39h00" << "0h00"
                                       << "4h00" << "0h00" << "40h00";
    QTest::newRow("first tier full") << QList<int>{540, 540, 540, 540, 420} << usual << "43h00" << "0h00"
                                     << "8h00" << "0h00" << "45h00";
    QTest::newRow("across both tiers") << QList<int>{540, 540, 540, 540, 540} << usual << "45h00" << "0h00"
                                       << "8h00" << "2h00" << "48h00";
    // Worked: 52h00 is 17h00 over 35h00; 8h00 in the first tier pay 10h00 and 9h00 in the second
    // pay 13h30, so 35h00 + 10h00 + 13h30 = 58h30.
    QTest::newRow("a weekend too") << QList<int>{540, 540, 540, 540, 540, 300, 120} << usual << "52h00" << "0h00"
                                   << "8h00" << "9h00" << "58h30";
    // Paid minutes round to the nearest, halves up: one minute over pays 1.25 and stays 1, two pay
    // 2.5, which becomes 3, so 35h03.
    QTest::newRow("paid rounded down") << QList<int>{420, 420, 420, 420, 421} << usual << "35h01" << "0h00"
                                       << "0h01" << "0h00" << "35h01";
    QTest::newRow("paid rounded half up") << QList<int>{420, 420, 420, 420, 422} << usual << "35h02" << "0h00"
                                          << "0h02" << "0h00" << "35h03";
    // 8h00 in the first tier pay 10h00 and the one minute in the second pays 1.5, rounded to 2:
    // 35h00 + 10h00 + 0h02 = 45h02.
    QTest::newRow("second tier rounded") << QList<int>{420, 420, 420, 420, 420 + 480 + 1} << usual << "43h01"
                                         << "0h00" << "8h00" << "0h01" << "45h02";
    WeekRules other;
    other.referenceMinutes = 39 * 60;
    other.firstTierMinutes = 4 * 60;
    other.firstTierRate = 10;
    other.secondTierRate = 20;
    // With a 39h00 reference and a 4h00 tier at 10%, then 20%: 45h00 pays 39h00 + 4h24 + 2h24 =
    // 45h48.
    QTest::newRow("another reference and rates")
        << QList<int>{540, 540, 540, 540, 540} << other << "45h00" << "0h00" << "4h00" << "2h00" << "45h48";
    QTest::newRow("another reference, at it")
        << QList<int>{480, 480, 480, 480, 420} << other << "39h00" << "0h00" << "0h00" << "0h00" << "39h00";
    WeekRules noTier = usual;
    noTier.firstTierMinutes = 0;
    noTier.secondTierRate = 100;
    // With no first tier all 8h00 over the reference go to the second tier, here doubled: 35h00 +
    // 16h00 = 51h00.
    QTest::newRow("no first tier, doubled") << QList<int>{540, 540, 540, 540, 420} << noTier << "43h00" << "0h00"
                                            << "0h00" << "8h00" << "51h00";
    WeekRules noReference = usual;
    noReference.referenceMinutes = 0;
    // With a reference of 0 nothing is missing and every minute is overtime: 600 minutes make 8h00
    // in the first tier and 2h00 in the second, paid 10h00 + 3h00.
    QTest::newRow("no reference") << QList<int>{600} << noReference << "10h00" << "0h00" << "8h00" << "2h00"
                                  << "13h00";
}

void TestWeekRules::weekTiers()
{
    QFETCH(QList<int>, days);
    QFETCH(WeekRules, rules);
    // computeWeek runs on monday in UTC, so each day is only its typed times.
    const WeekResult result = computeWeek(weekOf(days), rules, monday, utc);
    QTEST(hoursText(result.totalMinutes), "total");
    QTEST(hoursText(result.missingMinutes), "missing");
    QTEST(hoursText(result.firstTierMinutes), "firstTier");
    QTEST(hoursText(result.secondTierMinutes), "secondTier");
    QTEST(hoursText(result.paidMinutes), "paid");
}

// The hours to pay are one exact value, the minutes and the hundredths each rounded once from it:
// rounded to the minute first, 36h15 worked would be paid 36h34, so 36,57, for 36,5625.
void TestWeekRules::hoursToPayRoundedOnce_data()
{
    QTest::addColumn<int>("worked");
    QTest::addColumn<int>("reference");
    QTest::addColumn<QString>("paid");
    QTest::addColumn<QString>("hundredths");
    QTest::newRow("36h15 against 35h00") << 36 * 60 + 15 << 35 * 60 << "36h34" << "36,56";
    QTest::newRow("38h15 against 35h00") << 38 * 60 + 15 << 35 * 60 << "39h04" << "39,06";
    // Worked: 5h45 over 35h00 is all first tier, 345 × 1.25 = 431.25, so 2531.25 minutes exactly,
    // giving 42h11 to the minute and 42,1875 rounded to 42,19.
    QTest::newRow("40h45 against 35h00") << 40 * 60 + 45 << 35 * 60 << "42h11" << "42,19";
    // The default 8h00 tier holds the 4h45 over 39h00: 285 × 1.25 = 356.25, so 2696.25 minutes,
    // 44h56 and 44,94.
    QTest::newRow("43h45 against 39h00") << 43 * 60 + 45 << 39 * 60 << "44h56" << "44,94";
    QTest::newRow("a minute over, rounded down") << 35 * 60 + 1 << 35 * 60 << "35h01" << "35,02";
    QTest::newRow("two minutes over, half up") << 35 * 60 + 2 << 35 * 60 << "35h03" << "35,04";
    QTest::newRow("under the reference") << 28 * 60 + 10 << 35 * 60 << "28h10" << "28,17";
}

void TestWeekRules::hoursToPayRoundedOnce()
{
    QFETCH(int, worked);
    QFETCH(int, reference);
    WeekRules rules;
    rules.referenceMinutes = reference;
    // The worked minutes are spread over five days with the remainder on the last, so each day
    // stays well under 24h00 and the week totals exactly worked, which the next check confirms.
    QList<int> days(5, worked / 5);
    days.last() += worked % 5;
    const WeekResult result = computeWeek(weekOf(days), rules, monday, utc);
    QCOMPARE(result.totalMinutes, worked);
    QTEST(hoursText(result.paidMinutes), "paid");
    QTEST(hundredthsText(result.hundredths.paid), "hundredths");
}

void TestWeekRules::hundredths_data()
{
    QTest::addColumn<int>("minutes");
    QTest::addColumn<QString>("text");
    // Hundredths are minutes × 100 / 60 rounded to the nearest: one minute is 1.67 and becomes
    // 0,02, two are 3.33 and become 0,03, and 8h10 is 8,1667, shown 8,17; hours take as many
    // digits as they need.
    QTest::newRow("0") << 0 << "0,00";
    QTest::newRow("a minute") << 1 << "0,02";
    QTest::newRow("two minutes, rounded down") << 2 << "0,03";
    QTest::newRow("three minutes, exact") << 3 << "0,05";
    QTest::newRow("7h45") << 465 << "7,75";
    QTest::newRow("8h10, rounded up") << 490 << "8,17";
    QTest::newRow("39h59") << 2399 << "39,98";
    QTest::newRow("three digits of hours") << 100 * 60 + 1 << "100,02";
}

void TestWeekRules::hundredths()
{
    QFETCH(int, minutes);
    QFETCH(QString, text);
    QCOMPARE(hundredthsText(hundredthsOf(minutes)), text);
}

void TestWeekRules::sharedHundredths_data()
{
    QTest::addColumn<QList<int>>("minutes");
    QTest::addColumn<int>("total");
    QTest::addColumn<QList<int>>("shared");
    // Each 8h02 is 8,0333, 4h07 is 4,1167: rounded alone they make 36,24 for a total of 36,25.
    QTest::newRow("largest remainders first") << QList<int>{482, 482, 482, 482, 247} << hundredthsOf(4 * 482 + 247)
                                              << QList<int>{804, 803, 803, 803, 412};
    // Each share starts as its minutes' hundredths rounded down, then the hundredths the total
    // still lacks go one each to the largest remainders; exact values such as 480 and 450 need
    // nothing added.
    QTest::newRow("exact values unchanged") << QList<int>{480, 450, 0} << 1550 << QList<int>{800, 750, 0};
    // On equal remainders the earlier value gets the extra hundredth: three minutes make 5
    // hundredths, the shares 1, 1, 1 leave 2, given to the first two.
    QTest::newRow("the earlier on a tie") << QList<int>{1, 1, 1} << hundredthsOf(3) << QList<int>{2, 2, 1};
    // Two 8h02 are 803.33 each, 803 and 803 rounded down; hundredthsOf(964) is 1607, so the first
    // takes the hundredth left.
    QTest::newRow("rounded down when the total is") << QList<int>{482, 482} << hundredthsOf(964)
                                                    << QList<int>{804, 803};
    // An empty list with a total of 0 gives an empty list.
    QTest::newRow("nothing") << QList<int>{} << 0 << QList<int>{};
}

void TestWeekRules::sharedHundredths()
{
    QFETCH(QList<int>, minutes);
    QFETCH(int, total);
    // The :: reaches the free function, since inside the class the name sharedHundredths would
    // find this slot.
    QTEST(::sharedHundredths(minutes, total), "shared");
}

// QTEST_GUILESS_MAIN supplies main without a GUI application, and the .moc include builds the
// meta-object code for the Q_OBJECT class declared in this .cpp file.
QTEST_GUILESS_MAIN(TestWeekRules)
#include "tst_weekrules.moc"
