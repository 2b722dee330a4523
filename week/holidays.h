#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The French public holidays of any year: the fixed ones (1 January, 1 May, 8 May, 14 July,
// 15 August, 1 November, 11 November, 25 December) and those that follow Easter (its Monday,
// Ascension Thursday, Whit Monday). Alsace and Moselle keep two more: Good Friday and 26 December.

enum class HolidayCalendar { National, AlsaceMoselle };

// Easter Sunday of a year of the Gregorian calendar (as QDate counts it, from year 1); an invalid
// date before it.
QDate easterSunday(int year);

bool isPublicHoliday(const QDate &date, HolidayCalendar calendar);
// The public holidays of a year, in the order of the calendar.
QList<QDate> publicHolidays(int year, HolidayCalendar calendar);

// The day as the week sheet names it on its row, "Lundi 09/11", with " (férié)" on a public holiday:
// "Mercredi 11/11 (férié)".
QString dayLabel(const QDate &date, HolidayCalendar calendar);
