#pragma once

#include "operator.h"

#include <optional>

// Everything a user can ask of the calculator without an argument: the keypad's buttons, the
// mode buttons, the tape's title and duration buttons, and the sign box's double click. The
// buttons, the display's characters, the test scripts, the fuzzer and the benchmarks all run
// the calculator through these. Clicks on tape lines and on the display, and raw key codes, carry
// an argument and have their own calls.
enum class Command {
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Separator,          // "h ou ."
    EraseDigit,         // the "<=" button
    Esc,
    SignToggle,         // "+ -"
    Multiply,
    Divide,
    Plus,
    Minus,
    Equals,
    Clear,
    HoursMode,          // "Heures, Minutes"
    DecimalMode,        // "Décimal"
    InsertTitle,
    Duration,           // "Durée"
    SignBoxDoubleClick,
    Undo,               // takes back the last deletion, title, Clear or pasted column
    Redo,
};

// digit is 0 to 9.
constexpr Command digitCommand(int digit)
{
    return Command(int(Command::Digit0) + digit);
}

// -1 for a command that is no digit.
constexpr int digitOf(Command command)
{
    const int digit = int(command) - int(Command::Digit0);
    return digit >= 0 && digit <= 9 ? digit : -1;
}

// The operator of an operator command.
std::optional<Operator> operatorOf(Command command);

// The command that a character typed into the display runs: 7 the digit, h . , : ; the separator,
// * x X + - / the operators, = and Enter "=", Esc, c C "Clear", d D "Durée". Other characters run
// nothing.
std::optional<Command> commandOfCharacter(int charCode);

// What a key-down in the display does when the calculator handles it; the other keys (Home, End,
// ...) are the display field's own.
enum class DisplayKey {
    Backspace,  // as the "<=" button
    Insert,     // overtype on or off
    Delete,     // the selected digit goes, or the caret settles
    Left,       // the overtype selection moves one digit
    Right,
    Swallowed,  // Up and Down: nothing at all
};

std::optional<DisplayKey> displayKeyOf(int keyCode);

// While a result or recalled value does not fit, only these commands get through the display.
constexpr bool unlocksError(Command command)
{
    return command == Command::Esc || command == Command::Clear;
}
