/*
 * Turns a week's counted periods into instants in its time zone and checks them against each legal
 * limit that is switched on, collecting for each limit passed the cells it concerns. workedWeek
 * builds one WorkedDay per day, holding the periods as epoch seconds and the day's pause as the
 * clock time present less the day's total, and every check reads that array. Hours of a day, of a
 * week and on average share cellsPastLimit, which marks the passing period and every period after
 * it. Rest, pause and span compare gaps and stretches instead. weekLastEnd gives the next week its
 * history.lastEnd, and limitTexts reads the breaches back cell by cell.
 */
#include "worklimits.h"

#include "dayclock.h"

#include <algorithm>

namespace {

// A period that counts, as instants.
struct TimedPeriod
{
    WeekCell startCell;
    WeekCell endCell;
    // Seconds since the epoch, taken through the DayClock of the period's own date in the zone.
    qint64 from = 0;
    qint64 to = 0;

    // Truncates leftover seconds.
    int minutes() const { return int((to - from) / 60); }
};

struct WorkedDay
{
    QList<TimedPeriod> periods; // the earlier first
    int pause = 0;              // the pause deducted from the day's total
};

using WorkedWeek = std::array<WorkedDay, daysPerWeek>;

int minutesBetween(qint64 from, qint64 to)
{
    return int((to - from) / 60);
}

// Each day gets its own DayClock, since its cells are times of its own date.
WorkedWeek workedWeek(const WeekResult &week, const QDate &monday, const QTimeZone &zone)
{
    WorkedWeek days;
    for (int d = 0; d < daysPerWeek; ++d) {
        const DayClock clock(monday.addDays(d), zone);
        int present = 0;
        for (const CountedPeriod &period : countedPeriods(week.days[d])) {
            days[d].periods.append(
                {period.startCell, period.endCell, clock.at(period.start).seconds, clock.at(period.end).seconds});
            present += days[d].periods.last().minutes();
        }
        // Clock time present less the day's total is what the typed pause took off. For example,
        // 7h00–12h00 and 13h00–17h30 make 570 minutes present, and a total of 540 gives a pause of
        // 30.
        days[d].pause = present - week.days[d].minutes;
    }
    return days;
}

void addPeriodCells(QList<CellPlace> &cells, int day, const TimedPeriod &period)
{
    cells.append({day, period.startCell});
    cells.append({day, period.endCell});
}

// The periods from the one during which the time worked passes the limit, counting from `worked`;
// a day's pause is deducted at its start, so that the count after each day is the days' totals.
QList<CellPlace> cellsPastLimit(const WorkedWeek &days, int firstDay, int lastDay, int worked, int limit)
{
    QList<CellPlace> cells;
    for (int d = firstDay; d <= lastDay; ++d) {
        worked -= days[d].pause;
        for (const TimedPeriod &period : days[d].periods) {
            worked += period.minutes();
            // Once the limit is passed, every later period in the range is marked too. For the
            // week, 48h00 passed on Friday marks Friday's passing period and every period of
            // Saturday and Sunday.
            if (!cells.isEmpty() || worked > limit)
                addPeriodCells(cells, d, period);
        }
    }
    return cells;
}

void addBreach(QList<LimitBreach> &breaches, WorkLimit limit, const QList<CellPlace> &cells)
{
    // A limit that concerns no cell is not reported.
    if (!cells.isEmpty())
        breaches.append({limit, cells});
}

void dayHours(QList<LimitBreach> &breaches, const WorkedWeek &days)
{
    for (int d = 0; d < daysPerWeek; ++d)
        addBreach(breaches, WorkLimit::DayHours, cellsPastLimit(days, d, d, 0, maxDayMinutes));
}

void averageHours(QList<LimitBreach> &breaches, const WorkedWeek &days, const QList<int> &earlier)
{
    // Only the latest averageWeeks - 1 earlier totals count, this week making twelve; when fewer
    // are given, the whole list counts and the missing weeks add nothing.
    const QList<int> counted = earlier.mid(std::max<qsizetype>(0, earlier.size() - (averageWeeks - 1)));
    int worked = 0;
    for (const int minutes : counted)
        worked += minutes;
    // With eleven earlier weeks of 44h00 (29040 minutes), the limit of 31680 is passed once this
    // week's count goes over 44h00.
    addBreach(breaches, WorkLimit::AverageHours,
              cellsPastLimit(days, 0, daysPerWeek - 1, worked, averageWeeks * maxAverageWeekMinutes));
}

void dailyRest(QList<LimitBreach> &breaches, const WorkedWeek &days, std::optional<qint64> lastEnd)
{
    // Empty until a day of this week has worked, so a short rest after the previous week's end
    // names only this week's start cell.
    std::optional<CellPlace> lastEndCell;
    for (int d = 0; d < daysPerWeek; ++d) {
        const QList<TimedPeriod> &periods = days[d].periods;
        // A day without periods is skipped, so the rest runs from the last day worked to the next
        // one.
        if (periods.isEmpty())
            continue;
        // For example, an end at 22h00 and a start at 7h00 the next day leave 540 minutes, which
        // is under 660.
        if (lastEnd && minutesBetween(*lastEnd, periods.first().from) < minRestMinutes) {
            QList<CellPlace> cells;
            if (lastEndCell)
                cells.append(*lastEndCell);
            cells.append({d, periods.first().startCell});
            breaches.append({WorkLimit::DailyRest, cells});
        }
        lastEnd = periods.last().to;
        lastEndCell = CellPlace{d, periods.last().endCell};
    }
}

// Periods with less than a pause between them, worked as one.
struct Stretch
{
    QList<TimedPeriod> periods;
    int minutes = 0;
};

QList<Stretch> stretches(const QList<TimedPeriod> &periods)
{
    QList<Stretch> all;
    for (const TimedPeriod &period : periods) {
        // A gap of 20 minutes or more starts a new stretch; a shorter gap joins the periods, and
        // its minutes are not counted as worked.
        if (all.isEmpty() || minutesBetween(all.last().periods.last().to, period.from) >= minPauseMinutes)
            all.append(Stretch{});
        all.last().periods.append(period);
        all.last().minutes += period.minutes();
    }
    return all;
}

void workWithoutPause(QList<LimitBreach> &breaches, const WorkedWeek &days)
{
    for (int d = 0; d < daysPerWeek; ++d) {
        const QList<Stretch> worked = stretches(days[d].periods);
        // The typed pause falls in the longest stretch: as a pause in its middle when it is long
        // enough to be one, else as time not worked.
        const auto longest = std::max_element(worked.begin(), worked.end(), [](const Stretch &a, const Stretch &b) {
            // max_element keeps the first of equal stretches; with no periods it returns end, and
            // the loop below does nothing.
            return a.minutes < b.minutes;
        });
        const int pause = days[d].pause;
        QList<CellPlace> cells;
        for (auto stretch = worked.begin(); stretch != worked.end(); ++stretch) {
            // For 8h00–16h00 typed with a 0h30 pause, 480 - 30 = 450 minutes in two pieces stays
            // within 720. With a 0h15 pause, 465 minutes in one piece passes 360, and every period
            // of the stretch is marked.
            const int minutes = stretch == longest ? stretch->minutes - pause : stretch->minutes;
            const int pieces = stretch == longest && pause >= minPauseMinutes ? 2 : 1;
            if (minutes > pieces * maxWorkWithoutPauseMinutes) {
                for (const TimedPeriod &period : stretch->periods)
                    addPeriodCells(cells, d, period);
            }
        }
        addBreach(breaches, WorkLimit::WorkWithoutPause, cells);
    }
}

void daySpan(QList<LimitBreach> &breaches, const WorkedWeek &days)
{
    for (int d = 0; d < daysPerWeek; ++d) {
        const QList<TimedPeriod> &periods = days[d].periods;
        // The span includes pauses and gaps: 7h00 to 20h30 is 810 minutes, past 780.
        if (!periods.isEmpty() && minutesBetween(periods.first().from, periods.last().to) > maxSpanMinutes)
            breaches.append({WorkLimit::DaySpan, {{d, periods.first().startCell}, {d, periods.last().endCell}}});
    }
}

} // namespace

