#pragma once

#include <QString>

struct CalculatorContext;
class TapeCommands;

// The four operators, "=" and Evaluate: an operator keeps the operand on display as the first
// operand and starts its tape line; "=" or the next operator combines it with the operand on
// display, writes the result back into the operand and completes the tape line. In hours mode
// results are durations rounded to the minute; in decimal mode numbers of at most twelve digits.
// Typing digits is not done here.
class Evaluation
{
public:
    Evaluation(CalculatorContext &context, TapeCommands &tape) : m_c(context), m_tape(tape) {}

    // symbol is "x", "/", "+" or "-".
    void OperatorClick(const QString &symbol);
    void EqualsClick();
    void Evaluate();

private:
    struct Result
    {
        double whole = 0;
        double frac = 0;
    };

    void TakeFirstOperand();
    void PadLoneMinutesDigit();
    void CompleteSecondHalf();
    double Compute();
    bool WriteHoursResult(double a, Result &result);
    bool WriteDecimalResult(double a, Result &result);
    void SetSeparator(const Result &result);
    void Fail();
    void Finish();

    CalculatorContext &m_c;
    TapeCommands &m_tape;
};
