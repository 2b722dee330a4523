/*
 * Turns one script letter into one calculator action: digits become digit commands, letters of the
 * first table become commands run on the calculator, those of the second become key-downs handed
 * to the callback, and r, k, @ and R read their numbers from the reader first.
 */
#include "calculatorscript.h"

#include "calculator.h"
#include "virtualkey.h"

#include <utility>

namespace {
// Both 'h' and '.' give Separator, so "2h30" and "1.5" type the same way.
constexpr std::pair<char, Command> commandLetters[] = {
    {'h', Command::Separator}, {'.', Command::Separator},
    {'+', Command::Plus}, {'-', Command::Minus}, {'x', Command::Multiply}, {'/', Command::Divide},
    {'=', Command::Equals}, {'E', Command::Esc}, {'B', Command::EraseDigit},
    {'S', Command::SignToggle}, {'C', Command::Clear},
    {'M', Command::DecimalMode}, {'N', Command::HoursMode},
    {'T', Command::InsertTitle}, {'U', Command::Duration},
    {'Z', Command::Undo}, {'Y', Command::Redo},
};

constexpr std::pair<char, int> keyLetters[] = {
    {'<', VirtualKey::Left}, {'>', VirtualKey::Right}, {'I', VirtualKey::Insert},
    {'X', VirtualKey::Delete}, {'K', VirtualKey::Backspace},
};
}

bool CalculatorScript::play(std::uint8_t letter, ByteReader &in)
{
    if (letter >= '0' && letter <= '9') {
        m_calculator.run(digitCommand(letter - '0'));
        return true;
    }
    for (const auto &[commandLetter, command] : commandLetters) {
        if (commandLetter == letter) {
            m_calculator.run(command);
            return true;
        }
    }
    for (const auto &[keyLetter, key] : keyLetters) {
        if (keyLetter == letter) {
            m_keyDown(key);
            return true;
        }
    }
    switch (letter) {
    case 'r':
        m_calculator.clickTapeLine(in.number());
        return true;
    case 'k':
        m_calculator.doubleClickTapeLine(in.number());
        return true;
    // The comma is optional; "@3" clicks with start 3 and length 0, since number() gives 0 without
    // digits.
    case '@': {
        const int start = in.number();
        in.skip(',');
        m_calculator.clickDisplay(start, in.number());
        return true;
    }
    case 'R': {
        const int step = in.number();
        // Any byte but 'd' or 'u', including the 0 read past the end, rounds to the nearest: "R15"
        // alone is R15n.
        const std::uint8_t way = in.next();
        m_calculator.roundOperand(step, way == 'd' ? RoundTowards::Down
                                        : way == 'u' ? RoundTowards::Up
                                                     : RoundTowards::Nearest);
        return true;
    }
    // No case above has read anything, so an unknown letter leaves the reader where it was.
    default:
        return false;
    }
}
