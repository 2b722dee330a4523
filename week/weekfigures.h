#pragma once

#include "weekrules.h"

#include <QDate>
#include <QMap>
#include <QTimeZone>

#include <array>

// What the month and the year take of each week: its day totals on their dates, its overtime at
// the rates it was computed with, and what its pay adds to the hours worked. A week is computed
// once, on its own seven days and under the rules it was kept with; the month and the year only
// add these figures up, so that they agree to the minute with the week sheet.
//
// Example: the week of 14/12/2026 with five days of 8h00 under a reference of 35h00 has 40h00, its
// overtime 5h00 at 25 % and 0h00 at 50 %, and adds 5h00 × 25 % = 75 minutes to the pay (7500).

// A week as kept: its clock times as typed and the rules it is computed under.
struct RuledWeek
{
    WeekTimes times;
    WeekRules rules;
};
// The weeks by their Monday.
using RuledWeeks = QMap<QDate, RuledWeek>;

// Overtime at one rate: "Heures supplémentaires à 25 %".
struct OvertimeTier
{
    int rate = 0; // percent added to the pay of these minutes
    int minutes = 0;

    friend bool operator==(const OvertimeTier &, const OvertimeTier &) = default;
};

struct WeekFigures
{
    std::array<int, daysPerWeek> dayMinutes{}; // Monday first
    std::array<bool, daysPerWeek> dayTyped{};  // some cell of the day holds a text
    int totalMinutes = 0;
    // Both tiers of the week, each with its rate, even when they hold no minute: the rates the
    // week was computed at are those its month shows.
    std::array<OvertimeTier, 2> overtime;
    // What the hours to pay add to the hours worked, in minutes times percent: the week's hours to
    // pay exactly, less its total at 100 %.
    int extraPayExact = 0;
};

// The figures of the weeks by their Monday.
using FiguresByMonday = QMap<QDate, WeekFigures>;

WeekFigures weekFigures(const WeekResult &week, const WeekRules &rules);
// Every week computed on its dates, its clock times read in the zone.
FiguresByMonday weekFiguresByMonday(const RuledWeeks &weeks, const QTimeZone &zone);

// The overtime of all tiers.
int overtimeMinutes(const WeekFigures &week);
