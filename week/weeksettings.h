#pragma once

#include "weekrules.h"

class SettingsStore;

// The week sheet's rules in a settings store of their own group: "Reference" and "FirstTier" as
// durations ("35h00", "8h00"), "FirstTierRate" and "SecondTierRate" in percent ("25", "50"),
// "RoundingStep" in minutes ("0" for none) and "RoundingWay" ("nearest" or "employee"). A value
// missing or out of range leaves that rule at its default.
WeekRules readWeekRules(const SettingsStore &store);
// Writes every rule and commits them at once; false when the store could not keep them.
bool writeWeekRules(SettingsStore &store, const WeekRules &rules);
// A percentage as the rules take it: a whole number 0 to maxRate.
std::optional<int> readRate(const QString &text);
// 0 (no rounding) or one of roundingSteps.
bool isWeekRoundingStep(int step);
// "nearest" or "employee", as the settings and the week files name the way of rounding.
QString roundingWayName(RoundingWay way);
std::optional<RoundingWay> roundingWayNamed(const QString &name);
