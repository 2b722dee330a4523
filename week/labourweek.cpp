/*
 * Builds a week's labour figures from the week and the labour rules: its kinds and premiums, the
 * part-time bands, the hours to pay and the limits passed.
 */
#include "labourweek.h"

LabourWeek labourWeek(const WeekResult &week, const WeekRules &rules, const LabourRules &labour, const QDate &monday,
                      const QTimeZone &zone, const WorkHistory &history)
{
    LabourWeek result;
    result.kinds = weekKinds(week, monday, zone, labour.night, labour.holidays, labour.premiums);
    if (labour.partTime)
        result.partTime = partTimeWeek(week.totalMinutes, rules.referenceMinutes);
    // Under a part-time contract, its complementary pay takes the place of the week's overtime
    // pay.
    const int worked = result.partTime ? result.partTime->paidExact : week.paidExact;
    result.paid = exactHours(worked + result.kinds.premiumsExact);
    result.breaches = workLimitBreaches(week, monday, zone, labour.limits, history);
    return result;
}
