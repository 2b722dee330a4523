#pragma once

#include <QString>

// The operation waiting for its second operand: the operator and the first operand, which after an
// evaluation is the result, so that a chained operator goes on from it.
struct PendingOperation
{
    bool opPending = false;
    QString opSymbol;            // "x", "/", "+" or "-"
    double firstWhole = 0;       // hours or integer part; total minutes or whole value while evaluating
    double firstFrac = 0;        // minutes (hours form) or decimal fraction
    bool firstHours = false;     // the first operand was taken in hours form
    bool firstPositive = true;
    double secondWhole = 0;      // total minutes (hours form) or whole part
    double secondFrac = 0;       // decimal fraction (0 in hours form)
    bool secondPositive = true;
};
