/*
 * Reads a day's typed cells into two periods, checks them, rounds their ends and measures their
 * real length through the day's clock in the zone, then deducts the pause. computeWeek runs
 * computeDay on each of the seven dates from the Monday, splits the time past the reference into
 * two tiers and derives the exact pay. The paid minutes and hundredths are each rounded once from
 * that exact pay. sharedHundredths makes the day and tier hundredths add up to their totals, and
 * the text helpers format minutes and hundredths.
 */
#include "weekrules.h"

#include "dayclock.h"
#include "rounding.h"
#include "separators.h"
#include "timetext.h"

#include <algorithm>

namespace {

// Minutes in a day, added to an end typed before its start to put it on the next day.
constexpr int day = 24 * 60;

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}


// Hours and minutes as written, before any limit: "8h30" gives 8 and 30, "8h" 8 and 0.
std::optional<std::pair<int, int>> hoursAndMinutes(QStringView text, int maxHourDigits)
{
    text = text.trimmed();
    qsizetype at = 0;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    // Fails with no leading digit, too many hour digits, nothing after them, or a next character
    // that is not a clock separator, so "830" is refused here.
    if (at == 0 || at > maxHourDigits || at == text.size() || !isClockSeparator(text[at]))
        return std::nullopt;
    const int hours = text.left(at).toInt();
    const QStringView minutes = text.mid(at + 1);
    // Only "h" or "H" may stand without minutes; "8:" and "8." fail the check below.
    if (minutes.isEmpty() && (text[at] == u'h' || text[at] == u'H'))
        return std::pair(hours, 0);
    // Minutes need exactly two digits with the first at most 5, so 00 to 59: "8h5" and "8h60" are
    // refused.
    if (minutes.size() != 2 || !isDigit(minutes[0]) || !isDigit(minutes[1]) || minutes[0] > u'5')
        return std::nullopt;
    return std::pair(hours, minutes.toInt());
}

// One period of a day, read into its two cells: the instants typed when it counts, and its length.
struct Period
{
    // The start and end instants in seconds from the clock, absent when the period counts nothing;
    // only used to detect an overlap.
    std::optional<std::pair<qint64, qint64>> typed;
    int minutes = 0; // really elapsed between the times used
};

// The start and the end of a period as typed, when both are there, readable and distinct; the
// cells' problems otherwise.
std::optional<std::pair<int, int>> readEnds(const QString &startText, const QString &endText, CellResult &start,
                                            CellResult &end)
{
    const bool hasStart = !startText.trimmed().isEmpty();
    const bool hasEnd = !endText.trimmed().isEmpty();
    // The end may be 24h00, the start may not.
    const std::optional<int> from = readClockTime(startText, false);
    const std::optional<int> to = readClockTime(endText, true);
    if (hasStart && !from)
        start.problem = CellProblem::Unreadable;
    if (hasEnd && !to)
        end.problem = CellProblem::Unreadable;
    // An unreadable cell, or two blank cells, stop here: a blank period has no problem, and no
    // missing-time problem is added beside an unreadable one.
    if (start.problem != CellProblem::None || end.problem != CellProblem::None || (!hasStart && !hasEnd))
        return std::nullopt;
    // From here at least one cell is typed and every typed one is readable, so an absent value
    // means a blank cell.
    if (!to) {
        end.problem = CellProblem::MissingEnd;
        return std::nullopt;
    }
    if (!from) {
        start.problem = CellProblem::MissingStart;
        return std::nullopt;
    }
    if (*from == *to) {
        start.problem = end.problem = CellProblem::SameStartAndEnd;
        return std::nullopt;
    }
    return std::pair(*from, *to);
}

