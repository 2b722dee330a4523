#pragma once

#include "holidays.h"
#include "weekrules.h"

#include <QDate>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>

// When the day's target is reached: the end of the period under way that makes the day's total
// reach it, from the clock times and the pause typed, as the day's total counts them (rounded by
// the week's rules, the time really elapsed in the zone). And the current time as a cell takes it.
//
// Example: a target of 7h00, 8h00–12h15 and 13h00 typed with a pause of 0h15: 13h00 + 2h45 + 0h15,
// "Départ possible à 16h00".

// The days a week's reference is shared over: Monday to Friday, less the public holidays.
int workingDays(const QDate &monday, HolidayCalendar holidays);

// A day's target: the daily target when one is set (above 0), else the reference shared over the
// working days, rounded up to the minute; nothing in a week without a working day.
std::optional<int> dayTarget(int referenceMinutes, int dailyTargetMinutes, const QDate &monday,
                             HolidayCalendar holidays);

// The earliest end, in minutes from the day's 0h00 (past 1440 on the next day), of the period under
// way (a start typed with its end empty: the afternoon's, or the morning's when nothing follows it)
// that brings the day's total to the target once rounded. Nothing when no period is under way, when
// another cell has a problem, or when the day would not count with that end (the period overlapping
// another, or longer than a period may be). The target reached already gives the period's start.
std::optional<int> leaveTime(const DayTimes &times, const DayResult &day, const QDate &date, const QTimeZone &zone,
                             const Rounding &rounding, int targetMinutes);

// "Départ possible à 17h12".
QString leaveText(int minutes);

// The current time as the cell takes it, rounded by the week's rules as a start or an end: "8h15".
// A start that would round to 24h00 stays as the clock says, since no day starts at 24h00. Nothing
// for the pause, which is no clock time.
std::optional<QString> currentTimeText(const QTime &now, const Rounding &rounding, WeekCell cell);
