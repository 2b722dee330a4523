#pragma once

#include <QString>

// Reading numbers from texts and writing numbers as texts. Every number the calculator reads from a
// text goes through leadingValue, every number it writes goes through plainDigits.

// The value of the number at the start of a text. Blanks, tabs and line feeds anywhere are skipped;
// then an optional sign and digits with at most one "." are read up to the first character that
// cannot continue the number. " 1 2" is 12, "7h30" is 7, "1.2.3" is 1.2, "" and "-" are 0.
double leadingValue(const QString &text);

// Shortest decimal writing with at most 15 significant digits: "." as separator, "-" in front of
// a negative value, no blank; exponent form from 10^15 up: 1E+15, 1.5E+16.
QString plainDigits(double value);

// plainDigits with one blank in front of a value that is not negative (" 9", "-9").
QString blankSignedDigits(double value);

// A number text taken apart at its separator: "h" between hours and minutes, "." before decimals.

// The characters before the first "h" or "."; the whole text without one.
QString wholePart(const QString &text);
int wholeLength(const QString &text);

// The characters after the first "h" or "." that are not themselves "h" or "."; 0 without one.
int fractionLength(const QString &text);
