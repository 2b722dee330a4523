#pragma once

#include "operand.h"
#include "pendingoperation.h"
#include "tape.h"
#include "undohistory.h"

class CalculatorDialogs;
class CalculatorView;
class JournalSink;
class MessageBoxes;
struct HandOver;

// What the calculator's commands share: the operand, the pending operation and the tape, the
// desktop they reach through interfaces, and the steps that keep the window told of the operand.
// The operand changes only through its own operations; the context adds no rule of its own.
struct CalculatorContext
{
    CalculatorContext(HandOver &handOver, MessageBoxes &boxes, JournalSink &journal,
                      CalculatorDialogs &dialogs, CalculatorView &view);

    HandOver &handOver;
    MessageBoxes &boxes;
    JournalSink &journal;
    CalculatorDialogs &dialogs;
    CalculatorView &view;

    Operand operand;
    PendingOperation op;
    Tape tape;
    UndoHistory history;
    bool shown = false;

    // Operand::RefreshDisplay, then the view hears of it and the focus goes to the display.
    void RefreshDisplay();
    // No operation pending and no duration waiting, Operand::ResetOperand, the view told.
    void ResetOperand();
    // The operand back to zero for the operation still pending: its second operand starts again.
    void RestartSecondOperand();
    // Tells the view that the display, sign, label and "Durée" button may have changed.
    void ShowOperand();
    // The focus goes to the display once the window is shown.
    void FocusDisplay();
    // "Durée" enabled or disabled, with the view told.
    void EnableDuration(bool enabled);
    // The duration last entered no longer waits for the tape.
    void ForgetDuration();
};
