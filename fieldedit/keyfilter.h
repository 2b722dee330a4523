#pragma once

#include "fieldkind.h"

#include <QString>

class Beeper;

// The character filter of the dialogs' fields and the functions that take a number text apart at
// its separator ("h" between hours and minutes, "." before decimals; "/" of a date is not one).

// The character that a typed character code yields in a field of the given kind, or an empty text
// when the kind refuses it. A refused printable character beeps once; codes that are not
// characters (below 32, 127 to 159) give an empty text silently. The digits of a Date are limited
// by `position`: the first digit of the day, the month and the year.
QString filterKey(int characterCode, FieldKind kind, int position, Beeper &beeper);

// Texts are counted in characters (code points): a character outside the Basic Multilingual Plane,
// an emoji say, takes two UTF-16 units of a QString, which no caret or removal ever separates.
// How many units the character that starts at `position` takes, and the one that ends there.
int charWidthAt(const QString &text, int position);
int charWidthBefore(const QString &text, int position);
int characterCount(const QString &text);
// The text without any half of a surrogate pair left alone.
QString withoutLoneSurrogates(const QString &text);

// The text without its character (one or two units) at `position`. With a fraction (`fractionWidth` above 0),
// removing the separator removes the fraction too, and a removal that would bring a digit above 5
// right after the "h" removes the rest as well: ("7h37", 2) gives "7h".
QString deleteCharAt(const QString &text, int position, int fractionWidth);

// The characters before the first "h" or "."; the whole text without one.
QString wholePart(const QString &text);
int wholeLength(const QString &text);

// The characters after the first "h" or "." that are not themselves "h" or "."; 0 without one.
int fractionLength(const QString &text);
