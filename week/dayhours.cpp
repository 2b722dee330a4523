/*
 * Cuts each counted period of a day at midnights and at the night's edges, so that each piece lies
 * on one date and is wholly in or out of the night. Each piece's really elapsed minutes go to
 * every kind it belongs to. The week adds up its days, rounds each kind's total once to hundredths
 * and prices it at its rate, in minutes times percent.
 */
#include "dayhours.h"

#include "dayclock.h"

#include <algorithm>

namespace {

constexpr int day = 24 * 60;

bool inNight(int minuteOfDay, const NightWindow &night)
{
    if (night.start < night.end)
        return minuteOfDay >= night.start && minuteOfDay < night.end;
    if (night.start > night.end)
        return minuteOfDay >= night.start || minuteOfDay < night.end;
    return false;
}

// Where a period is cut so that each piece lies on one date and wholly in or out of the night: the
// midnights and the night's edges of the day and of the two after it (a period starts by 24h00 and
// lasts at most 16 hours, plus its rounding).
std::array<int, 9> cuts(const NightWindow &night)
{
    // With the default 21h00–6h00 the cuts are 0, 360, 1260, 1440, 1800, 2700, 2880, 3240 and
    // 4140. Sorting keeps them ascending for any window, which upper_bound needs.
    std::array<int, 9> at{};
    for (int d = 0; d < 3; ++d) {
        at[3 * d] = d * day;
        at[3 * d + 1] = d * day + night.start;
        at[3 * d + 2] = d * day + night.end;
    }
    std::sort(at.begin(), at.end());
    return at;
}

} // namespace

// The rounding is half up for an exact value of 0 or more: 12000 (8h00 at 25 %) gives 120 minutes
// and 200 hundredths.
ExactHours exactHours(int exact)
{
    // A minute is 100 of it, a hundredth of an hour 60.
    return ExactHours{exact, (exact + 50) / 100, (exact + 30) / 60};
}

KindMinutes dayKindMinutes(const DayResult &result, const QDate &date, const QTimeZone &zone, const NightWindow &night,
                           HolidayCalendar holidays)
{
    KindMinutes kinds;
    const auto add = [&kinds](HourKind kind, int minutes) { kinds.minutes[std::size_t(kind)] += minutes; };
    const DayClock clock(date, zone);
    const std::array<int, 9> edges = cuts(night);
    for (const CountedPeriod &period : countedPeriods(result)) {
        for (int from = period.start; from < period.end;) {
            // upper_bound takes the first cut strictly after from, so no cut lies inside a piece,
            // and the piece's start alone tells its date and whether it is night. With a night of
            // 21h00–6h00, the period 22h00–30h00 splits into 1320–1440 and 1440–1800: 2h00 on the
            // date and 6h00 on the next.
            const auto next = std::upper_bound(edges.begin(), edges.end(), from);
            const int to = next == edges.end() ? period.end : std::min(*next, period.end);
            // The minutes come from the clock, not from the difference of clock times, so a piece
            // across a change of the clocks counts what really elapsed.
            const int minutes = clock.elapsed(from, to);
            const QDate on = date.addDays(from / day);
            if (inNight(from % day, night))
                add(HourKind::Night, minutes);
            if (on.dayOfWeek() == Qt::Sunday)
                add(HourKind::Sunday, minutes);
            if (isPublicHoliday(on, holidays))
                add(HourKind::Holiday, minutes);
            from = to;
        }
    }
    // A day of 22h00–6h00 with a 1h00 pause totals 7h00, so its 8h00 of night are cut to 7h00.
    for (int &minutes : kinds.minutes)
        minutes = std::min(minutes, result.minutes);
    return kinds;
}

WeekKinds weekKinds(const WeekResult &week, const QDate &monday, const QTimeZone &zone, const NightWindow &night,
                    HolidayCalendar holidays, const PremiumRates &rates)
{
    WeekKinds kinds;
    for (int d = 0; d < daysPerWeek; ++d) {
        kinds.days[d] = dayKindMinutes(week.days[d], monday.addDays(d), zone, night, holidays);
        for (int k = 0; k < hourKindCount; ++k)
            kinds.total.minutes[k] += kinds.days[d].minutes[k];
    }
    for (int k = 0; k < hourKindCount; ++k) {
        kinds.hundredths.minutes[k] = hundredthsOf(kinds.total.minutes[k]);
        kinds.premiums[k] = exactHours(kinds.total.minutes[k] * rates.percent[k]);
        kinds.premiumsExact += kinds.premiums[k].exact;
    }
    return kinds;
}

QString kindLabel(HourKind kind)
{
    switch (kind) {
    case HourKind::Night: return QStringLiteral("Heures de nuit");
    case HourKind::Sunday: return QStringLiteral("Heures du dimanche");
    case HourKind::Holiday: return QStringLiteral("Heures des jours fériés");
    }
    return {};
}

QString premiumLabel(HourKind kind, int rate)
{
    const QString percent = QStringLiteral(" à %1\u00a0%").arg(rate);
    switch (kind) {
    case HourKind::Night: return QStringLiteral("Majoration de nuit") + percent;
    case HourKind::Sunday: return QStringLiteral("Majoration du dimanche") + percent;
    case HourKind::Holiday: return QStringLiteral("Majoration des jours fériés") + percent;
    }
    return {};
}
