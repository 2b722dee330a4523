#pragma once

struct CalculatorContext;

// The commands that build the operand digit by digit: the digits (EnterDigit), the separator,
// backspace (EraseDigit), Esc, the sign toggle and the sign box's double click. They change the
// parts and flags of the operand and end with a refresh or a reset; operators, "=" and the tape
// are not theirs, apart from Esc dropping the line of the operation it cancels.
class EntryCommands
{
public:
    explicit EntryCommands(CalculatorContext &context) : m_c(context) {}

    void EnterDigit();
    void Separator();
    void EraseDigit();
    void Esc();
    void SignToggle();
    void SignBoxDoubleClick();
    // Abandons the pending operation, whose tape line is already gone, as Esc does.
    void CancelOperation();

private:
    bool ReplaceWholeOperand();
    void OvertypeDigit();
    void InsertDigit();
    void EraseSelection();
    void EraseLastFractionDigit();
    void EraseLastWholeDigit();
    void SelectLeadingZero();

    CalculatorContext &m_c;
};