Period readPeriod(const QString &startText, const QString &endText, const Rounding &rounding, const DayClock &clock,
                  CellResult &start, CellResult &end)
{
    const auto ends = readEnds(startText, endText, start, end);
    if (!ends)
        return {};
    const auto [from, to] = *ends;
    // An end before its start is on the next day: the night counts on the day it starts.
    const int unwrappedEnd = to < from ? to + day : to;
    // For 22h00 to 6h00, to 360 is below from 1320, so the end becomes 1800, counted from the
    // start day's 0h00.
    const Instant typedStart = clock.at(from);
    const Instant typedEnd = clock.at(unwrappedEnd);
    // Both ends are flagged before the period is dropped, so each skipped time shows on its own
    // cell.
    if (typedStart.skipped)
        start.problem = CellProblem::SkippedTime;
    if (typedEnd.skipped)
        end.problem = CellProblem::SkippedTime;
    if (typedStart.skipped || typedEnd.skipped)
        return {};
    // Rounding works on the minute counts after the skip check; the instants kept for overlap stay
    // those typed.
    const int usedStart = roundClockTime(from, rounding, true);
    const int usedEnd = roundClockTime(unwrappedEnd, rounding, false);
    // elapsed measures real time between the rounded ends, so across a change of hour it differs
    // from their plain difference.
    const int minutes = clock.elapsed(usedStart, usedEnd);
    // The limit applies to the rounded length; exactly 16h00 still counts.
    if (minutes > maxPeriodMinutes) {
        end.problem = CellProblem::PeriodTooLong;
        return {};
    }
    // used is set only on a period that counts.
    start.used = usedStart;
    end.used = usedEnd;
    return {std::pair(typedStart.seconds, typedEnd.seconds), minutes};
}

bool overlap(const Period &one, const Period &other)
{
    // Strict comparisons: a period ending at the instant the other starts does not overlap, and a
    // period without instants never overlaps.
    return one.typed && other.typed && one.typed->first < other.typed->second
           && other.typed->first < one.typed->second;
}

bool takesTheDayOut(const CellResult &cell)
{
    // Only these two problems take the whole day out; any other takes out its own period alone.
    return cell.problem == CellProblem::Overlapping || cell.problem == CellProblem::PeriodTooLong;
}

} // namespace

bool isEmpty(const WeekTimes &week)
{
    // A cell holding only blanks counts as empty.
    return std::all_of(week.begin(), week.end(), [](const DayTimes &day) {
        return std::all_of(day.begin(), day.end(), [](const QString &cell) { return cell.trimmed().isEmpty(); });
    });
}

QString problemText(CellProblem problem)
{
    switch (problem) {
    case CellProblem::None: break;
    case CellProblem::Unreadable: return QStringLiteral("Heure illisible : tapez par exemple 8h30, 08:30 ou 8.30");
    case CellProblem::UnreadablePause:
        return QStringLiteral("Durée illisible : tapez la pause par exemple 0h45, 0:45 ou 0.45");
    case CellProblem::MissingEnd:
        return QStringLiteral("Heure de fin manquante : tapez la fin de la période, ou effacez son début");
    case CellProblem::MissingStart:
        return QStringLiteral("Heure de début manquante : tapez le début de la période, ou effacez sa fin");
    case CellProblem::SameStartAndEnd:
        return QStringLiteral("Début et fin identiques : corrigez l'une des deux heures, ou effacez les deux");
    case CellProblem::PauseTooLong:
        return QStringLiteral("Pause plus longue que la journée : tapez une pause plus courte que les heures "
                              "travaillées");
    case CellProblem::Overlapping:
        return QStringLiteral("Périodes qui se chevauchent : corrigez les heures pour qu'une période finisse "
                              "avant que l'autre commence ; la journée ne compte pas d'ici là");
    case CellProblem::PeriodTooLong:
        return QStringLiteral("Période de plus de 16 h : vérifiez la fin (une fin avant le début finit le "
                              "lendemain, 2h15 pour 14h15 par exemple) ; la journée ne compte pas d'ici là");
    case CellProblem::SkippedTime:
        return QStringLiteral("Heure inexistante (changement d'heure) : cette nuit-là les horloges avancent, "
                              "tapez l'heure qu'elles marquaient après le changement");
    }
    // None gives an empty text.
    return {};
}

