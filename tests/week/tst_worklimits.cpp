// The legal limits, each at its edge and just past it, alone and among the others, switched off,
// with the pause, across a change of the clocks and from the weeks before; the cells each names.
#include "worklimits.h"
#include "weekcases.h"

#include <QTest>

// Data-driven Qt test object: QTest runs eachLimit once per row that eachLimit_data adds, and runs
// tooltipsNameEveryRule once on its own.
class TestWorkLimits : public QObject
{
    Q_OBJECT

private slots:
    void eachLimit_data();
    void eachLimit();
    void tooltipsNameEveryRule();
};

namespace {

// Every week is computed in this zone, so the rows on forwardWeek and backWeek see its clocks
// change: forwardWeek's Saturday night runs into the Sunday when the clocks go forward an hour,
// and backWeek's into the one when they go back.
const QTimeZone paris("Europe/Paris");
// A Monday whose week has no change of the clocks; most rows use it.
const QDate november(2026, 11, 16);
const QDate forwardWeek(2026, 3, 23);
const QDate backWeek(2026, 10, 19);

// The cells of a breach, "day.cell" each: "0.2 0.3" for Monday's afternoon.
QString cellsText(const QList<CellPlace> &cells)
{
    QStringList texts;
    for (const CellPlace &place : cells)
        texts.append(QStringLiteral("%1.%2").arg(place.day).arg(int(place.cell)));
    return texts.join(u' ');
}

// The breaches of one limit, "; " between them.
QString breachesText(const QList<LimitBreach> &breaches, WorkLimit limit)
{
    QStringList texts;
    for (const LimitBreach &breach : breaches) {
        // Breaches of other limits are dropped here, so the same expected text holds whether the
        // other limits are on or off.
        if (breach.limit == limit)
            texts.append(cellsText(breach.cells));
    }
    return texts.join(QStringLiteral("; "));
}

WorkLimitSwitches only(WorkLimit limit)
{
    WorkLimitSwitches switches;
    // Every switch is cleared, then only the limit under test is set, indexing on by the enum's
    // value.
    switches.on.fill(false);
    switches.on[std::size_t(limit)] = true;
    return switches;
}

QList<int> weeksOf(int count, int minutes)
{
    // count weeks of the same minutes each, used as the history: weeksOf(11, 44 * 60) is eleven
    // weeks of 44h00.
    return QList<int>(count, minutes);
}

// Six days of 4h00 + 4h00, 48h00 in all: exactly the weekly limit.
const QStringList sixDaysOfEight{"8h00-12h00 13h00-17h00", "8h00-12h00 13h00-17h00", "8h00-12h00 13h00-17h00",
                                 "8h00-12h00 13h00-17h00", "8h00-12h00 13h00-17h00", "8h00-12h00 13h00-17h00"};
// Four days of 9h00 and a Friday of 8h00 make 44h00, the edge of the twelve-week average.
const QStringList fortyFour{"8h00-12h00 13h00-18h00", "8h00-12h00 13h00-18h00", "8h00-12h00 13h00-18h00",
                            "8h00-12h00 13h00-18h00", "8h00-12h00 13h00-17h00"};

QStringList withDay(QStringList week, int day, const QString &text)
{
    // Blank days are added up to the day asked for, so withDay({}, 5, ...) gives five days not
    // worked and then the Saturday.
    while (week.size() <= day)
        week.append(QString());
    week[day] = text;
    return week;
}

} // namespace

