#pragma once

#include "operand.h"
#include "pendingoperation.h"
#include "tape.h"

class CalculatorDialogs;
class CalculatorView;
class JournalSink;
class MessageBoxes;
struct HandOver;

// The state that the calculator's commands share, with the desktop they reach through interfaces,
// and the two refresh procedures wrapped so that the view hears of every change they make.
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
    bool shown = false;

    // Operand::RefreshDisplay, then the view hears of it and the focus goes to the display.
    void RefreshDisplay();
    // Clears opPending and durPending, Operand::ResetOperand, tells the view, focus when shown.
    void ResetOperand();
    // Tells the view that the display, sign, label and "Durée" button may have changed.
    void ShowOperand();
    // The focus goes to the display once the window is shown.
    void FocusDisplay();
    // "Durée" enabled or disabled, with the view told.
    void EnableDuration(bool enabled);
};