std::optional<int> readClockTime(QStringView text, bool endOfDay)
{
    const auto time = hoursAndMinutes(text, 2);
    if (!time)
        return std::nullopt;
    const auto [hours, minutes] = *time;
    // 24h00 is read only as an end, giving 1440; 24h30 and any higher hour are refused.
    if (hours < 24 || (endOfDay && hours == 24 && minutes == 0))
        return hours * 60 + minutes;
    return std::nullopt;
}

std::optional<int> readDuration(QStringView text)
{
    // Two hour digits bound a duration to 99h59, with no other limit.
    const auto time = hoursAndMinutes(text, 2);
    if (!time)
        return std::nullopt;
    return time->first * 60 + time->second;
}

int roundClockTime(int minutes, const Rounding &rounding, bool start)
{
    // A step of 0 or less leaves the time as typed.
    if (rounding.step <= 0)
        return minutes;
    // The same rounding as "Arrondir" on the display: in the employee's favour, a start goes down
    // and an end up.
    const RoundTowards towards = rounding.way == RoundingWay::Nearest ? RoundTowards::Nearest
                                 : start                              ? RoundTowards::Down
                                                                      : RoundTowards::Up;
    return int(roundToStep(minutes, rounding.step, towards));
}

DayResult computeDay(const DayTimes &times, const Rounding &rounding, const QDate &date, const QTimeZone &zone)
{
    DayResult result;
    // typed notes text in any of the five cells, pause included, even when the day counts nothing.
    result.typed = std::any_of(times.begin(), times.end(), [](const QString &t) { return !t.trimmed().isEmpty(); });
    auto &cells = result.cells;
    const auto cell = [&cells](WeekCell which) -> CellResult & { return cells[int(which)]; };
    const auto text = [&times](WeekCell which) -> const QString & { return times[int(which)]; };
    // One clock for this date in the zone serves both periods, so both measure against the same
    // day.
    const DayClock clock(date, zone);
    const Period morning = readPeriod(text(WeekCell::MorningStart), text(WeekCell::MorningEnd), rounding, clock,
                                      cell(WeekCell::MorningStart), cell(WeekCell::MorningEnd));
    const Period afternoon = readPeriod(text(WeekCell::AfternoonStart), text(WeekCell::AfternoonEnd), rounding, clock,
                                        cell(WeekCell::AfternoonStart), cell(WeekCell::AfternoonEnd));
    // Both periods must have counted to overlap; all four time cells are then marked.
    if (overlap(morning, afternoon)) {
        for (const WeekCell which : {WeekCell::MorningStart, WeekCell::MorningEnd, WeekCell::AfternoonStart,
                                     WeekCell::AfternoonEnd})
            cell(which).problem = CellProblem::Overlapping;
    }
    // An impossible day counts nothing until it is mended: no time of it is used.
    const bool counts = std::none_of(cells.begin(), cells.end(), takesTheDayOut);
    // Clearing used keeps a valid period's rounded times from showing as counted on a day taken
    // out.
    if (!counts) {
        for (CellResult &each : cells)
            each.used.reset();
    }
    const int worked = counts ? morning.minutes + afternoon.minutes : 0;
    result.minutes = worked;
    const QString &pauseText = text(WeekCell::Pause);
    // A blank pause leaves the worked total unchanged.
    if (pauseText.trimmed().isEmpty())
        return result;
    const std::optional<int> pause = readDuration(pauseText);
    CellResult &pauseCell = cell(WeekCell::Pause);
    // An unreadable pause is flagged even on a day taken out, and deducts nothing.
    if (!pause)
        pauseCell.problem = CellProblem::UnreadablePause;
    else if (!counts)
        return result; // nothing to deduct it from until the day is mended
    else if (*pause > worked)
        pauseCell.problem = CellProblem::PauseTooLong;
    else
        result.minutes = worked - *pause;
    return result;
}

