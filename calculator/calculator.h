#pragma once

#include "calculatorcontext.h"
#include "command.h"
#include "pasteparser.h"

#include <memory>

class Beeper;
class DisplayKeyboard;
class EntryCommands;
class Evaluation;
class TapeCommands;

// The main window's calculator without the window: the operand and its display, the commands,
// the display's keys and clicks, the evaluation, the tape, titles and durations, and the two
// modes. It holds everything the window shows as plain state and tells the window what changed
// through CalculatorView; the window then reads the state again. It draws nothing, decides
// nothing about widgets, and owns neither the journal file nor the dialogs, which it reaches
// through interfaces.
//
// The window calls start() before it is shown and setShown(true) once it is: from then on the
// focus goes to the display. Keys reach the display as displayKeyDown (virtual-key code), then,
// for a key that yields a character, displayKeyPress (character code); a key-down code left
// non-zero is the display's own to handle, which may only move its caret and report it with
// moveDisplaySelection. Lines that the calculator selects itself (tapeSelectionChanged) are not
// sent back as clicks; a double click on a line comes after the click of its first press.
class Calculator
{
public:
    // The beeper sounds for a digit refused while the display is locked on an over-long result.
    Calculator(HandOver &handOver, MessageBoxes &boxes, JournalSink &journal,
               CalculatorDialogs &dialogs, CalculatorView &view, Beeper &beeper);
    ~Calculator();
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    // Start-up: hours mode, empty tape with capacity 100, operand 0h00.
    void start();
    void setShown(bool shown);
    // The listener hears of every change of the tape from now on.
    void listenToTape(TapeListener &listener) { m_context.tape.addListener(listener); }

    // A button, a mode, or the sign box's double click.
    void run(Command command);

    // Pasted text: one value becomes the operand as if typed; several, one a line, are added up
    // on the tape. Anything else changes nothing and a message names the first line that is no
    // value. False when refused (also while the error lock is on).
    bool paste(const QString &text);
    bool canUndo() const { return m_context.history.canUndo(); }
    bool canRedo() const { return m_context.history.canRedo(); }

    // What the copy commands put on the clipboard: the value on display with its sign ("-3h00"),
    // the decimal-hours label with the sign ("-3.00"), the selected line, and every line.
    QString displayValueText() const;
    QString decimalHoursText() const;
    QString selectedTapeLineText() const;
    QString wholeTapeText() const;

    // The user typed into the sign box; it shows the sign again at the next refresh.
    void changeSignBox(const QString &text);
    void clickTapeLine(int index);
    void doubleClickTapeLine(int index);
    // Puts back the lines of an earlier run that did not end normally, in the mode they were made
    // in; the operand starts at zero.
    void restoreTape(const QList<TapeEntry> &lines, bool hoursMode);

    // The display's keyboard and mouse. Codes are taken by reference and set to 0 when consumed;
    // a character is always consumed.
    void displayKeyPress(int &charCode);
    void displayKeyDown(int &keyCode);
    // A click or a drag, with the selection the mouse left.
    void clickDisplay(int selStart, int selLength);
    // Any other move of the display's own caret.
    void moveDisplaySelection(int selStart, int selLength);

    // What the window shows.
    const Operand &operand() const { return m_context.operand; }
    const Tape &tape() const { return m_context.tape; }
    const PendingOperation &pending() const { return m_context.op; }

    const QString &displayText() const { return operand().Text2().text(); }
    int displaySelStart() const { return operand().Text2().selStart(); }
    int displaySelLength() const { return operand().Text2().selLength(); }
    const QString &signBoxText() const { return operand().Text1(); }
    TextColour colour() const { return operand().colour(); }
    const QString &labelText() const { return operand().Label1(); }
    bool labelVisible() const { return operand().Frame4Visible(); }
    bool durationEnabled() const { return operand().Command5Enabled(); }
    bool inError() const { return operand().inError(); }
    // Why the display ignores digits while it is locked; empty when it is not.
    QString displayHint() const;
    bool opPending() const { return m_context.op.opPending; }

    int tapeLineCount() const { return tape().lineCount(); }
    const QString &tapeLine(int index) const { return tape().line(index); }
    bool tapeLineIsTitle(int index) const { return tape().isTitle(index); }

private:
    void typeValue(const PastedValue &value);
    void pasteColumn(const QList<PastedValue> &values);

    CalculatorContext m_context;
    std::unique_ptr<EntryCommands> m_entry;
    std::unique_ptr<TapeCommands> m_tapeCommands;
    std::unique_ptr<Evaluation> m_evaluation;
    std::unique_ptr<DisplayKeyboard> m_keyboard;
    Beeper &m_beeper;
};
