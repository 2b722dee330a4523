// What opening the month costs with ten years of weeks kept: every week's figures computed from its
// clock times, then the month's totals and texts, and the year's counters, which run over every
// week kept since the rest carried comes from the years before.
#include "monthtotals.h"
#include "yearcounter.h"

#include <benchmark/benchmark.h>

namespace {

const QTimeZone paris("Europe/Paris");
const QDate lastSunday(2026, 12, 27);
constexpr int tenYears = 522;

// Full weeks whose times differ from one week to the next, with some rest taken.
struct TenYears
{
    RuledWeeks weeks;
    RestTaken rest;
};

TenYears tenYearsOfWeeks()
{
    TenYears kept;
    const QDate firstMonday = lastSunday.addDays(1 - 7 * tenYears);
    for (int w = 0; w < tenYears; ++w) {
        RuledWeek week;
        for (int d = 0; d < 6; ++d) {
            const int start = 7 * 60 + (w + d) % 60;
            week.times[d] = DayTimes{hoursText(start), hoursText(start + 4 * 60 + w % 30), QStringLiteral("13h30"),
                                     hoursText(17 * 60 + (w * 7 + d) % 90), QStringLiteral("0h15")};
        }
        week.rules.rounding = Rounding{5, RoundingWay::Nearest};
        kept.weeks.insert(firstMonday.addDays(7 * w), week);
        if (w % 9 == 0)
            kept.rest.insert(firstMonday.addDays(7 * w + 2), 7 * 60);
    }
    return kept;
}

const TenYears &kept()
{
    static const TenYears tenYears = tenYearsOfWeeks();
    return tenYears;
}

const FiguresByMonday &figures()
{
    static const FiguresByMonday computed = weekFiguresByMonday(kept().weeks, paris);
    return computed;
}

// Every week kept computed from its clock times in the zone.
void figuresOfTenYears(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(weekFiguresByMonday(kept().weeks, paris));
}
BENCHMARK(figuresOfTenYears)->Unit(benchmark::kMillisecond);

// The month from the weeks' figures, with its lines.
void monthComputed(benchmark::State &state)
{
    for (auto _ : state) {
        const MonthTotals month = monthTotals(2026, 12, figures());
        benchmark::DoNotOptimize(monthDayLines(month));
        benchmark::DoNotOptimize(monthSummary(month));
    }
}
BENCHMARK(monthComputed)->Unit(benchmark::kMicrosecond);

// The year's counters from ten years of figures, with their lines.
void yearCounterComputed(benchmark::State &state)
{
    YearRules rules;
    rules.annualisation = true;
    for (auto _ : state) {
        const YearCounter year = yearCounter(QDate(2026, 12, 31), figures(), kept().rest, rules);
        benchmark::DoNotOptimize(yearSummary(year, rules));
    }
}
BENCHMARK(yearCounterComputed)->Unit(benchmark::kMicrosecond);

// The month opened with nothing computed beforehand: the figures of every week, the month and the year.
void monthOpened(benchmark::State &state)
{
    YearRules rules;
    rules.annualisation = true;
    for (auto _ : state) {
        const FiguresByMonday computed = weekFiguresByMonday(kept().weeks, paris);
        benchmark::DoNotOptimize(monthSummary(monthTotals(2026, 12, computed)));
        benchmark::DoNotOptimize(yearSummary(yearCounter(QDate(2026, 12, 31), computed, kept().rest, rules), rules));
    }
}
BENCHMARK(monthOpened)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
