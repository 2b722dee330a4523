#pragma once

#include "weekrules.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <array>
#include <optional>

// The legal limits of working time, told and never enforced: each limit passed names the cells it
// concerns, so that the sheet can mark them and say the rule in their tooltip. Times are measured
// as really elapsed in the zone, as the day totals are.
//
// Example: Monday 7h00–12h00 and 13h00–19h00 is 11 hours worked: "Plus de 10 h de travail dans la
// journée" on the afternoon's two cells, the period that passes 10 hours.

enum class WorkLimit {
    DayHours,        // more than 10 h worked in a day
    WeekHours,       // more than 48 h in a week
    AverageHours,    // more than 44 h a week on average over 12 weeks
    DailyRest,       // less than 11 h between a day's last end and the next day's first start
    WorkWithoutPause, // more than 6 h worked without a pause of 20 minutes
    DaySpan,         // more than 13 h from a day's first start to its last end
};
constexpr int workLimitCount = 6;

constexpr int maxDayMinutes = 10 * 60;
constexpr int maxWeekMinutes = 48 * 60;
constexpr int maxAverageWeekMinutes = 44 * 60;
constexpr int averageWeeks = 12;
constexpr int minRestMinutes = 11 * 60;
constexpr int maxWorkWithoutPauseMinutes = 6 * 60;
constexpr int minPauseMinutes = 20;
constexpr int maxSpanMinutes = 13 * 60;

// The rule in a sentence, as the tooltip of a cell it concerns says it: "Plus de 10 h de travail
// dans la journée".
QString workLimitText(WorkLimit limit);

// Which limits are told; all of them by default.
struct WorkLimitSwitches
{
    std::array<bool, workLimitCount> on{true, true, true, true, true, true};

    bool isOn(WorkLimit limit) const { return on[std::size_t(limit)]; }
    friend bool operator==(const WorkLimitSwitches &, const WorkLimitSwitches &) = default;
};

struct CellPlace
{
    int day = 0; // 0 for Monday
    WeekCell cell = WeekCell::MorningStart;

    friend bool operator==(const CellPlace &, const CellPlace &) = default;
};

struct LimitBreach
{
    WorkLimit limit = WorkLimit::DayHours;
    QList<CellPlace> cells; // in the order of the days, each period's start before its end

    friend bool operator==(const LimitBreach &, const LimitBreach &) = default;
};

// What the limits need of the weeks before: the totals of the weeks before this one, the latest
// last (only the last eleven count, and a week not given counts nothing), and the instant the last
// day worked before Monday ended, in seconds since the epoch.
struct WorkHistory
{
    QList<int> earlierWeekMinutes;
    std::optional<qint64> lastEnd;
};

// The instant the last period of the week that counts ends, in seconds since the epoch: what the
// next week's rest is measured from.
std::optional<qint64> weekLastEnd(const WeekResult &week, const QDate &monday, const QTimeZone &zone);

// The limits the week passes, among those switched on, in the order of WorkLimit, then of the days.
// The typed pause has no clock time: it is taken in the longest time worked without a pause, as one
// pause in its middle when it lasts 20 minutes or more, else as time not worked there. For the
// hours of a day and of a week, it is deducted at the day's start, as the day's total deducts it.
QList<LimitBreach> workLimitBreaches(const WeekResult &week, const QDate &monday, const QTimeZone &zone,
                                     const WorkLimitSwitches &switches, const WorkHistory &history);

// The rules a cell's tooltip names, in the order of the breaches; empty when it passes none.
QStringList limitTexts(const QList<LimitBreach> &breaches, const CellPlace &place);
