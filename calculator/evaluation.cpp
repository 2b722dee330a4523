#include "evaluation.h"

#include "calculatorcontext.h"
#include "calculatorview.h"
#include "handover.h"
#include "tapecommands.h"

void Evaluation::OperatorClick(Operator op)
{
    Operand &o = m_c.operand;
    if (op == Operator::Divide) {
        m_c.ForgetDuration();
        m_c.EnableDuration(false);
    }
    if (o.inError())
        return;
    if (op == Operator::Multiply) {
        m_c.ForgetDuration();
        m_c.EnableDuration(false);
    }
    if (m_c.op.opPending) {
        Evaluate();
        // A division by zero left waiting, or a chain that failed, starts no new line.
        if (m_c.op.opPending || o.inError())
            return;
    } else {
        TakeFirstOperand();
    }
    m_c.op.op = op;
    m_tape.StartTapeLine();
    if (TakesFactor(op))
        o.ExpectFactor();
    else
        o.ExpectModeForm();
    m_c.ResetOperand();
    m_c.op.opPending = true;
    m_c.FocusDisplay();
}

void Evaluation::TakeFirstOperand()
{
    Operand &o = m_c.operand;
    if (o.operandHours())
        o.PadLoneMinutesDigit();
    m_c.op.first = o.value();
}

void Evaluation::EqualsClick()
{
    m_c.handOver.titleAtSelection = false;
    Evaluate();
}

void Evaluation::Evaluate()
{
    Operand &o = m_c.operand;
    if (o.inError())
        return;
    o.CaretToEndOnRefresh();
    if (m_c.op.op == Operator::Divide && o.isZero())
        return;
    if (!m_c.op.opPending) {
        m_c.RefreshDisplay();
        o.SettleEntry();
        Finish();
        return;
    }
    if (o.operandHours())
        o.PadLoneMinutesDigit();
    CompleteSecondHalf();

    const Quantity second = o.value();
    o.ExpectModeForm();
    const Outcome result = Calculate(m_c.op.first, m_c.op.op, second, o.operandHours());
    if (result.fit == Fit::Undefined) {
        Fail();
        return;
    }
    // The over-long value stays on display.
    o.SetValue(result.written);
    if (result.fit == Fit::TooLong) {
        Fail();
        return;
    }
    ShowResult(result);
}

void Evaluation::CompleteSecondHalf()
{
    const Operand &o = m_c.operand;
    const HandOver &h = m_c.handOver;
    const QString sign = o.positive() ? QString() : QStringLiteral("-");
    m_c.tape.AppendText(m_c.tape.tapeLast(), sign + (h.durPending ? h.durLabel : o.Text2().text()));
}

void Evaluation::ShowResult(const Outcome &result)
{
    Operand &o = m_c.operand;
    Tape &tape = m_c.tape;
    const bool positive = result.written.positive;
    m_c.op.first.whole = result.whole;
    m_c.op.first.frac = result.frac;
    m_c.op.first.positive = positive;
    tape.SetNumbers(tape.tapeLast(), result.whole, result.frac, positive,
                    o.operandHours() ? LineForm::Hours : LineForm::Decimal);
    m_c.RefreshDisplay();
    tape.AppendText(tape.tapeLast(), (positive ? QStringLiteral(" = ") : QStringLiteral(" = -")) + o.Text2().text());
    o.SelectWholeResult();
    m_c.view.displayChanged();
    m_c.op.opPending = false;
    Finish();
}

void Evaluation::Fail()
{
    m_c.operand.LockOnError();
    m_c.RefreshDisplay();
}

void Evaluation::Finish()
{
    if (m_c.operand.operandHours())
        m_c.EnableDuration(true);
    m_c.FocusDisplay();
    m_c.ForgetDuration();
}