WeekResult computeWeek(const WeekTimes &week, const WeekRules &rules, const QDate &monday, const QTimeZone &zone)
{
    WeekResult result;
    // The day totals, Monday first, that share the week's hundredths below.
    QList<int> dayMinutes;
    for (int d = 0; d < daysPerWeek; ++d) {
        result.days[d] = computeDay(week[d], rules.rounding, monday.addDays(d), zone);
        result.totalMinutes += result.days[d].minutes;
        dayMinutes.append(result.days[d].minutes);
    }
    // With a 35h00 reference and an 8h00 first tier, 45h00 gives over 600, a first tier of 480 and
    // a second of 120.
    const int over = result.totalMinutes - rules.referenceMinutes;
    if (over < 0) {
        result.missingMinutes = -over;
        // Under the reference everything worked is paid at 100 % and both tiers stay at 0.
        result.paidExact = result.totalMinutes * 100;
    } else {
        result.firstTierMinutes = std::min(over, rules.firstTierMinutes);
        result.secondTierMinutes = over - result.firstTierMinutes;
        // For 36h15 worked: 2100 × 100 + 75 × 125 = 219375.
        result.paidExact = rules.referenceMinutes * 100 + result.firstTierMinutes * (100 + rules.firstTierRate)
                           + result.secondTierMinutes * (100 + rules.secondTierRate);
    }
    // Each rounded once, half up, from the exact value: a minute is 100 of it, a hundredth of an hour 60.
    result.paidMinutes = (result.paidExact + 50) / 100;
    WeekHundredths &hundredths = result.hundredths;
    // One hundredth of an hour is 60 in this unit, and adding 30 rounds half up: 219375 gives
    // 3656.
    hundredths.paid = (result.paidExact + 30) / 60;
    hundredths.total = hundredthsOf(result.totalMinutes);
    // The days share the total's hundredths so that their column adds up to it exactly.
    const QList<int> days = sharedHundredths(dayMinutes, hundredths.total);
    std::copy(days.begin(), days.end(), hundredths.days.begin());
    hundredths.reference = hundredthsOf(rules.referenceMinutes);
    if (result.missingMinutes > 0) {
        // The difference of the two rounded values, so total plus missing equals reference
        // exactly.
        hundredths.missing = hundredths.reference - hundredths.total;
    } else {
        // The tiers share what the total has above the reference, so reference plus tiers equals
        // total exactly.
        const QList<int> tiers = sharedHundredths({result.firstTierMinutes, result.secondTierMinutes},
                                                  hundredths.total - hundredths.reference);
        hundredths.firstTier = tiers[0];
        hundredths.secondTier = tiers[1];
    }
    return result;
}

int hundredthsOf(int minutes)
{
    // Adding 30, half of 60, before the division rounds half up: 1 minute gives 130 / 60 = 2, its
    // exact 1.67 rounded up.
    return (minutes * 100 + 30) / 60;
}

QList<int> sharedHundredths(const QList<int> &minutes, int total)
{
    QList<int> shared;
    QList<int> order;
    int given = 0;
    for (int i = 0; i < minutes.size(); ++i) {
        // Each value's hundredths rounded down; given keeps their sum.
        shared.append(minutes[i] * 100 / 60);
        given += shared.last();
        order.append(i);
    }
    // What rounding down dropped, out of 60.
    const auto remainder = [&minutes](int i) { return minutes[i] * 100 % 60; };
    // stable_sort keeps the earlier value first among equal remainders.
    std::stable_sort(order.begin(), order.end(), [&remainder](int a, int b) { return remainder(a) > remainder(b); });
    // Clamping never takes a hundredth away when total is below the sum, and gives at most one
    // more to each value. For 465 and 490 minutes with total 1592: 775 and 816 sum to 1591, and
    // the one left goes to 490, whose remainder 40 beats 0, giving 817.
    const int more = std::clamp(total - given, 0, int(order.size()));
    for (int k = 0; k < more; ++k)
        ++shared[order[k]];
    return shared;
}

QString hoursText(int minutes)
{
    return minutesToTimeText(minutes);
}

QString hundredthsText(int hundredths)
{
    // The remainder is padded to two digits, so 705 gives "7,05".
    return QStringLiteral("%1,%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString clockText(int minutes)
{
    return hoursText(minutes > day ? minutes - day : minutes);
}
