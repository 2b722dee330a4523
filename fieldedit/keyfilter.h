#pragma once

#include "fieldkind.h"

#include <QString>

class Beeper;

// The character filter of the dialogs' fields and the removal of one character from their text.

// The character that a typed character code yields in a field of the given kind, or an empty text
// when the kind refuses it. A refused printable character beeps once; codes that are not
// characters (below 32, 127 to 159) give an empty text silently. The digits of a Date are limited
// by `position`: the first digit of the day, the month and the year.
QString filterKey(int characterCode, FieldKind kind, int position, Beeper &beeper);

// The text without its character (one or two units) at `position`. With a fraction (`fractionWidth`
// above 0), removing the separator ("h" between hours and minutes, "." before decimals) removes the
// fraction too, and a removal that would bring a digit above 5 right after the "h" removes the rest
// as well: ("7h37", 2) gives "7h".
QString deleteCharAt(const QString &text, int position, int fractionWidth);
