#pragma once

#include "weekrules.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <array>

class QIODevice;

// What the week sheet shows of a week, every text ready: the heading, each cell as typed with why
// it counts nothing or the time it counts after rounding, each day's total, and the lines of the
// summary. The copy, the CSV file and the tape take their texts from it, so that they hold what
// the window shows, and their columns add up as the window's do.

struct CellView
{
    QString text;    // as typed
    QString problem; // "Heure illisible : tapez ...", ...; empty when the cell counts
    QString rounded; // "Arrondi : 8h15" while rounding is on and the cell counts
    QString used;    // the clock time counted, "8h15" (rounded, brought back into its day); empty for none
};

struct DayView
{
    QString name;      // "Lundi"
    QString date;      // "14/12/2026"
    std::array<CellView, cellsPerDay> cells;
    QString total;      // "7h45"; empty on a day with nothing typed
    QString hundredths; // "7,75"
};

struct SummaryLine
{
    QString label; // "Total de la semaine", "Heures supplémentaires à 25 %", ...
    QString hours;
    QString hundredths;
};

struct WeekSheetState
{
    QDate monday;
    QString heading;
    std::array<DayView, daysPerWeek> days;
    // The week's total, the reference, then either the hours missing or the two overtime tiers,
    // then the hours to pay.
    QList<SummaryLine> summary;
    WeekRules rules;       // the week's own
    QString rulesText;     // "Règles de la semaine : référence 35h00 ; ..."
    QString rulesNote;     // what the last change of the rules applied to, or that the week keeps its own
    bool canSend = false;  // some hours to send to the tape
    QString saveProblem;   // why the last change could not be kept; empty when it was
};

// The rules in a line: "Règles de la semaine : référence 35h00 ; première tranche d'heures
// supplémentaires 8h00 majorée de 25 %, au-delà 50 % ; pointages arrondis à 15 minutes au plus
// proche".
QString rulesText(const WeekRules &rules);

// The week of that Monday, its clock times in the zone.
WeekSheetState weekSheetState(const QDate &monday, const WeekTimes &times, const WeekRules &rules,
                              const QTimeZone &zone);

// The day totals that "Envoyer sur la bande" adds up: the days with hours, in order; a lone day is
// followed by 0h00, so that its line on the tape shows the week's total.
QList<int> tapeMinutes(const WeekResult &result);

// The week as a table: the week's rules in a line, a heading row ("Jour", "Date", "Matin début",
// "Matin début retenu", ... "Pause", "Total", "Centièmes"), a row a day with each clock time as
// typed and as counted, then a row per summary line (its label first, its values under "Total"
// and "Centièmes").
QList<QStringList> weekTable(const WeekSheetState &state);
// The table for a spreadsheet through the clipboard: tabs between fields, a line feed after each row.
QString weekTabText(const WeekSheetState &state);
// The table as the tape's CSV export writes one; false when the device refused a write.
bool writeWeekCsv(const WeekSheetState &state, QIODevice &device);
