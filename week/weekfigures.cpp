/*
 * Turns each computed week into the figures the month and the year add up: its day totals, both
 * overtime tiers with that week's own rates, and what its pay adds beyond the hours worked.
 */
#include "weekfigures.h"

WeekFigures weekFigures(const WeekResult &week, const WeekRules &rules)
{
    WeekFigures figures;
    for (int d = 0; d < daysPerWeek; ++d) {
        figures.dayMinutes[d] = week.days[d].minutes;
        figures.dayTyped[d] = week.days[d].typed;
    }
    figures.totalMinutes = week.totalMinutes;
    figures.overtime = {OvertimeTier{rules.firstTierRate, week.firstTierMinutes},
                        OvertimeTier{rules.secondTierRate, week.secondTierMinutes}};
    // paidExact counts every worked minute at 100, so removing totalMinutes × 100 leaves only the
    // tier surcharges: 5h00 at 25 % gives 300 × 25 = 7500.
    figures.extraPayExact = week.paidExact - week.totalMinutes * 100;
    return figures;
}

FiguresByMonday weekFiguresByMonday(const RuledWeeks &weeks, const QTimeZone &zone)
{
    FiguresByMonday figures;
    for (auto week = weeks.cbegin(); week != weeks.cend(); ++week) {
        const WeekResult result = computeWeek(week->times, week->rules, week.key(), zone);
        figures.insert(figures.cend(), week.key(), weekFigures(result, week->rules));
    }
    return figures;
}

int overtimeMinutes(const WeekFigures &week)
{
    return week.overtime[0].minutes + week.overtime[1].minutes;
}