void TestWorkLimits::eachLimit_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<QDate>("monday");
    QTest::addColumn<QStringList>("week");
    QTest::addColumn<QList<int>>("earlier");   // the weeks before, the latest last
    QTest::addColumn<QString>("sundayBefore"); // the last day of the week before
    QTest::addColumn<QString>("cells");        // of each breach, "; " between them
    // The limits travel in the rows as ints and are turned back into WorkLimit in eachLimit.
    const int day = int(WorkLimit::DayHours);
    const int week = int(WorkLimit::WeekHours);
    const int average = int(WorkLimit::AverageHours);
    const int rest = int(WorkLimit::DailyRest);
    const int pause = int(WorkLimit::WorkWithoutPause);
    const int span = int(WorkLimit::DaySpan);
    const QList<int> none;

    // 4h00 + 6h00 is exactly 10h00; a minute more marks only the afternoon's two cells, the period
    // in which the day passes the limit.
    QTest::newRow("day, 10h00") << day << november << QStringList{"8h00-12h00 13h00-19h00"} << none << "" << "";
    QTest::newRow("day, 10h01, the period that passes") << day << november << QStringList{"8h00-12h00 13h00-19h01"}
                                                        << none << "" << "0.2 0.3";
    // A single period of 10h01 typed in the morning's cells marks those cells.
    QTest::newRow("day, 10h01 in the morning's cells") << day << november << QStringList{"7h59-18h00"} << none << ""
                                                       << "0.0 0.1";
    // 5h00 + 5h30 less the typed 0h30 pause is 10h00; ending at 18h31 makes it 10h01.
    QTest::newRow("day, the pause deducted first, 10h00")
        << day << november << QStringList{"7h00-12h00 13h00-18h30 p0h30"} << none << "" << "";
    QTest::newRow("day, the pause deducted first, 10h01")
        << day << november << QStringList{"7h00-12h00 13h00-18h31 p0h30"} << none << "" << "0.2 0.3";
    // Monday is 10h00, Tuesday 11h00 through its afternoon, Wednesday blank, Thursday 11h00 in one
    // period: one breach per day, each with its own cells.
    QTest::newRow("day, each day apart") << day << november
                                         << QStringList{"8h00-12h00 13h00-19h00", "7h00-12h00 13h00-19h00", "",
                                                        "8h00-19h00"}
                                         << none << "" << "1.2 1.3; 3.0 3.1";
    // Saturday 28 March from 20h00 to 7h00 loses an hour as the clocks go forward: 10h00 worked.
    QTest::newRow("day, eleven hours on the clock, ten worked") << day << forwardWeek
                                                                << withDay({}, 5, "20h00-7h00") << none << "" << "";
    // Saturday 24 October from 20h00 to 6h00 gains an hour as the clocks go back: 11h00 worked, so
    // the Saturday's cells are marked.
    QTest::newRow("day, ten hours on the clock, eleven worked") << day << backWeek << withDay({}, 5, "20h00-6h00")
                                                                << none << "" << "5.0 5.1";

    QTest::newRow("week, 48h00") << week << november << sixDaysOfEight << none << "" << "";
    // A minute more on Saturday's afternoon makes 48h01, and that period is marked.
    QTest::newRow("week, 48h01") << week << november << withDay(sixDaysOfEight, 5, "8h00-12h00 13h00-17h01") << none
                                 << "" << "5.2 5.3";
    // Four days of 10h00 make 40h00. Friday's afternoon takes the week from 45h00 to 50h00 and is
    // marked, and so is Sunday's work, which comes after the limit, all in one breach.
    QTest::newRow("week, passed on Friday, marks what follows")
        << week << november
        << QStringList{"7h00-12h00 13h00-18h00", "7h00-12h00 13h00-18h00", "7h00-12h00 13h00-18h00",
                       "7h00-12h00 13h00-18h00", "7h00-12h00 13h00-18h00", "", "9h00-12h00"}
        << none << "" << "4.2 4.3 6.0 6.1";
    // Saturday's 8h31 less the 0h30 pause is 8h01, 48h01 in all.
    QTest::newRow("week, the pause deducted") << week << november
                                              << withDay(sixDaysOfEight, 5, "8h00-12h00 13h00-17h31 p0h30") << none
                                              << "" << "5.2 5.3";

    // Eleven weeks of 44h00 before this one: twelve weeks averaging exactly 44h00.
    QTest::newRow("average, 44h00 over twelve weeks") << average << november << fortyFour << weeksOf(11, 44 * 60)
                                                      << "" << "";
    QTest::newRow("average, 44h01 over twelve weeks") << average << november
                                                      << withDay(fortyFour, 4, "8h00-12h00 13h00-17h01")
                                                      << weeksOf(11, 44 * 60) << "" << "4.2 4.3";
    // The earlier weeks run oldest first, so the 100h00 week is the thirteenth back and leaves the
    // average at 44h00.
    QTest::newRow("average, a thirteenth week back does not count")
        << average << november << fortyFour << QList<int>{100 * 60} + weeksOf(11, 44 * 60) << "" << "";
    // Five weeks of 96h00 and this week's 48h00 make 528h00, which is 44h00 over twelve weeks,
    // with the six weeks not given counting as zero.
    QTest::newRow("average, weeks not kept count nothing, at the limit")
        << average << november << sixDaysOfEight << weeksOf(5, 96 * 60) << "" << "";
    QTest::newRow("average, weeks not kept count nothing, past it")
        << average << november << withDay(sixDaysOfEight, 5, "8h00-12h00 13h00-17h01") << weeksOf(5, 96 * 60) << ""
        << "5.2 5.3";
    // Eleven weeks of 48h00 already make 528h00, the whole twelve weeks' allowance, so this week's
    // first hour is marked.
    QTest::newRow("average, passed before the week") << average << november << QStringList{"8h00-9h00"}
                                                     << weeksOf(11, 48 * 60) << "" << "0.0 0.1";

    // Monday ends at 19h00 and Tuesday starts at 6h00: 11h00 of rest. Starting at 5h59 leaves
    // 10h59 and marks both the end cell and the start cell.
    QTest::newRow("rest, 11h00") << rest << november << QStringList{"10h00-19h00", "6h00-12h00"} << none << "" << "";
    QTest::newRow("rest, 10h59") << rest << november << QStringList{"10h00-19h00", "5h59-12h00"} << none << ""
                                 << "0.1 1.0";
    // The rest runs from the afternoon's end at 20h00 to 6h00: 10h00.
    QTest::newRow("rest, from the afternoon's end") << rest << november
                                                    << QStringList{"8h00-12h00 13h00-20h00", "6h00-12h00"} << none
                                                    << "" << "0.3 1.0";
    // The later period is typed first, so the latest end, 20h00, sits in cell 0.1; the rest to
    // 6h00 is 10h00.
    QTest::newRow("rest, from the latest end, typed in the morning's cells")
        << rest << november << QStringList{"13h00-20h00 8h00-12h00", "6h00-8h00"} << none << "" << "0.1 1.0";
    // Monday's work ends at 15h00 on Tuesday; with Tuesday blank, Wednesday's 1h00 start leaves
    // 10h00 of rest.
    QTest::newRow("rest, over a day not worked") << rest << november
                                                 << QStringList{"23h00-15h00", "", "1h00-5h00"} << none << ""
                                                 << "0.1 2.0";
    // The night ends at 6h00 on Tuesday, and Tuesday's own start at 16h59 leaves 10h59.
    QTest::newRow("rest, after a night") << rest << november << QStringList{"22h00-6h00", "16h59-20h00"} << none
                                         << "" << "0.1 1.0";
    // The week before ends at 21h00 on Sunday, 11h00 before Monday 8h00. Ending at 22h00 leaves
    // 10h00, and only Monday's start cell is marked, since the end lies in the week before.
    QTest::newRow("rest, from the week before, 11h00") << rest << november << QStringList{"8h00-12h00"} << none
                                                       << "14h00-21h00" << "";
    QTest::newRow("rest, from the week before, 10h00") << rest << november << QStringList{"8h00-12h00"} << none
                                                       << "14h00-22h00" << "0.0";
    // Sunday's night ends at 2h00 on Monday: a start at 13h00 leaves 11h00, a start at 12h59
    // leaves 10h59.
    QTest::newRow("rest, from a night of the week before, 11h00") << rest << november
                                                                  << QStringList{"13h00-17h00"} << none
                                                                  << "22h00-2h00" << "";
    QTest::newRow("rest, from a night of the week before, 10h59") << rest << november
                                                                  << QStringList{"12h59-17h00"} << none
                                                                  << "22h00-2h00" << "0.0";
    // From 21h00 on Saturday 28 March to 9h00 on Sunday is 12h00 on the clock but 11h00 of rest;
    // starting at 8h59 leaves 10h59.
    QTest::newRow("rest, twelve hours on the clock, eleven real")
        << rest << forwardWeek << withDay(withDay({}, 5, "12h00-21h00"), 6, "9h00-12h00") << none << "" << "";
    QTest::newRow("rest, twelve hours on the clock less a minute")
        << rest << forwardWeek << withDay(withDay({}, 5, "12h00-21h00"), 6, "8h59-12h00") << none << "" << "5.1 6.0";
    // From 22h00 on Saturday 24 October to 8h00 is 10h00 on the clock but 11h00 of rest as the
    // clocks go back.
    QTest::newRow("rest, ten hours on the clock, eleven real")
        << rest << backWeek << withDay(withDay({}, 5, "12h00-22h00"), 6, "8h00-12h00") << none << "" << "";

    // A single stretch of 6h00 passes; 6h01 marks its cells.
    QTest::newRow("pause, 6h00") << pause << november << QStringList{"8h00-14h00"} << none << "" << "";
    QTest::newRow("pause, 6h01") << pause << november << QStringList{"8h00-14h01"} << none << "" << "0.0 0.1";
    // A 20-minute gap splits the day into 3h00 and 3h01, each under 6h00.
    QTest::newRow("pause, a gap of 20 minutes is one") << pause << november << QStringList{"8h00-11h00 11h20-14h21"}
                                                       << none << "" << "";
    // A 19-minute gap is no pause, so 3h00 + 3h01 is 6h01 without one and all four cells are
    // marked.
    QTest::newRow("pause, a gap of 19 minutes is none") << pause << november
                                                        << QStringList{"8h00-11h00 11h19-14h20"} << none << ""
                                                        << "0.0 0.1 0.2 0.3";
    // The 19-minute gap is not counted as work: 3h00 + 3h00 is 6h00.
    QTest::newRow("pause, the gap is not worked") << pause << november << QStringList{"8h00-11h00 11h19-14h19"}
                                                  << none << "" << "";
    // 12h20 on the clock less a typed 20-minute pause taken in the middle leaves two stretches of
    // 6h00; one minute more and one stretch passes 6h00.
    QTest::newRow("pause, typed, 20 minutes in the middle") << pause << november << QStringList{"8h00-20h20 p0h20"}
                                                            << none << "" << "";
    QTest::newRow("pause, typed, 20 minutes not enough") << pause << november << QStringList{"8h00-20h21 p0h20"}
                                                         << none << "" << "0.0 0.1";
    // A typed 19-minute pause does not split the day, but its minutes are not worked: 6h19 less
    // 0h19 is 6h00, and 6h20 less 0h19 is 6h01.
    QTest::newRow("pause, typed, 19 minutes only not worked") << pause << november
                                                              << QStringList{"8h00-14h19 p0h19"} << none << "" << "";
    QTest::newRow("pause, typed, 19 minutes, 6h01 worked") << pause << november << QStringList{"8h00-14h20 p0h19"}
                                                           << none << "" << "0.0 0.1";
    // There are two stretches of 7h00; the typed pause splits only one of them, so the afternoon's
    // 7h00 without a pause is marked.
    QTest::newRow("pause, typed, taken in the longest stretch only")
        << pause << november << QStringList{"6h00-13h00 14h00-21h00 p0h30"} << none << "" << "0.2 0.3";
    // Monday and Wednesday each pass 6h00 on their own, which gives two breaches.
    QTest::newRow("pause, each day apart") << pause << november << QStringList{"8h00-14h01", "", "9h00-15h01"}
                                           << none << "" << "0.0 0.1; 2.0 2.1";
    // Saturday 28 March from 22h00 to 5h00 is 7h00 on the clock but 6h00 worked as the clocks go
    // forward; ending at 5h01 makes it 6h01.
    QTest::newRow("pause, seven hours on the clock, six worked") << pause << forwardWeek
                                                                 << withDay({}, 5, "22h00-5h00") << none << "" << "";
    QTest::newRow("pause, seven hours on the clock and a minute")
        << pause << forwardWeek << withDay({}, 5, "22h00-5h01") << none << "" << "5.0 5.1";

    // 7h00 to 20h00 spans exactly 13h00; a minute more marks the first start and the last end.
    QTest::newRow("span, 13h00") << span << november << QStringList{"7h00-12h00 15h00-20h00"} << none << "" << "";
    QTest::newRow("span, 13h01") << span << november << QStringList{"7h00-12h00 15h00-20h01"} << none << ""
                                 << "0.0 0.3";
    // Typed backwards, the earliest start is in cell 0.2 and the latest end in 0.1, and the start
    // is listed first.
    QTest::newRow("span, from the earliest start to the latest end")
        << span << november << QStringList{"15h00-20h01 7h00-12h00"} << none << "" << "0.2 0.1";
    // Saturday 24 October from 20h00 to 8h00 is 12h00 on the clock but 13h00 real as the clocks go
    // back; ending at 8h01 makes it 13h01.
    QTest::newRow("span, twelve hours on the clock, thirteen real") << span << backWeek
                                                                    << withDay({}, 5, "20h00-8h00") << none << ""
                                                                    << "";
    QTest::newRow("span, and a minute") << span << backWeek << withDay({}, 5, "20h00-8h01") << none << ""
                                        << "5.0 5.1";
}