QString workLimitText(WorkLimit limit)
{
    switch (limit) {
    case WorkLimit::DayHours: return QStringLiteral("Plus de 10 h de travail dans la journée");
    case WorkLimit::WeekHours: return QStringLiteral("Plus de 48 h de travail dans la semaine");
    case WorkLimit::AverageHours:
        return QStringLiteral("Plus de 44 h de travail par semaine en moyenne sur 12 semaines");
    case WorkLimit::DailyRest: return QStringLiteral("Moins de 11 h de repos entre deux journées de travail");
    case WorkLimit::WorkWithoutPause: return QStringLiteral("Plus de 6 h de travail sans pause de 20 minutes");
    case WorkLimit::DaySpan: return QStringLiteral("Plus de 13 h entre le début et la fin de la journée");
    }
    // Reached only for a value outside the enumeration.
    return {};
}

std::optional<qint64> weekLastEnd(const WeekResult &week, const QDate &monday, const QTimeZone &zone)
{
    // Scans back from Sunday so that the end comes from the latest day worked; a week with no
    // period gives no value.
    for (int d = daysPerWeek - 1; d >= 0; --d) {
        const QList<CountedPeriod> periods = countedPeriods(week.days[d]);
        if (!periods.isEmpty())
            return DayClock(monday.addDays(d), zone).at(periods.last().end).seconds;
    }
    return std::nullopt;
}

QList<LimitBreach> workLimitBreaches(const WeekResult &week, const QDate &monday, const QTimeZone &zone,
                                     const WorkLimitSwitches &switches, const WorkHistory &history)
{
    const WorkedWeek days = workedWeek(week, monday, zone);
    QList<LimitBreach> breaches;
    // The checks run in the order of WorkLimit, so the breaches come in that order, then by day
    // within each limit.
    if (switches.isOn(WorkLimit::DayHours))
        dayHours(breaches, days);
    if (switches.isOn(WorkLimit::WeekHours))
        addBreach(breaches, WorkLimit::WeekHours, cellsPastLimit(days, 0, daysPerWeek - 1, 0, maxWeekMinutes));
    if (switches.isOn(WorkLimit::AverageHours))
        averageHours(breaches, days, history.earlierWeekMinutes);
    if (switches.isOn(WorkLimit::DailyRest))
        dailyRest(breaches, days, history.lastEnd);
    if (switches.isOn(WorkLimit::WorkWithoutPause))
        workWithoutPause(breaches, days);
    if (switches.isOn(WorkLimit::DaySpan))
        daySpan(breaches, days);
    return breaches;
}

QStringList limitTexts(const QList<LimitBreach> &breaches, const CellPlace &place)
{
    QStringList texts;
    for (const LimitBreach &breach : breaches) {
        // A cell can be in several breaches, and each one adds its sentence.
        if (breach.cells.contains(place))
            texts.append(workLimitText(breach.limit));
    }
    return texts;
}
