#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <array>
#include <optional>

// The rules of the week sheet, as pure functions of a week of clock times as typed: the clock times
// read, rounded and turned into periods, the day totals with the pause deducted, the week's total
// against the reference, the overtime tiers and the hours to pay. Nothing here reads a file or a
// setting, nor keeps any state; the time zone that gives the clock times their real length is a
// parameter.
//
// Example: Monday 8h00–12h00 and 13h30–17h45 with a pause of 0h15 makes 8h00. A week of 45h00
// with a reference of 35h00 has 8h00 at 25 % and 2h00 at 50 %, so 35h00 + 10h00 + 3h00 = 48h00
// to pay. A night from 22h00 to 6h00 makes 7h00 when the clocks go forward during it.

// The five cells of a day, in the order the sheet shows them (and the Tab key reaches them).
enum class WeekCell { MorningStart, MorningEnd, AfternoonStart, AfternoonEnd, Pause };
constexpr int cellsPerDay = 5;
constexpr int daysPerWeek = 7;

// A day as typed: the texts of its five cells, kept exactly as the user left them.
using DayTimes = std::array<QString, cellsPerDay>;
// Monday first.
using WeekTimes = std::array<DayTimes, daysPerWeek>;

bool isEmpty(const WeekTimes &week);

enum class RoundingWay {
    Nearest,        // half up
    EmployeeFavour, // starts rounded down, ends rounded up
};

struct Rounding
{
    int step = 0; // minutes; 0: no rounding
    RoundingWay way = RoundingWay::Nearest;

    friend bool operator==(const Rounding &, const Rounding &) = default;
};

// The steps offered, in minutes.
constexpr std::array<int, 5> roundingSteps{5, 6, 10, 15, 30};

struct WeekRules
{
    int referenceMinutes = 35 * 60;
    int firstTierMinutes = 8 * 60; // the first hours past the reference
    int firstTierRate = 25;        // percent added to the first tier
    int secondTierRate = 50;       // percent added beyond it
    Rounding rounding;

    friend bool operator==(const WeekRules &, const WeekRules &) = default;
};

// The highest reference and tier width the rules take, and the highest rate (in percent).
constexpr int maxRuleMinutes = 168 * 60;
constexpr int maxRate = 300;
// No period is longer: a longer one is a time mistyped ("2h15" for "12h15").
constexpr int maxPeriodMinutes = 16 * 60;

// Why a cell counts nothing. A problem in a period's cell takes that period out of the day's total
// (a pause with a problem is not deducted); overlapping periods and a period too long take the
// whole day out.
enum class CellProblem {
    None,
    Unreadable,       // "Heure illisible"
    UnreadablePause,  // "Durée illisible"
    MissingEnd,       // "Heure de fin manquante", on the empty end
    MissingStart,     // "Heure de début manquante", on the empty start
    SameStartAndEnd,  // "Début et fin identiques", on both
    PauseTooLong,     // "Pause plus longue que la journée"
    Overlapping,      // "Périodes qui se chevauchent", on the four cells
    PeriodTooLong,    // "Période de plus de 16 h", on the end
    SkippedTime,      // "Heure inexistante (changement d'heure)"
};

// What is wrong and what to type instead, in a sentence: "Heure illisible : tapez par exemple 8h30,
// 08:30 ou 8.30".
QString problemText(CellProblem problem);

struct CellResult
{
    CellProblem problem = CellProblem::None;
    // A start or an end that counts: the clock time used after rounding, from the day's 0h00
    // (an end on the next day counts from the same 0h00, so 6h00 the next day is 1800).
    std::optional<int> used;
};

struct DayResult
{
    std::array<CellResult, cellsPerDay> cells;
    bool typed = false;   // some cell holds a text
    int minutes = 0;      // the day's total as really worked, pause deducted
};

// The hundredths of an hour shown beside the hours: each value rounded once, and shared out where
// values add up, so that every column adds up to its total (the days to the week's total; the
// reference and the tiers, or the total and the hours missing, to the other).
struct WeekHundredths
{
    std::array<int, daysPerWeek> days{};
    int total = 0;
    int reference = 0;
    int missing = 0;
    int firstTier = 0;
    int secondTier = 0;
    int paid = 0;
};

struct WeekResult
{
    std::array<DayResult, daysPerWeek> days;
    int totalMinutes = 0;
    int missingMinutes = 0;     // under the reference
    int firstTierMinutes = 0;
    int secondTierMinutes = 0;
    // The hours to pay exactly, in minutes times percent: 219375 for 36h15 worked against 35h00,
    // 35h00 + 1h15 at 125 %. The minutes and the hundredths are each rounded once from it.
    int paidExact = 0;
    int paidMinutes = 0;
    WeekHundredths hundredths;
};

// A clock time written with a separator "h", "H", ":" or ".": hours 0 to 23 on one or two digits,
// minutes on two ("8h30", "08:30", "8.30"), or "h" alone for a whole hour ("8h"); blanks around
// it are ignored. Digits alone ("830") are no time. With endOfDay, "24h00" is read too (1440).
std::optional<int> readClockTime(QStringView text, bool endOfDay);
// A duration written the same way, hours 0 to 99: "0h45", "1:30", "1h".
std::optional<int> readDuration(QStringView text);

// A clock time (or an end already past midnight) rounded to the step: to the nearest, half up, or
// in the employee's favour, a start down and an end up.
int roundClockTime(int minutes, const Rounding &rounding, bool start);

// A day on its date: the clock times are the zone's, a period's length the time really elapsed (a
// night when the clocks go back is an hour longer). A time that happens twice that night is the
// first; one that the clocks skip counts nothing.
DayResult computeDay(const DayTimes &day, const Rounding &rounding, const QDate &date, const QTimeZone &zone);
WeekResult computeWeek(const WeekTimes &week, const WeekRules &rules, const QDate &monday, const QTimeZone &zone);

// Hours in hundredths, rounded half up: 775 for 465 minutes, 817 for 490.
int hundredthsOf(int minutes);
// Hundredths for values in minutes that add up to total: each value's hundredths rounded down, then
// a hundredth more to the values with the largest remainders (the earlier first on a tie) until
// they reach total. Each stays within a hundredth of its exact value when total is the sum's
// hundredths.
QList<int> sharedHundredths(const QList<int> &minutes, int total);

// "7h45" for 465.
QString hoursText(int minutes);
// Hundredths as decimal hours with a comma: "7,75" for 775.
QString hundredthsText(int hundredths);
// A clock time used, brought back into its day: 1800 is "6h00", 1440 stays "24h00".
QString clockText(int minutes);
