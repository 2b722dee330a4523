#pragma once

#include "bytereader.h"

#include <cstdint>
#include <functional>
#include <utility>

class Calculator;

// The letters of a calculator script, one action each, shared by the calculator tests, the fuzzer
// and the benchmarks:
//   0-9 digit buttons; h . separator; + - x / operators; = equals; E Esc; B "<=" button;
//   S sign button; C Clear; M decimal mode; N hours mode; T "insérer un titre"; U "Durée";
//   Z undo (Ctrl+Z); Y redo (Ctrl+Y);
//   < > I X K the display's Left, Right, Insert, Delete and Backspace key-downs;
//   rN click on tape line N; kN double click on tape line N; @S,L click on the display leaving
//   selection S, L (numbers may be negative); RNw "Arrondir" to N minutes, w being n (to the
//   nearest), d (down) or u (up): R15n.
// It knows no letter of its users' own (blanks, dialogs, message boxes) and checks nothing.
class CalculatorScript
{
public:
    // A key-down goes through keyDown, so that the fuzzer can add the display's own caret moves.
    CalculatorScript(Calculator &calculator, std::function<void(int)> keyDown)
        : m_calculator(calculator), m_keyDown(std::move(keyDown))
    {
    }

    // Plays the action of letter, reading its numbers from in; false when letter is none of the
    // script's (nothing is then read or played).
    bool play(std::uint8_t letter, ByteReader &in);

private:
    Calculator &m_calculator;
    std::function<void(int)> m_keyDown;
};
