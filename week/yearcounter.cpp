/*
 * Sums the weeks' figures and the rest taken up to a date into the year's counters, then lays them
 * out as summary lines. yearCounter walks the weeks by Monday and places each in the year of its
 * Sunday. Weeks of earlier years only feed a per-year overtime, which together with the rest taken
 * in those years becomes the carried balance. The rest earned is kept exact, in minutes times
 * percent, and rounded separately to minutes and to hundredths. shareHundredths builds the balance
 * and the counter from rounded parts, and yearSummary only formats what yearCounter stored.
 */
#include "yearcounter.h"

#include <algorithm>
#include <map>

namespace {

// The Sundays from 1 January of the date's year to the date: the weeks that end in the year by then.
int sundaysTo(const QDate &date)
{
    const QDate newYear(date.year(), 1, 1);
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so a year starting on a Sunday has its
    // first Sunday on 1 January.
    const QDate firstSunday = newYear.addDays(7 - newYear.dayOfWeek());
    // When 1 January is a Thursday, the first Sunday is three days later. 31 December is 361 days
    // after it, which is 51 full weeks plus that first Sunday, giving 52.
    return date < firstSunday ? 0 : int(firstSunday.daysTo(date) / 7) + 1;
}

// What a year before the counted one leaves: its overtime and the rest taken in it.
struct EarlierYear
{
    int overtime = 0;
    int restTaken = 0;
};

int restEarnedExact(int overtime, const YearRules &rules)
{
    // Minutes times percent, not divided yet, so that rounding happens once later: 600 minutes
    // past the quota at 50 % is 30000.
    return std::max(0, overtime - rules.overtimeQuotaMinutes) * restRate(rules.companySize);
}

// A value in minutes times percent rounded once, half up, to the minute or to the hundredth of an hour.
int exactToMinutes(int exact)
{
    // 30000 gives 300 minutes; the value is never negative, so adding 50 rounds half up.
    return (exact + 50) / 100;
}

int exactToHundredths(int exact)
{
    // Rest minutes × 100 / 60 equals overtime × percent / 60, so dividing by 60 gives hundredths
    // of an hour: 30000 gives 500, which is 5.00 hours.
    return (exact + 30) / 60;
}

// Half away from zero, so that a balance and its opposite show the same digits.
int signedHundredths(int minutes)
{
    return minutes < 0 ? -hundredthsOf(-minutes) : hundredthsOf(minutes);
}

QString signedHundredthsText(int hundredths)
{
    return hundredths < 0 ? u'-' + hundredthsText(-hundredths) : hundredthsText(hundredths);
}

QuotaLevel quotaLevel(int overtime, int quota)
{
    if (overtime > quota)
        return QuotaLevel::Beyond;
    // 90 % is compared in 64 bits without division: with a quota of 13200 minutes, Near starts at
    // 11880. A quota of zero makes any overtime Beyond.
    if (overtime > 0 && qint64(overtime) * 10 >= qint64(quota) * 9)
        return QuotaLevel::Near;
    return QuotaLevel::Under;
}

void shareHundredths(YearCounter &year, const YearRules &rules)
{
    YearHundredths &hundredths = year.hundredths;
    hundredths.overtime = hundredthsOf(year.overtimeMinutes);
    hundredths.quota = hundredthsOf(rules.overtimeQuotaMinutes);
    hundredths.restEarned = exactToHundredths(year.restEarnedExact);
    hundredths.restCarried = signedHundredths(year.restCarriedMinutes);
    hundredths.restTaken = hundredthsOf(year.restTakenMinutes);
    // Made from the rounded values rather than rounded itself, so that the shown lines add up.
    hundredths.restBalance = hundredths.restCarried + hundredths.restEarned - hundredths.restTaken;
    hundredths.worked = hundredthsOf(year.workedMinutes);
    hundredths.reference = hundredthsOf(year.referenceMinutes);
    hundredths.counter = hundredths.worked - hundredths.reference;
}

SummaryLine line(const QString &label, int minutes, int hundredths)
{
    return SummaryLine{label, hoursText(minutes), signedHundredthsText(hundredths)};
}

} // namespace