void TestWorkLimits::eachLimit()
{
    QFETCH(int, limit);
    QFETCH(QDate, monday);
    QFETCH(QStringList, week);
    QFETCH(QList<int>, earlier);
    QFETCH(QString, sundayBefore);
    QFETCH(QString, cells);
    const WeekRules rules;
    const WeekResult result = computeWeek(typedWeek(week), rules, monday, paris);
    // The week before holds work only on its Sunday and is computed from its own Monday, so
    // weekLastEnd gives the end of its latest work; an empty sundayBefore gives a week with none.
    const QDate mondayBefore = monday.addDays(-7);
    const WeekResult before = computeWeek(typedWeek(withDay({}, 6, sundayBefore)), rules, mondayBefore, paris);
    const WorkHistory history{earlier, weekLastEnd(before, mondayBefore, paris)};
    const WorkLimit which = WorkLimit(limit);

    // Alone, among all the others, and switched off.
    const QList<LimitBreach> alone = workLimitBreaches(result, monday, paris, only(which), history);
    QCOMPARE(breachesText(alone, which), cells);
    // The count must match the expected breaches exactly, so no breach of another limit slips in
    // while only this one is on.
    QCOMPARE(alone.size(), cells.isEmpty() ? 0 : cells.count(u';') + 1);
    // With the default switches the other limits may report too; breachesText keeps only this
    // limit's breaches, which must equal those found alone.
    const QList<LimitBreach> all = workLimitBreaches(result, monday, paris, WorkLimitSwitches{}, history);
    QCOMPARE(breachesText(all, which), cells);
    // Starting from the default switches and turning only this limit off must leave none of its
    // breaches.
    WorkLimitSwitches allButIt;
    allButIt.on[std::size_t(which)] = false;
    QCOMPARE(breachesText(workLimitBreaches(result, monday, paris, allButIt, history), which), QString());
}

