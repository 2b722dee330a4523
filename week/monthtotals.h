#pragma once

#include "weekfigures.h"
#include "weeksheetstate.h"

#include <QDate>
#include <QList>
#include <QMap>

// The totals of a calendar month from the figures of its weeks. A day counts in the month of its
// date; a week's overtime, computed on the whole week, counts in the month of its Sunday, where the
// week ends. The hours to pay of the month are its hours worked plus what the pay of the weeks that
// end in it adds to theirs (their overtime at its rates), so that over the months they add up to
// the weeks' own hours to pay.
//
// Example: the week of 28/12/2026 with 9h00 a day from Monday to Friday puts 36h00 in December
// (28 to 31) and 9h00 in January (Friday 1), and its 10h00 of overtime (8h00 at 25 %, 2h00 at 50 %)
// in January, whose hours to pay are 9h00 + 2h00 + 1h00 = 12h00 for that week.

struct MonthDay
{
    QDate date;
    int minutes = 0;
    bool typed = false; // some cell of the day holds a text
};

// Each value rounded once, and shared out where values add up: the days to the month's total, the
// rates to the month's overtime.
struct MonthHundredths
{
    QList<int> days;
    int total = 0;
    QList<int> overtime; // by rate, as MonthTotals::overtime
    int overtimeTotal = 0;
    int paid = 0;
};

struct MonthTotals
{
    QDate first;          // the month's first day
    QList<MonthDay> days; // every day of the month, in order
    int totalMinutes = 0;
    // The overtime of the weeks that end in the month, by rate, the lowest first; one entry for
    // each rate those weeks were computed at, even without minutes.
    QList<OvertimeTier> overtime;
    int overtimeMinutes = 0;
    // The hours to pay exactly, in minutes times percent; the minutes and the hundredths are each
    // rounded once from it, half up.
    int paidExact = 0;
    int paidMinutes = 0;
    MonthHundredths hundredths;
};

// The month (1 to 12) of the year from the weeks' figures by Monday. A week not there counts
// nothing.
MonthTotals monthTotals(int year, int month, const FiguresByMonday &weeks);

// A line per day: "Lundi 14/12/2026", its total and hundredths; both empty on a day with nothing typed.
QList<SummaryLine> monthDayLines(const MonthTotals &month);
// "Total du mois", "Heures supplémentaires du mois", a line per rate ("Heures supplémentaires à
// 25 %"), "Heures à payer du mois".
QList<SummaryLine> monthSummary(const MonthTotals &month);