int restRate(CompanySize size)
{
    return size == CompanySize::AtMostTwenty ? 50 : 100;
}

int annualReferenceDue(const QDate &until, int annualReferenceMinutes)
{
    const int weeks = sundaysTo(QDate(until.year(), 12, 31));
    // The 64-bit product is taken before dividing down. On the year's last Sunday the due share
    // equals the whole reference.
    return int(qint64(annualReferenceMinutes) * sundaysTo(until) / weeks);
}

YearCounter yearCounter(const QDate &until, const FiguresByMonday &weeks, const RestTaken &rest,
                        const YearRules &rules)
{
    YearCounter year;
    year.until = until;
    // An invalid date leaves every counter at zero.
    if (!until.isValid())
        return year;
    std::map<int, EarlierYear> earlier;
    // By Monday is by Sunday: the weeks come in the order they end.
    for (auto week = weeks.cbegin(); week != weeks.cend(); ++week) {
        const QDate sunday = week.key().addDays(daysPerWeek - 1);
        // Weeks come in order, so the first one ending after until ends the walk.
        if (sunday > until)
            break;
        // A week ending in an earlier year only adds to that year's overtime; its hours worked are
        // not counted.
        if (sunday.year() < until.year()) {
            earlier[sunday.year()].overtime += overtimeMinutes(*week);
            continue;
        }
        year.overtimeMinutes += overtimeMinutes(*week);
        year.workedMinutes += week->totalMinutes;
    }
    // Rest taken after until is ignored; rest taken in an earlier year settles that year's
    // balance.
    for (auto taken = rest.cbegin(); taken != rest.cend() && taken.key() <= until; ++taken) {
        if (taken.key().year() < until.year())
            earlier[taken.key().year()].restTaken += *taken;
        else
            year.restTakenMinutes += *taken;
    }
    // Each earlier year's earned rest is rounded to minutes on its own, under the given rules,
    // before that year's rest taken is subtracted; every earlier year adds to the carried balance.
    for (const auto &each : earlier)
        year.restCarriedMinutes +=
            exactToMinutes(restEarnedExact(each.second.overtime, rules)) - each.second.restTaken;
    year.level = quotaLevel(year.overtimeMinutes, rules.overtimeQuotaMinutes);
    year.beyondQuotaMinutes = std::max(0, year.overtimeMinutes - rules.overtimeQuotaMinutes);
    year.restEarnedExact = restEarnedExact(year.overtimeMinutes, rules);
    year.restEarnedMinutes = exactToMinutes(year.restEarnedExact);
    year.restBalanceMinutes = year.restCarriedMinutes + year.restEarnedMinutes - year.restTakenMinutes;
    year.referenceMinutes = annualReferenceDue(until, rules.annualReferenceMinutes);
    year.counterMinutes = year.workedMinutes - year.referenceMinutes;
    shareHundredths(year, rules);
    return year;
}

QList<SummaryLine> yearSummary(const YearCounter &year, const YearRules &rules)
{
    const YearHundredths &hundredths = year.hundredths;
    QList<SummaryLine> lines{
        line(QStringLiteral("Contingent utilisé"), year.overtimeMinutes, hundredths.overtime),
        line(QStringLiteral("Contingent annuel"), rules.overtimeQuotaMinutes, hundredths.quota),
        line(QStringLiteral("Repos compensateur acquis"), year.restEarnedMinutes, hundredths.restEarned),
        line(QStringLiteral("Repos reporté"), year.restCarriedMinutes, hundredths.restCarried),
        line(QStringLiteral("Repos pris"), year.restTakenMinutes, hundredths.restTaken),
        line(QStringLiteral("Solde de repos"), year.restBalanceMinutes, hundredths.restBalance)};
    // The figures are computed either way; only their three lines depend on annualisation.
    if (rules.annualisation) {
        lines.append(line(QStringLiteral("Heures depuis le 1er janvier"), year.workedMinutes, hundredths.worked));
        lines.append(
            line(QStringLiteral("Référence depuis le 1er janvier"), year.referenceMinutes, hundredths.reference));
        lines.append(line(QStringLiteral("Compteur d'heures"), year.counterMinutes, hundredths.counter));
    }
    return lines;
}
