#pragma once

#include "holidays.h"
#include "weekrules.h"

#include <QDate>
#include <QString>
#include <QTimeZone>

#include <array>

// The hours of a week that the law counts apart: the night's, Sunday's and the public holidays',
// each hour on the date it falls (a night from Saturday into Sunday counts its hours after 0h00 as
// Sunday's), and the premium each kind adds to the hours to pay, in exact integers as the overtime.
//
// Example: Friday 22h00–6h00 makes 8h00 of night; Saturday 22h00–6h00 makes 8h00 of night of which
// 6h00 on Sunday; 9h00–12h00 on 11 November makes 3h00 on a holiday.

enum class HourKind { Night, Sunday, Holiday };
constexpr int hourKindCount = 3;

// The night, in minutes from 0h00: from start to end, across midnight when the end comes first.
// A window whose start is its end holds no hour.
struct NightWindow
{
    int start = 21 * 60;
    int end = 6 * 60;

    friend bool operator==(const NightWindow &, const NightWindow &) = default;
};

// The percent each kind of hour adds to its pay; 0: counted, paid at the normal rate.
struct PremiumRates
{
    std::array<int, hourKindCount> percent{};

    int of(HourKind kind) const { return percent[std::size_t(kind)]; }
    friend bool operator==(const PremiumRates &, const PremiumRates &) = default;
};

// Minutes of each kind. An hour can be of several kinds (a night on a Sunday).
struct KindMinutes
{
    std::array<int, hourKindCount> minutes{};

    int of(HourKind kind) const { return minutes[std::size_t(kind)]; }
    friend bool operator==(const KindMinutes &, const KindMinutes &) = default;
};

// An amount to pay in minutes times percent, rounded once to the minute and once to the hundredth
// of an hour, half up: 12550 is 2h06 (125,5 minutes) and 2,09.
struct ExactHours
{
    int exact = 0;
    int minutes = 0;
    int hundredths = 0;

    friend bool operator==(const ExactHours &, const ExactHours &) = default;
};
ExactHours exactHours(int exact);

// The hours of each kind in the periods of a day that count, on the day's date in the zone. The
// pause has no clock time: it is taken from the hours of no kind first, so that no kind counts more
// than the day's total.
KindMinutes dayKindMinutes(const DayResult &day, const QDate &date, const QTimeZone &zone, const NightWindow &night,
                           HolidayCalendar holidays);

struct WeekKinds
{
    std::array<KindMinutes, daysPerWeek> days; // by the day the periods start on, as the day totals
    KindMinutes total;
    KindMinutes hundredths; // each total's, rounded once
    std::array<ExactHours, hourKindCount> premiums; // each kind's total at its rate above the normal pay
    int premiumsExact = 0; // their sum, to add to the hours to pay
};

WeekKinds weekKinds(const WeekResult &week, const QDate &monday, const QTimeZone &zone, const NightWindow &night,
                    HolidayCalendar holidays, const PremiumRates &rates);

// "Heures de nuit", "Heures du dimanche", "Heures des jours fériés".
QString kindLabel(HourKind kind);
// "Majoration de nuit à 25 %", "Majoration du dimanche à 50 %", "Majoration des jours fériés à 100 %".
QString premiumLabel(HourKind kind, int rate);
