/*
 * Builds a month's totals from the weeks' figures, looked up by Monday. Each day is taken from the
 * week that holds it, and the overtime and extra pay from the weeks whose Sunday falls in the
 * month. Both passes fill one MonthTotals, and the hours to pay are then summed exactly and
 * rounded. The line builders only format a finished MonthTotals.
 */
#include "monthtotals.h"

#include "timetext.h"
#include "weekcalendar.h"

#include <map>

namespace {

// The month's days with the totals of the weeks that hold them.
void addDays(MonthTotals &totals, const QDate &last, const FiguresByMonday &weeks)
{
    QList<int> minutes;
    for (QDate date = totals.first; date <= last; date = date.addDays(1)) {
        MonthDay day{date, 0, false};
        // A date whose week is not there stays at 0 minutes and untyped.
        const auto week = weeks.constFind(mondayOf(date));
        if (week != weeks.cend()) {
            const int d = date.dayOfWeek() - 1;
            day.minutes = week->dayMinutes[d];
            day.typed = week->dayTyped[d];
        }
        totals.days.append(day);
        totals.totalMinutes += day.minutes;
        minutes.append(day.minutes);
    }
    totals.hundredths.total = hundredthsOf(totals.totalMinutes);
    // This list matches totals.days index by index, which monthDayLines relies on.
    totals.hundredths.days = sharedHundredths(minutes, totals.hundredths.total);
}

// The overtime and the extra pay of the weeks whose Sunday is in the month.
int addWeeksEnding(MonthTotals &totals, const QDate &last, const FiguresByMonday &weeks)
{
    std::map<int, int> byRate;
    int extraPay = 0;
    // dayOfWeek runs from 1 (Monday) to 7 (Sunday), so nothing is added when the month starts on a
    // Sunday. Friday 1/1/2027 gives Sunday 3/1.
    const QDate firstSunday = totals.first.addDays(7 - totals.first.dayOfWeek());
    for (QDate sunday = firstSunday; sunday <= last; sunday = sunday.addDays(7)) {
        // This is the week's Monday: Sunday 3/1/2027 finds the week of 28/12/2026.
        const auto week = weeks.constFind(sunday.addDays(1 - daysPerWeek));
        if (week == weeks.cend())
            continue;
        for (const OvertimeTier &tier : week->overtime)
            byRate[tier.rate] += tier.minutes;
        extraPay += week->extraPayExact;
    }
    QList<int> minutes;
    for (const auto &[rate, rateMinutes] : byRate) {
        totals.overtime.append(OvertimeTier{rate, rateMinutes});
        totals.overtimeMinutes += rateMinutes;
        minutes.append(rateMinutes);
    }
    totals.hundredths.overtimeTotal = hundredthsOf(totals.overtimeMinutes);
    totals.hundredths.overtime = sharedHundredths(minutes, totals.hundredths.overtimeTotal);
    return extraPay;
}

SummaryLine line(const QString &label, int minutes, int hundredths)
{
    return SummaryLine{label, hoursText(minutes), hundredthsText(hundredths)};
}

} // namespace

MonthTotals monthTotals(int year, int month, const FiguresByMonday &weeks)
{
    MonthTotals totals;
    totals.first = QDate(year, month, 1);
    if (!totals.first.isValid())
        return totals;
    // The last day is the day before the next month's first: 31 in December, 28 or 29 in February.
    const QDate last = totals.first.addMonths(1).addDays(-1);
    addDays(totals, last, weeks);
    const int extraPay = addWeeksEnding(totals, last, weeks);
    // addDays must run before this line, since it fills totalMinutes. The header's January week
    // gives 54000 + 12000 (8h00 at 25 %) + 6000 (2h00 at 50 %) = 72000, so 720 minutes and 1200
    // hundredths.
    totals.paidExact = totals.totalMinutes * 100 + extraPay;
    // A minute is 100 of the exact value, a hundredth of an hour 60.
    totals.paidMinutes = (totals.paidExact + 50) / 100;
    totals.hundredths.paid = (totals.paidExact + 30) / 60;
    return totals;
}

QList<SummaryLine> monthDayLines(const MonthTotals &month)
{
    QList<SummaryLine> lines;
    for (int i = 0; i < month.days.size(); ++i) {
        const MonthDay &day = month.days[i];
        SummaryLine dayLine{dayName(day.date.dayOfWeek() - 1) + u' ' + dateText(day.date), {}, {}};
        if (day.typed) {
            dayLine.hours = hoursText(day.minutes);
            dayLine.hundredths = hundredthsText(month.hundredths.days[i]);
        }
        lines.append(dayLine);
    }
    return lines;
}

QList<SummaryLine> monthSummary(const MonthTotals &month)
{
    const MonthHundredths &hundredths = month.hundredths;
    QList<SummaryLine> lines{line(QStringLiteral("Total du mois"), month.totalMinutes, hundredths.total),
                             line(QStringLiteral("Heures supplémentaires du mois"), month.overtimeMinutes,
                                  hundredths.overtimeTotal)};
    // hundredths.overtime has one entry per rate, in month.overtime's order.
    for (int i = 0; i < month.overtime.size(); ++i) {
        const OvertimeTier &tier = month.overtime[i];
        lines.append(line(QStringLiteral("Heures supplémentaires à %1\u00a0%").arg(tier.rate), tier.minutes,
                          hundredths.overtime[i]));
    }
    lines.append(line(QStringLiteral("Heures à payer du mois"), month.paidMinutes, hundredths.paid));
    return lines;
}
