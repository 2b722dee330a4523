#pragma once

#include "arithmetic.h"
#include "pasteparser.h"
#include "tape.h"

#include <QList>
#include <QString>

// The lines picked on the tape, added up and averaged as the calculator would add them on the
// tape: the first value typed, "+" and the next, ... "=", then "/ n =". A line counts when it is a
// calculation with a result in the form of the mode (titles, open lines and lines made in the
// other mode count nothing, as a click recalls nothing from them) and its value fits an operand.
//
// Example, in hours: 7h45, 8h10 and 7h50 give 3 lines, total 23h45, average 7h55.

struct SelectionTotals
{
    int lines = 0;    // the lines that count
    Outcome total;    // Fit::Undefined when no line counts
    Outcome average;
};

// rows: indices into tape, in any order, each once.
SelectionTotals selectionTotals(const QList<TapeLine> &tape, const QList<int> &rows, bool hours);

// What the tape says of two or more counted lines: "3 lignes sélectionnées : total 23h45 (23.75),
// moyenne 7h55" in hours, "3 lignes sélectionnées : total 23.75, moyenne 7.92" in decimals; empty
// below two lines.
QString selectionSummary(const SelectionTotals &totals, bool hours);

// The counted lines' values as the keys that type them, in the order of the tape.
QList<PastedValue> selectionValues(const QList<TapeLine> &tape, const QList<int> &rows, bool hours);