// A cell under several rules names each of them, in the order of the limits.
void TestWorkLimits::tooltipsNameEveryRule()
{
    // Monday works 12h00 in one period ending at 19h00 in cell 0.1, and Tuesday starts at 5h00,
    // only 10h00 later. So Monday's end cell falls under the day, rest and pause limits, and
    // Tuesday's start cell only under rest.
    const WeekResult result = computeWeek(typedWeek({"7h00-19h00", "5h00-8h00"}), WeekRules{}, november, paris);
    const QList<LimitBreach> breaches = workLimitBreaches(result, november, paris, WorkLimitSwitches{}, {});
    QCOMPARE(limitTexts(breaches, {0, WeekCell::MorningEnd}),
             QStringList({"Plus de 10 h de travail dans la journée",
                          "Moins de 11 h de repos entre deux journées de travail",
                          "Plus de 6 h de travail sans pause de 20 minutes"}));
    QCOMPARE(limitTexts(breaches, {1, WeekCell::MorningStart}),
             QStringList{"Moins de 11 h de repos entre deux journées de travail"});
    // Tuesday's end cell and Monday's pause cell fall under no limit.
    QCOMPARE(limitTexts(breaches, {1, WeekCell::MorningEnd}), QStringList());
    QCOMPARE(limitTexts(breaches, {0, WeekCell::Pause}), QStringList());
}

// Runs the tests without creating a QApplication.
QTEST_APPLESS_MAIN(TestWorkLimits)
#include "tst_worklimits.moc"
