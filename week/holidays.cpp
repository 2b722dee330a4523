#include "holidays.h"

#include "timetext.h"
#include "weekcalendar.h"

#include <algorithm>

namespace {

// The days after Easter Sunday that are holidays: its Monday, Ascension Thursday, Whit Monday;
// and Good Friday before it where the local law keeps it.
constexpr int easterMonday = 1;
constexpr int ascension = 39;
constexpr int whitMonday = 50;
constexpr int goodFriday = -2;

bool isFixedHoliday(int month, int day, HolidayCalendar calendar)
{
    static constexpr std::pair<int, int> fixed[] = {{1, 1},   {5, 1},   {5, 8},   {7, 14},
                                                     {8, 15}, {11, 1},  {11, 11}, {12, 25}};
    if (calendar == HolidayCalendar::AlsaceMoselle && month == 12 && day == 26)
        return true;
    return std::find(std::begin(fixed), std::end(fixed), std::pair(month, day)) != std::end(fixed);
}

} // namespace

QDate easterSunday(int year)
{
    if (year < 1)
        return {};
    // The anonymous Gregorian computus (Meeus, Jones, Butcher): the epact from the golden number with
    // the solar and lunar corrections of the century, then the Sunday after the paschal full moon.
    const int golden = year % 19;
    const int century = year / 100;
    const int ofCentury = year % 100;
    const int leapCenturies = century / 4;
    const int lunarCorrection = (century - (century + 8) / 25 + 1) / 3;
    const int fullMoon = (19 * golden + century - leapCenturies - lunarCorrection + 15) % 30;
    const int toSunday =
        (32 + 2 * (century % 4) + 2 * (ofCentury / 4) - fullMoon - ofCentury % 4) % 7;
    const int lateShift = (golden + 11 * fullMoon + 22 * toSunday) / 451;
    const int fromMarch = fullMoon + toSunday - 7 * lateShift + 114;
    return QDate(year, fromMarch / 31, fromMarch % 31 + 1);
}

bool isPublicHoliday(const QDate &date, HolidayCalendar calendar)
{
    if (!date.isValid())
        return false;
    if (isFixedHoliday(date.month(), date.day(), calendar))
        return true;
    const QDate easter = easterSunday(date.year());
    if (!easter.isValid())
        return false;
    const qint64 after = easter.daysTo(date);
    return after == easterMonday || after == ascension || after == whitMonday
           || (calendar == HolidayCalendar::AlsaceMoselle && after == goodFriday);
}

QList<QDate> publicHolidays(int year, HolidayCalendar calendar)
{
    QList<QDate> holidays;
    const QDate first(year, 1, 1);
    for (QDate date = first; date.isValid() && date.year() == year; date = date.addDays(1)) {
        if (isPublicHoliday(date, calendar))
            holidays.append(date);
    }
    return holidays;
}

QString dayLabel(const QDate &date, HolidayCalendar calendar)
{
    const QString label = dayName(date.dayOfWeek() - 1) + u' ' + dateText(date).left(5);
    return isPublicHoliday(date, calendar) ? label + QStringLiteral(" (férié)") : label;
}
