#include "leavetime.h"

#include "dayclock.h"

#include <algorithm>

namespace {

constexpr int dayMinutes = 24 * 60;

// The period under way: its start typed and its end empty, with nothing typed after it.
std::optional<std::pair<WeekCell, WeekCell>> periodUnderWay(const DayTimes &times)
{
    const auto typed = [&times](WeekCell cell) { return !times[int(cell)].trimmed().isEmpty(); };
    if (typed(WeekCell::AfternoonStart) && !typed(WeekCell::AfternoonEnd))
        return std::pair(WeekCell::AfternoonStart, WeekCell::AfternoonEnd);
    if (typed(WeekCell::MorningStart) && !typed(WeekCell::MorningEnd) && !typed(WeekCell::AfternoonStart)
        && !typed(WeekCell::AfternoonEnd))
        return std::pair(WeekCell::MorningStart, WeekCell::MorningEnd);
    return std::nullopt;
}

// Every cell counts but the empty end and the pause, which is too long while the period is open.
bool othersCount(const DayResult &day, WeekCell openEnd)
{
    for (int c = 0; c < cellsPerDay; ++c) {
        const CellProblem problem = day.cells[c].problem;
        const bool expected = (c == int(openEnd) && problem == CellProblem::MissingEnd)
                              || (c == int(WeekCell::Pause) && problem == CellProblem::PauseTooLong);
        if (problem != CellProblem::None && !expected)
            return false;
    }
    return true;
}

// The earliest end typed after the start that counts the minutes remaining once both are rounded,
// within a day of it. Rounding and the clock never put a later end before an earlier one, so the
// ends that count enough follow each other. An end the clocks skip cannot be typed: the first one
// after the jump counts as much.
std::optional<int> earliestEnd(const DayClock &clock, int start, const Rounding &rounding, int remaining)
{
    const int usedStart = roundClockTime(start, rounding, true);
    const auto reaches = [&](int end) {
        return clock.elapsed(usedStart, roundClockTime(end, rounding, false)) >= remaining;
    };
    int low = start + 1;
    int high = start + dayMinutes - 1;
    if (!reaches(high))
        return std::nullopt;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (reaches(middle))
            high = middle;
        else
            low = middle + 1;
    }
    while (clock.at(low).skipped)
        ++low;
    return low;
}

} // namespace

int workingDays(const QDate &monday, HolidayCalendar holidays)
{
    int days = 0;
    for (int d = 0; d < 5; ++d) {
        if (!isPublicHoliday(monday.addDays(d), holidays))
            ++days;
    }
    return days;
}

std::optional<int> dayTarget(int referenceMinutes, int dailyTargetMinutes, const QDate &monday,
                             HolidayCalendar holidays)
{
    if (dailyTargetMinutes > 0)
        return dailyTargetMinutes;
    const int days = workingDays(monday, holidays);
    if (days == 0)
        return std::nullopt;
    return (referenceMinutes + days - 1) / days;
}

std::optional<int> leaveTime(const DayTimes &times, const DayResult &day, const QDate &date, const QTimeZone &zone,
                             const Rounding &rounding, int targetMinutes)
{
    const auto open = periodUnderWay(times);
    if (!open || !othersCount(day, open->second))
        return std::nullopt;
    const std::optional<int> start = readClockTime(times[int(open->first)], false);
    const QString &pauseText = times[int(WeekCell::Pause)];
    const std::optional<int> pause = pauseText.trimmed().isEmpty() ? 0 : readDuration(pauseText);
    const DayClock clock(date, zone);
    if (!start || !pause || clock.at(*start).skipped)
        return std::nullopt;
    int done = 0;
    for (const CountedPeriod &period : countedPeriods(day))
        done += clock.elapsed(period.start, period.end);
    const int remaining = targetMinutes + *pause - done;
    if (remaining <= 0)
        return *start;
    const std::optional<int> end = earliestEnd(clock, *start, rounding, remaining);
    if (!end)
        return std::nullopt;
    // The day as it will be with that end typed: it must count, and reach the target.
    DayTimes ended = times;
    ended[int(open->second)] = clockText(*end);
    const DayResult check = computeDay(ended, rounding, date, zone);
    const bool counts = std::all_of(check.cells.begin(), check.cells.end(),
                                    [](const CellResult &cell) { return cell.problem == CellProblem::None; });
    if (!counts || check.minutes < targetMinutes)
        return std::nullopt;
    return end;
}

QString leaveText(int minutes)
{
    return QStringLiteral("Départ possible à ") + clockText(minutes);
}

std::optional<QString> currentTimeText(const QTime &now, const Rounding &rounding, WeekCell cell)
{
    if (cell == WeekCell::Pause || !now.isValid())
        return std::nullopt;
    const bool start = cell == WeekCell::MorningStart || cell == WeekCell::AfternoonStart;
    const int minutes = now.hour() * 60 + now.minute();
    const int rounded = roundClockTime(minutes, rounding, start);
    return hoursText(start && rounded >= dayMinutes ? minutes : rounded);
}
