// The calculator's entry: digits, the separator, backspace, Esc, the sign, the operators and "=",
// and the display's own keys and clicks.
#include "calculator.h"

#include "virtualkey.h"

void Calculator::enterDigit(int digit)
{
    // The waiting duration is dropped before the lock check, so even a refused digit ends it.
    forgetDuration();
    if (m_operand.inError())
        return;
    if (m_operand.enterDigit(digit))
        refreshDisplay();
}

void Calculator::separator()
{
    if (m_operand.startFraction())
        refreshDisplay();
}

void Calculator::eraseDigit()
{
    if (m_operand.erasesWholeOperand()) {
        // The second operand goes back to zero; the operation waiting for it stays.
        restartSecondOperand();
        return;
    }
    m_operand.eraseDigit();
    refreshDisplay();
}

void Calculator::esc()
{
    // With an operation pending, the tape's last line is removed too, then the operation is
    // cancelled.
    if (opPending() && m_tape.lineCount() > 0)
        m_tape.removeLine(m_tape.tapeLast());
    cancelOperation();
}

void Calculator::cancelOperation()
{
    // The entry returns to the mode's form, also after "X" or "/".
    if (opPending())
        m_operand.expectModeForm();
    // The error lock is lifted before resetOperand ends the operation, drops the waiting duration
    // and sets the operand to zero.
    m_operand.clearError();
    resetOperand();
}

void Calculator::signToggle()
{
    m_operand.toggleSign();
    refreshDisplay();
}

void Calculator::pressOperator(Operator op)
{
    // For "/" the duration is dropped and refused even under the error lock; for "X" only once the
    // lock check has passed.
    if (op == Operator::Divide) {
        forgetDuration();
        m_operand.setAcceptsDuration(false);
    }
    if (m_operand.inError())
        return;
    if (op == Operator::Multiply) {
        forgetDuration();
        m_operand.setAcceptsDuration(false);
    }
    if (opPending()) {
        // A chained operator, as in "7h30 + 1h45 +", first evaluates the pending operation; the
        // operand that evaluation leaves then begins the new line.
        evaluate();
        // A division by zero left waiting, or a chain that failed, starts no new line.
        if (opPending() || m_operand.inError())
            return;
    } else {
        m_evaluation.takeFirstOperand(m_operand);
    }
    startTapeLine(m_evaluation.begin(op, m_operand));
    if (takesFactor(op))
        m_operand.expectFactor();
    else
        m_operand.expectModeForm();
    // Unlike resetOperand this does not end the operation, so the new one waits for its second
    // operand.
    restartSecondOperand();
}

void Calculator::pressEquals()
{
    m_titleAtSelection = false;
    evaluate();
}

void Calculator::evaluate()
{
    const Evaluated evaluated =
        m_evaluation.evaluate(m_operand, m_duration ? std::optional(m_duration->label) : std::nullopt);
    if (!evaluated.appended.isEmpty())
        appendToOperationLine(evaluated);
    // A failed evaluation only asks for the focus; a settled or completed one also drops the
    // waiting duration and, for an hours operand, accepts durations again.
    switch (evaluated.end) {
    case Evaluated::End::Nothing:
        break;
    case Evaluated::End::Failed:
        requestFocus();
        break;
    case Evaluated::End::Settled:
    case Evaluated::End::Done:
        finishEvaluation();
        break;
    }
}

void Calculator::finishEvaluation()
{
    if (m_operand.operandHours())
        m_operand.setAcceptsDuration(true);
    requestFocus();
    forgetDuration();
}

void Calculator::refreshDisplay()
{
    m_operand.refreshDisplay();
    requestFocus();
}

void Calculator::resetOperand()
{
    // Ending the operation here is what sets resetOperand apart from restartSecondOperand.
    m_evaluation.endOperation();
    restartSecondOperand();
}

void Calculator::restartSecondOperand()
{
    forgetDuration();
    m_operand.zero();
    requestFocus();
}

void Calculator::forgetDuration()
{
    m_duration.reset();
}

void Calculator::displayKeyDown(int &keyCode)
{
    const std::optional<DisplayKey> key = displayKeyOf(keyCode);
    // A code that is no display key, or any key under the error lock, stays non-zero for the
    // display to handle itself.
    if (!key || m_operand.inError())
        return;
    keyCode = VirtualKey::None;
    // Consumed: the scope gives the command its one view update when it ends.
    const CommandScope command(*this);
    switch (*key) {
    case DisplayKey::Backspace:
        eraseDigit();
        break;
    case DisplayKey::Insert:
        toggleOvertype();
        break;
    case DisplayKey::Delete:
        deletePressed();
        break;
    case DisplayKey::Left:
        m_operand.selectLeft();
        refreshDisplay();
        break;
    case DisplayKey::Right:
        m_operand.selectRight();
        refreshDisplay();
        break;
    case DisplayKey::Swallowed:
        break;
    }
}

void Calculator::toggleOvertype()
{
    if (m_operand.toggleOvertype())
        refreshDisplay();
}

void Calculator::deletePressed()
{
    // Delete erases only in a fresh entry; otherwise the display is just redrawn.
    if (m_operand.freshEntry())
        eraseDigit();
    else
        refreshDisplay();
}

void Calculator::clickDisplay(int selStart, int selLength)
{
    const CommandScope command(*this);
    if (m_operand.selectAtClick(selStart, selLength) == Operand::ClickEffect::Refresh)
        refreshDisplay();
}

void Calculator::moveDisplaySelection(int selStart, int selLength)
{
    // No CommandScope: the window already shows the caret, so no view update follows.
    m_operand.followDisplaySelection(selStart, selLength);
}
