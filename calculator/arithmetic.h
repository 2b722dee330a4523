#pragma once

#include "operator.h"

#include <QString>

// The calculator's arithmetic on values, without an operand, a tape or a display: combining two
// values by an operator into a result rounded the way it is shown (hours to the minute, decimal
// numbers to the twelve places of the display), and writing a value kept on the tape back in an
// operand's digits. Pure functions, no state.
//
// Example: 7h30 + 1h45 gives 9h15 (whole 9, fraction 15); 1 / 3 in decimal gives 0.33333333333;
// 999999999999 + 1 does not fit.

// An operand holds at most this many digits, whole part and fraction together.
constexpr int maxDigits = 12;

// A value as an operand holds it.
struct Quantity
{
    double whole = 0;        // hours, or the whole part
    double frac = 0;         // minutes (hours form), or the decimal fraction
    bool positive = true;
    bool hours = false;      // whole and frac are hours and minutes

    friend bool operator==(const Quantity &, const Quantity &) = default;
};

// A value written in an operand's parts.
struct WrittenValue
{
    bool positive = true;
    QString whole;           // the whole part's digits
    QString separator;       // "h", "." or empty
    QString fraction;        // the minutes or decimals
    bool hasFraction = false; // the value has minutes or decimals: digits typed go after them

    QString text() const { return whole + separator + fraction; }
};

enum class Fit {
    Fits,
    TooLong,   // more digits than an operand holds, or a whole part of 10^15 and more
    Undefined, // no number: a division by zero
};

struct Outcome
{
    Fit fit = Fit::Undefined;
    double whole = 0;        // the value as the tape keeps it
    double frac = 0;         // minutes, or the decimal fraction exactly as written
    WrittenValue written;    // when it does not fit, the over-long value as it would be written
};

// first op second, written in hours and minutes (hoursResult) or as a decimal number. A first
// value in hours form counts in minutes; a second value in decimal form is a factor.
Outcome calculate(const Quantity &first, Operator op, const Quantity &second, bool hoursResult);

// A value kept on the tape written back in hours form or decimal form. Decimals beyond the
// twelve digits are rounded away; a value whose whole part (or, in hours, whole part and minutes)
// has more digits does not fit, and its written whole and fraction are what the display shows.
Outcome recallValue(double whole, double frac, bool positive, bool hours);
