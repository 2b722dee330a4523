#pragma once

#include "dayhours.h"
#include "holidays.h"
#include "parttime.h"
#include "weekrules.h"
#include "worklimits.h"

#include <QDate>
#include <QList>
#include <QTimeZone>

#include <optional>

// What the law counts in a week beyond its total: the night, Sunday and holiday hours and their
// premiums, the complementary hours of a part-time contract in place of the overtime, the hours to
// pay with all of them, and the limits passed. The rules it needs beyond the week's, with their
// defaults, are kept together.

struct LabourRules
{
    NightWindow night;
    PremiumRates premiums;
    HolidayCalendar holidays = HolidayCalendar::National;
    WorkLimitSwitches limits;
    bool partTime = false;      // "Temps partiel": the week's reference is a part-time contract
    int dailyTargetMinutes = 0; // 0: the reference shared over the working days

    friend bool operator==(const LabourRules &, const LabourRules &) = default;
};

struct LabourWeek
{
    WeekKinds kinds;
    // Under a part-time contract (the reference below full time), the complementary hours that
    // take the place of the overtime tiers.
    std::optional<PartTimeWeek> partTime;
    // The hours to pay: the week's own (with its overtime or its complementary hours) and the
    // premiums, rounded once from their exact sum.
    ExactHours paid;
    QList<LimitBreach> breaches;
};

LabourWeek labourWeek(const WeekResult &week, const WeekRules &rules, const LabourRules &labour, const QDate &monday,
                      const QTimeZone &zone, const WorkHistory &history);
