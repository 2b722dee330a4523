#pragma once

#include <QChar>

// The characters that stand between hours and minutes, or between a number's whole part and its
// decimals. Each place that reads such a text takes its own set of them.

// In a text the program writes (an operand, a dialog's field, a value on the tape): "h" between
// hours and minutes, "." before decimals.
bool isWrittenSeparator(QChar ch);

// In a value a user pastes: "h", "H", ".", ",", ":" or ";".
bool isPastedSeparator(QChar ch);

// In a clock time typed into the week sheet: "h", "H", ":" or ".".
bool isClockSeparator(QChar ch);
