/*
 * Gives the Monday of a date's week and the French texts the sheet shows for a week, a day and a
 * cell. Day and cell names come from fixed tables indexed by day, Monday as 0, and by WeekCell
 * order.
 */
#include "weekcalendar.h"

#include "timetext.h"

#include <array>

QDate mondayOf(const QDate &date)
{
    // dayOfWeek runs from 1 for Monday to 7 for Sunday, so Sunday 20/12/2026 goes back 6 days to
    // 14/12/2026, and a Monday stays as it is.
    return date.addDays(1 - date.dayOfWeek());
}

QString weekHeading(const QDate &monday)
{
    return QStringLiteral("Semaine %1 : du lundi %2 au dimanche %3")
        .arg(monday.weekNumber())
        .arg(dateText(monday), dateText(monday.addDays(6)));
}

QString weekTapeTitle(const QDate &monday)
{
    return QStringLiteral("Semaine %1 du %2 au %3")
        .arg(monday.weekNumber())
        .arg(dateText(monday), dateText(monday.addDays(6)));
}

QString dayName(int day)
{
    static const std::array<QString, daysPerWeek> names{
        QStringLiteral("Lundi"),    QStringLiteral("Mardi"),  QStringLiteral("Mercredi"), QStringLiteral("Jeudi"),
        QStringLiteral("Vendredi"), QStringLiteral("Samedi"), QStringLiteral("Dimanche")};
    // at throws std::out_of_range for a day outside 0 to 6.
    return names.at(std::size_t(day));
}

QString cellName(int day, WeekCell cell)
{
    static const std::array<QString, cellsPerDay> names{
        QStringLiteral("matin, début"), QStringLiteral("matin, fin"), QStringLiteral("après-midi, début"),
        QStringLiteral("après-midi, fin"), QStringLiteral("pause")};
    return dayName(day) + QStringLiteral(", ") + names.at(std::size_t(cell));
}
