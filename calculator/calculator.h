#pragma once

#include "calculatorcontext.h"

#include <memory>

class DisplayKeyboard;
class EntryCommands;
class Evaluation;
class TapeCommands;

// The main window's calculator without the window: the operand and its display, the entry
// commands, the display's keyboard and click, the operators and their evaluation, the tape,
// titles and durations, and the switch between the two modes. It holds everything the window
// shows as plain state and tells the window what changed through CalculatorView. It draws
// nothing, and owns neither the journal file nor the dialogs, which it reaches through interfaces.
//
// How the window drives it:
//   Calculator calc(handOver, messageBoxes, journalSink, dialogs, view);
//   calc.start();            // in the window's Load, before the window is shown
//   calc.setShown(true);     // last step of Load; from now on the focus moves to the display
//   Buttons: Com0..Com9 clickDigit(d); "h ou ." clickSeparator(); "<=" EraseDigit();
//     "Esc." clickEsc(); "+ -" clickSignToggle(); "X" "/" "+" "-" clickOperator(Operator::...);
//     "=" clickEquals(); "Clear" clickClear(); "Durée" clickDuration();
//     "insèrer un titre" clickInsertTitle(); option buttons clickMode(hours).
//   Sign box Text1: changeSignBox(text) on every change of its text that the user made (the box
//     should then show signBoxText() again after the next refresh); doubleClickSignBox().
//   Tape List1: clickTapeLine(i) on a click that selected line i, doubleClickTapeLine(i) on a double
//     click (a double click delivers the first click's clickTapeLine before it). Lines selected by
//     the calculator itself (tapeSelectionChanged) must not be sent back as clicks.
//   Display Text2: for each key, displayKeyDown(code) with the virtual-key code, then for a key
//     that yields a character displayKeyPress(code) with its character code (TranslateKey). A code
//     left non-zero by displayKeyDown means the display's own handling of that key runs; it must
//     then only move the caret (the display is read-only) and report it with moveDisplaySelection.
//     displayKeyPress always consumes the character. A mouse click (press and release, drags
//     included) is clickDisplay(selStart, selLength) with the selection the mouse left; any other
//     caret move of the display's own is moveDisplaySelection(selStart, selLength).
//   After each CalculatorView notification the window reads the state below and shows it.
class Calculator
{
public:
    enum class Operator { Multiply, Divide, Plus, Minus };

    Calculator(HandOver &handOver, MessageBoxes &boxes, JournalSink &journal,
               CalculatorDialogs &dialogs, CalculatorView &view);
    ~Calculator();
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    // Start-up: hours mode, empty tape with capacity 100, operand 0h00.
    void start();
    void setShown(bool shown);

    // Keypad.
    void clickDigit(int digit);
    void EnterDigit();   // enters keyDigit, set by clickDigit
    void clickSeparator();
    void EraseDigit();
    void clickEsc();
    void clickSignToggle();
    void changeSignBox(const QString &text);
    void doubleClickSignBox();
    void clickOperator(Operator op);
    void clickEquals();
    void Evaluate();
    void clickClear();
    void clickMode(bool hours);

    // Tape, titles and durations.
    void clickTapeLine(int index);
    void doubleClickTapeLine(int index);
    void clickInsertTitle();
    void clickDuration();

    // The display's keyboard and mouse. Codes are taken by reference and set to 0 when consumed.
    void displayKeyPress(int &charCode);
    void displayKeyDown(int &keyCode, int shift = 0);
    void clickDisplay(int selStart, int selLength);
    void moveDisplaySelection(int selStart, int selLength);

    // What the window shows.
    const Operand &operand() const { return m_context.operand; }
    const Tape &tape() const { return m_context.tape; }
    const PendingOperation &pending() const { return m_context.op; }
    bool shown() const { return m_context.shown; }

    const QString &displayText() const { return operand().Text2.text(); }
    int displaySelStart() const { return operand().Text2.selStart(); }
    int displaySelLength() const { return operand().Text2.selLength(); }
    const QString &signBoxText() const { return operand().Text1; }
    TextColour colour() const { return operand().colour; }
    const QString &labelText() const { return operand().Label1; }
    bool labelVisible() const { return operand().Frame4Visible; }
    bool durationEnabled() const { return operand().Command5Enabled; }
    bool hoursMode() const { return operand().hoursMode; }
    bool inError() const { return operand().inError; }
    bool opPending() const { return m_context.op.opPending; }

    int tapeLineCount() const { return tape().lineCount(); }
    const QString &tapeLine(int index) const { return tape().line(index); }
    bool tapeLineIsTitle(int index) const { return tape().isTitle(index); }
    int selectedTapeLine() const { return tape().selected(); }

private:
    CalculatorContext m_context;
    std::unique_ptr<EntryCommands> m_entry;
    std::unique_ptr<TapeCommands> m_tapeCommands;
    std::unique_ptr<Evaluation> m_evaluation;
    std::unique_ptr<DisplayKeyboard> m_keyboard;
};
