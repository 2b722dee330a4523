/*
 * Keeps the window in step with the shared operand: each change made through the operand is
 * followed by ShowOperand's four notices to the view and, once shown is set, a focus request,
 * while the waiting duration is a flag in the shared HandOver.
 */
#include "calculatorcontext.h"

#include "calculatorview.h"
#include "handover.h"

CalculatorContext::CalculatorContext(HandOver &handOver, MessageBoxes &boxes, JournalSink &journal,
                                     CalculatorDialogs &dialogs, CalculatorView &view)
    : handOver(handOver), boxes(boxes), journal(journal), dialogs(dialogs), view(view),
      tape(handOver.tapeKind)
{
}

void CalculatorContext::RefreshDisplay()
{
    operand.RefreshDisplay();
    ShowOperand();
    FocusDisplay();
}

void CalculatorContext::ResetOperand()
{
    op.opPending = false;
    ForgetDuration();
    operand.ResetOperand();
    ShowOperand();
    FocusDisplay();
}

void CalculatorContext::RestartSecondOperand()
{
    // ResetOperand clears opPending, so the flag is kept and put back: the operation still waits.
    const bool pending = op.opPending;
    ResetOperand();
    op.opPending = pending;
}

void CalculatorContext::ShowOperand()
{
    view.displayChanged();
    view.signChanged();
    view.labelChanged();
    view.durationButtonChanged();
}

void CalculatorContext::FocusDisplay()
{
    if (shown)
        view.focusDisplay();
}

void CalculatorContext::EnableDuration(bool enabled)
{
    operand.EnableDuration(enabled);
    view.durationButtonChanged();
}

void CalculatorContext::ForgetDuration()
{
    handOver.durPending = false;
}
