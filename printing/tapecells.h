#pragma once

#include <QString>

// The five cells of an operation line of the printed report. Each cell keeps the blanks that stood
// in it: "12h30 + 1h15 = 13h45" gives "12h30 ", "+", " 1h15 ", "=", " 13h45".
struct TapeCells
{
    QString cell1;   // first operand
    QString cell2;   // operator
    QString cell3;   // second operand (or a duration label)
    QString cell4;   // "="
    QString cell5;   // result

    bool operator==(const TapeCells &other) const = default;
};

// Splits a tape line into its cells, character by character:
//  - "x", "/" and a "+" or "-" with a blank on both sides are the operator; any other "+" or "-" is
//    the sign of the number that follows and stays in its cell ("-8h00 + -2h00 = -10h00" gives
//    "-8h00 ", "+", " -2h00 ", "=", " -10h00");
//  - "=" starts the result, except inside brackets and in "=>";
//  - a line that opens with "[" is a duration label and starts in the second-operand cell:
//    "[22h00=>6h00=8h00]" gives "", "", "[22h00=>6h00", "=", "8h00]".
TapeCells splitTapeLine(const QString &lineText);
