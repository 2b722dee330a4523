#pragma once

struct CalculatorContext;

// The commands that build the operand digit by digit: a digit, the separator, backspace, Esc and
// the sign. The operand decides what each key does to its parts; these commands add what lies
// around it (the waiting duration, the error lock, the pending operation) and refresh the display.
// Operators, "=" and the tape are not theirs, apart from Esc dropping the line of the operation it
// cancels.
class EntryCommands
{
public:
    explicit EntryCommands(CalculatorContext &context) : m_c(context) {}

    void EnterDigit(int digit);
    void Separator();
    void EraseDigit();
    void Esc();
    void SignToggle();
    // The sign box's double click; what was typed into the box is not read.
    void SignBoxDoubleClick();
    // Abandons the pending operation, whose tape line is already gone, as Esc does.
    void CancelOperation();

private:
    CalculatorContext &m_c;
};
