#include "weekrules.h"

#include "rounding.h"
#include "separators.h"
#include "timetext.h"

#include <algorithm>

namespace {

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
    if (at == 0 || at > maxHourDigits || at == text.size() || !isClockSeparator(text[at]))
        return std::nullopt;
    const int hours = text.left(at).toInt();
    const QStringView minutes = text.mid(at + 1);
    if (minutes.isEmpty() && (text[at] == u'h' || text[at] == u'H'))
        return std::pair(hours, 0);
    if (minutes.size() != 2 || !isDigit(minutes[0]) || !isDigit(minutes[1]) || minutes[0] > u'5')
        return std::nullopt;
    return std::pair(hours, minutes.toInt());
}

// One period of a day: its two cells' problems and the rounded times it uses.
int computePeriod(const QString &startText, const QString &endText, const Rounding &rounding, CellResult &start,
                  CellResult &end)
{
    const bool hasStart = !startText.trimmed().isEmpty();
    const bool hasEnd = !endText.trimmed().isEmpty();
    const std::optional<int> from = hasStart ? readClockTime(startText, false) : std::nullopt;
    const std::optional<int> to = hasEnd ? readClockTime(endText, true) : std::nullopt;
    if (hasStart && !from)
        start.problem = CellProblem::Unreadable;
    if (hasEnd && !to)
        end.problem = CellProblem::Unreadable;
    if (start.problem != CellProblem::None || end.problem != CellProblem::None || (!hasStart && !hasEnd))
        return 0;
    if (!hasEnd) {
        end.problem = CellProblem::MissingEnd;
        return 0;
    }
    if (!hasStart) {
        start.problem = CellProblem::MissingStart;
        return 0;
    }
    if (*from == *to) {
        start.problem = end.problem = CellProblem::SameStartAndEnd;
        return 0;
    }
    // An end before its start is on the next day: the night counts on the day it starts.
    const int unwrappedEnd = *to < *from ? *to + day : *to;
    start.used = roundClockTime(*from, rounding, true);
    end.used = roundClockTime(unwrappedEnd, rounding, false);
    // Rounding keeps the order of two times, so the period never goes below zero.
    return *end.used - *start.used;
}

} // namespace

bool isEmpty(const WeekTimes &week)
{
    return std::all_of(week.begin(), week.end(), [](const DayTimes &day) {
        return std::all_of(day.begin(), day.end(), [](const QString &cell) { return cell.trimmed().isEmpty(); });
    });
}

QString problemText(CellProblem problem)
{
    switch (problem) {
    case CellProblem::None: break;
    case CellProblem::Unreadable: return QStringLiteral("Heure illisible");
    case CellProblem::MissingEnd: return QStringLiteral("Heure de fin manquante");
    case CellProblem::MissingStart: return QStringLiteral("Heure de début manquante");
    case CellProblem::SameStartAndEnd: return QStringLiteral("Début et fin identiques");
    case CellProblem::PauseTooLong: return QStringLiteral("Pause plus longue que la journée");
    }
    return {};
}

std::optional<int> readClockTime(QStringView text, bool endOfDay)
{
    const auto time = hoursAndMinutes(text, 2);
    if (!time)
        return std::nullopt;
    const auto [hours, minutes] = *time;
    if (hours < 24 || (endOfDay && hours == 24 && minutes == 0))
        return hours * 60 + minutes;
    return std::nullopt;
}

std::optional<int> readDuration(QStringView text)
{
    const auto time = hoursAndMinutes(text, 2);
    if (!time)
        return std::nullopt;
    return time->first * 60 + time->second;
}

int roundClockTime(int minutes, const Rounding &rounding, bool start)
{
    if (rounding.step <= 0)
        return minutes;
    // The same rounding as "Arrondir" on the display: in the employee's favour, a start goes down
    // and an end up.
    const RoundTowards towards = rounding.way == RoundingWay::Nearest ? RoundTowards::Nearest
                                 : start                              ? RoundTowards::Down
                                                                      : RoundTowards::Up;
    return int(roundToStep(minutes, rounding.step, towards));
}

DayResult computeDay(const DayTimes &times, const Rounding &rounding)
{
    DayResult result;
    result.typed = std::any_of(times.begin(), times.end(), [](const QString &t) { return !t.trimmed().isEmpty(); });
    auto &cells = result.cells;
    const auto cell = [&cells](WeekCell which) -> CellResult & { return cells[int(which)]; };
    const auto text = [&times](WeekCell which) -> const QString & { return times[int(which)]; };
    const int worked = computePeriod(text(WeekCell::MorningStart), text(WeekCell::MorningEnd), rounding,
                                     cell(WeekCell::MorningStart), cell(WeekCell::MorningEnd))
                       + computePeriod(text(WeekCell::AfternoonStart), text(WeekCell::AfternoonEnd), rounding,
                                       cell(WeekCell::AfternoonStart), cell(WeekCell::AfternoonEnd));
    result.minutes = worked;
    const QString &pauseText = text(WeekCell::Pause);
    if (pauseText.trimmed().isEmpty())
        return result;
    const std::optional<int> pause = readDuration(pauseText);
    CellResult &pauseCell = cell(WeekCell::Pause);
    if (!pause)
        pauseCell.problem = CellProblem::Unreadable;
    else if (*pause > worked)
        pauseCell.problem = CellProblem::PauseTooLong;
    else
        result.minutes = worked - *pause;
    return result;
}

WeekResult computeWeek(const WeekTimes &week, const WeekRules &rules)
{
    WeekResult result;
    for (int d = 0; d < daysPerWeek; ++d) {
        result.days[d] = computeDay(week[d], rules.rounding);
        result.totalMinutes += result.days[d].minutes;
    }
    const int over = result.totalMinutes - rules.referenceMinutes;
    if (over < 0) {
        result.missingMinutes = -over;
        result.paidMinutes = result.totalMinutes;
        return result;
    }
    result.firstTierMinutes = std::min(over, rules.firstTierMinutes);
    result.secondTierMinutes = over - result.firstTierMinutes;
    // Whole numbers throughout: minutes times percent, rounded half up to the minute once.
    const int weighted = result.firstTierMinutes * (100 + rules.firstTierRate)
                         + result.secondTierMinutes * (100 + rules.secondTierRate);
    result.paidMinutes = rules.referenceMinutes + (weighted + 50) / 100;
    return result;
}

QString hoursText(int minutes)
{
    return minutesToTimeText(minutes);
}

QString hundredthsText(int minutes)
{
    const int hundredths = (minutes * 100 + 30) / 60;
    return QStringLiteral("%1,%2").arg(hundredths / 100).arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

QString clockText(int minutes)
{
    return hoursText(minutes > day ? minutes - day : minutes);
}
