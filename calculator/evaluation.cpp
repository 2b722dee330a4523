/*
 * Carries one arithmetic operation in m_op from its operator to its result. takeFirstOperand must
 * run before begin, which records the operator and returns the start of the tape line. evaluate
 * then reads the second operand, calls calculate, writes the result back into the operand and
 * returns the text that ends the line. A result that fits becomes the next first operand, so
 * chained operators continue from it.
 */
#include "evaluation.h"

#include "operand.h"

void Evaluation::takeFirstOperand(Operand &operand)
{
    // Padding makes 7h3 read as 30 minutes; value() would otherwise take the fraction text "3" as
    // 3.
    if (operand.operandHours())
        operand.padLoneMinutesDigit();
    m_op.first = operand.value();
}

QString Evaluation::begin(Operator op, const Operand &operand)
{
    m_op.op = op;
    m_op.opPending = true;
    // Only a negative operand gets a sign, because the display text itself carries none.
    const QString sign = operand.positive() ? QString() : QStringLiteral("-");
    return sign + operand.display().text() + u' ' + operatorSymbol(op) + u' ';
}

Evaluated Evaluation::evaluate(Operand &operand, const std::optional<QString> &durationLabel)
{
    if (operand.inError())
        return {};
    // "=" alone on the zero of a reset leaves its 0 selected: the first digit typed replaces it
    // instead of following it ("01h00").
    if (m_op.opPending || !operand.awaitsFirstDigit())
        operand.caretToEndOnRefresh();
    // The operator stays after its result: a zero typed after a division's result is refused too.
    if (m_op.op == Operator::Divide && operand.isZero())
        return {};
    if (!m_op.opPending) {
        operand.refreshDisplay();
        operand.settleEntry();
        Evaluated settled;
        settled.end = Evaluated::End::Settled;
        return settled;
    }
    if (operand.operandHours())
        operand.padLoneMinutesDigit();
    Evaluated evaluated;
    evaluated.appended = (operand.positive() ? QString() : QStringLiteral("-"))
                         + durationLabel.value_or(operand.display().text());

    const Quantity second = operand.value();
    operand.expectModeForm();
    const Outcome result = calculate(m_op.first, m_op.op, second, operand.operandHours());
    // An Undefined result leaves the operand as it was. Any other result is written, even one that
    // does not fit, so that it can be shown under the lock.
    if (result.fit != Fit::Undefined)
        operand.setValue(result.written); // an over-long value stays on display
    if (result.fit != Fit::Fits) {
        operand.lockOnError();
        operand.refreshDisplay();
        evaluated.end = Evaluated::End::Failed;
        return evaluated;
    }
    // The result becomes the first operand, so 2h30 + 1h45 = followed by + 1h00 continues from
    // 4h15.
    m_op.first.whole = result.whole;
    m_op.first.frac = result.frac;
    m_op.first.positive = result.written.positive;
    m_op.opPending = false;
    operand.refreshDisplay();
    operand.selectWholeResult();
    evaluated.end = Evaluated::End::Done;
    // A negative result is written as " = -" followed by the unsigned display text.
    evaluated.appended += (result.written.positive ? QStringLiteral(" = ") : QStringLiteral(" = -"))
                          + operand.display().text();
    evaluated.whole = result.whole;
    evaluated.frac = result.frac;
    evaluated.positive = result.written.positive;
    evaluated.form = operand.operandHours() ? LineForm::Hours : LineForm::Decimal;
    return evaluated;
}
