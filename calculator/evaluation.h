#pragma once

#include "arithmetic.h"

struct CalculatorContext;
class TapeCommands;

// The four operators and "=": an operator takes the operand on display as the first operand and
// starts its tape line; "=" or the next operator takes the second operand, has the arithmetic
// combine the two, writes the result into the operand and completes the tape line. The arithmetic
// itself (rounding, the twelve digits) is Calculate's; typing digits is the operand's.
class Evaluation
{
public:
    Evaluation(CalculatorContext &context, TapeCommands &tape) : m_c(context), m_tape(tape) {}

    void OperatorClick(Operator op);
    void EqualsClick();

private:
    void Evaluate();
    void TakeFirstOperand();
    void CompleteSecondHalf();
    void ShowResult(const Outcome &result);
    void Fail();
    void Finish();

    CalculatorContext &m_c;
    TapeCommands &m_tape;
};
