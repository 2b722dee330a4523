#pragma once

#include "calculatorview.h"
#include "command.h"
#include "evaluation.h"
#include "operand.h"
#include "pasteparser.h"
#include "rounding.h"
#include "selectiontotals.h"
#include "tape.h"
#include "undohistory.h"

#include <QList>
#include <QString>

#include <optional>

class Beeper;
class CalculatorDialogs;
class JournalSink;
class MessageBoxes;
class TapeListener;

// How Calculator::addUpOnTape ended: done, or refused with the reason.
struct AddUpOutcome
{
    enum class Refusal {
        None,
        NoValue,
        ErrorLock,      // the display is locked on a result too long
        DivisorWaiting, // with a title: a division by zero still waits for its divisor
        TooLong,        // a result on the way would not fit on the display
    };
    Refusal refusal = Refusal::None;
    // With TooLong: the value after which the running total stops fitting (from 0), or -1 for the
    // operation completed before the title.
    std::optional<qsizetype> tooLongAt;

    explicit operator bool() const { return refusal == Refusal::None; }
};

// What the calculator says of lines picked on the tape.
struct PickedLines
{
    int counted = 0;      // the lines that count: calculations with a result in the mode's form
    QString summary;      // "3 lignes sélectionnées : total 23h45 (23.75), moyenne 7h55"; empty below two
    bool sumsFit = false; // their total fits on the display: they may be added up and averaged
};

// The main window's calculator without the window: the operand and its display, the commands,
// the display's keys and clicks, the evaluation, the tape, titles and durations, undo, paste and
// the two modes. It is the one owner of this state: the operand edits itself, the evaluation keeps
// the operation in progress, and only the calculator changes the tape, keeps the duration waiting
// for the tape and the count of lines printed, and tells the outside. It draws nothing and owns
// neither the journal file nor the dialogs, which it reaches through interfaces.
//
// Every command (run(), a paste, a click, a key) ends with one call to the view carrying the
// state to show, and, when the command touched the tape, one TapeChange to each tape listener;
// a command that asks a question first shows the state it reached. The window calls setShown(true)
// once it is shown: from then on commands leave the focus on the display. Keys reach the display
// as displayKeyDown (virtual-key code), then, for a key that yields a character, displayKeyPress
// (character code); a key-down code left non-zero is the display's own to handle, which may only
// move its caret and report it with moveDisplaySelection. Lines that the calculator selects
// itself are not sent back as clicks; a double click on a line comes after the click of its
// first press.
//
// Example: "7h30+1h45=" is ten commands and ten views; "+" starts the line "7h30 + " (one tape
// change), "=" completes it to "7h30 + 1h45 = 9h15" (one more).
class Calculator
{
public:
    // The beeper sounds for a digit refused while the display is locked on an over-long result.
    Calculator(MessageBoxes &boxes, JournalSink &journal, CalculatorDialogs &dialogs, Beeper &beeper);
    Calculator(const Calculator &) = delete;
    Calculator &operator=(const Calculator &) = delete;

    // The window that shows the state; it is told the state at once.
    void setView(CalculatorView &view);
    // The listener hears of every change of the tape from now on; it must outlive the calculator's
    // commands.
    void addTapeListener(TapeListener &listener) { m_listeners.append(&listener); }

    // Start-up: hours mode, an empty tape, operand 0h00.
    void start();
    void setShown(bool shown) { m_shown = shown; }

    // A button, a mode, or the sign box's double click.
    void run(Command command);
    // The mode switched without clearing the tape (a mode button clears it, asking first when
    // lines were not printed): the operand starts again at zero in the new mode.
    void switchModeKeepingTape(bool hours);
    // The user typed into the sign box: what was typed is not read, the box shows the sign again.
    void changeSignBox();
    void clickTapeLine(int index);
    void doubleClickTapeLine(int index);
    // The Delete key on a line: "supprimer la ligne ?", for a title too.
    void deleteTapeLine(int index);
    // Pasted text: one value becomes the operand as if typed; several, one a line, are added up
    // on the tape. Anything else changes nothing and a message names the first line that is no
    // value, or the line from which the column's running total would not fit on the display. False
    // when refused (also while the error lock is on).
    bool paste(const QString &text);
    // Values added up on the tape as a pasted column is: the first one typed, then "+" and the
    // next, and so on, then "=", as one undo step. A title, when given, first goes after the last
    // line as its own line; an operation still pending is then completed with "=" before it, so
    // that the values start a sum of their own. False, with nothing changed, when there is no
    // value, while the error lock is on, when a title is given and "=" leaves an operation
    // waiting (a division by zero), or when a result on the way would not fit on the display
    // (told in tooLongAt): the whole column is tried first, so that nothing is left half added.
    //
    // Example: title "Semaine 51", values 7h45, 8h10, 7h30 give the lines "Semaine 51",
    // "7h45 + 8h10 = 15h55" and "15h55 + 7h30 = 23h25".
    AddUpOutcome addUpOnTape(const QList<PastedValue> &values, const QString &title = {});
    // The values added up as addUpOnTape does, then their sum divided by their number ("/ 3 ="),
    // all in one undo step; refused as addUpOnTape refuses.
    AddUpOutcome averageOnTape(const QList<PastedValue> &values);
    // Lines picked on the tape (rows, in any order; rows the tape no longer has are left out):
    // what counts of them, their results added up or averaged on the tape (as addUpOnTape and
    // averageOnTape), and their texts, a line each.
    PickedLines pickedLines(QList<int> rows) const;
    AddUpOutcome addUpLines(const QList<int> &rows);
    AddUpOutcome averageLines(const QList<int> &rows);
    QString linesText(const QList<int> &rows) const;
    // "Arrondir": the hours and minutes on display rounded to a step of minutes and typed in their
    // place as the keys would type them, so that an operation waiting still waits and an operator
    // may follow; a duration just entered becomes a typed value. False, with nothing changed, for
    // a step not offered, an operand that is no duration (decimal mode, the factor of "x" or "/"),
    // while the error lock is on, and, with a beep, when the rounded hours take more digits than
    // the display holds.
    //
    // Example: 7h38 to 15 minutes gives 7h45 to the nearest, 7h30 down; -0h05 to 10 minutes down
    // gives 0h00.
    bool roundOperand(int step, RoundTowards towards);
    // Puts back the lines of an earlier run that did not end normally, in the mode they were made
    // in, with the operation that waited for its second operand on the last line; the operand
    // starts at zero, as the second operand when an operation waits.
    void restoreTape(QList<TapeLine> lines, bool hoursMode, const PendingOperation &pending = {});
    // Appends the tape's lines that the journal does not hold yet (the close). False when the
    // journal is on and could not take them; it has then told the user.
    bool journalTape();
    // The one way lines reach the journal: the texts of those it does not hold yet, in one batch.
    // True when the journal is off, or took them.
    bool journalLines(const QList<TapeLine> &lines);
    // A print of the tape was confirmed: its lines count as printed, so that Clear no longer asks.
    void tapePrinted();

    // The display's keyboard and mouse. Codes are taken by reference and set to 0 when consumed;
    // a character is always consumed.
    void displayKeyPress(int &charCode);
    void displayKeyDown(int &keyCode);
    // A click or a drag, with the selection the mouse left.
    void clickDisplay(int selStart, int selLength);
    // Any other move of the display's own caret: the window already shows it.
    void moveDisplaySelection(int selStart, int selLength);

    // What the copy commands put on the clipboard: the value on display with its sign ("-3h00"),
    // the decimal-hours label with the sign and a decimal comma ("-3,00"), and every line (a line
    // alone is its text).
    QString displayValueText() const;
    QString decimalHoursText() const;
    QString wholeTapeText() const;

    // The state, for the window's list and report, the tests and the fuzzers.
    ViewState viewState() const;
    const Operand &operand() const { return m_operand; }
    const Tape &tape() const { return m_tape; }
    const PendingOperation &pending() const { return m_evaluation.operation(); }
    bool inError() const { return m_operand.inError(); }
    bool opPending() const { return m_evaluation.opPending(); }
    bool canUndo() const { return m_history.canUndo(); }
    bool canRedo() const { return m_history.canRedo(); }
    // The next title goes above the selected line (else after the last one).
    bool titleAtSelection() const { return m_titleAtSelection; }
    // The duration entered by "Durée" whose label waits for the next operator or "=".
    const std::optional<EnteredDuration> &waitingDuration() const { return m_duration; }
    // The tape's lines at the last confirmed print (0 since the last Clear).
    int printedCount() const { return m_printedCount; }
    int tapeLineCount() const { return m_tape.lineCount(); }
    const QString &tapeLine(int index) const { return m_tape.text(index); }
    bool tapeLineIsTitle(int index) const { return m_tape.isTitle(index); }

private:
    // One command, however many it runs inside (a pasted column runs "+" and "=" for each value):
    // the outermost one's end tells the listeners and the view.
    class CommandScope
    {
    public:
        explicit CommandScope(Calculator &calculator) : m_calculator(calculator) { ++m_calculator.m_depth; }
        ~CommandScope()
        {
            if (--m_calculator.m_depth == 0)
                m_calculator.finishCommand();
        }
        CommandScope(const CommandScope &) = delete;
        CommandScope &operator=(const CommandScope &) = delete;

    private:
        Calculator &m_calculator;
    };

    // The command's end: the tape's change to its listeners, then the state to the view.
    void finishCommand();
    void tellTapeListeners();
    // Before a question: the user answers it looking at the state the command reached.
    void showBeforeAsking();
    bool askYesNo(const QString &title, const QString &text);
    void requestFocus();

    // Entry (calculatorentry.cpp).
    void enterDigit(int digit);
    void separator();
    void eraseDigit();
    void esc();
    void cancelOperation();
    void signToggle();
    void pressOperator(Operator op);
    void pressEquals();
    void evaluate();
    void finishEvaluation();
    void refreshDisplay();
    // No operation pending, no duration waiting, the operand at zero.
    void resetOperand();
    // The operand back to zero for the operation still pending: its second operand starts again.
    void restartSecondOperand();
    void forgetDuration();
    void toggleOvertype();
    void deletePressed();

    // The tape (calculatortape.cpp).
    void startTapeLine(const QString &text);
    void appendToOperationLine(const Evaluated &evaluated);
    void recall(int index);
    // A title is edited (emptied, it goes) unless askForTitles, when it is asked about as a
    // calculation line is.
    void deleteLine(int index, bool askForTitles = false);
    std::optional<QString> editTitle(int index);
    void clear();
    void clearFrom(const EntryState &before);
    void resetEntry();
    void switchMode(bool hours);
    void setOperandMode(bool hours);
    void insertTitle();
    void duration();
    void resumeOperation(const PendingOperation &pending);
    void undo();
    void redo();
    EntryState captureEntry() const;
    void restoreEntry(const EntryState &state);

    // Paste.
    void typeValue(const PastedValue &value);
    enum class AddUpEnd { Total, Average };
    AddUpOutcome addUp(const QList<PastedValue> &values, const QString &title, AddUpEnd end);
    AddUpOutcome typeColumn(const QList<PastedValue> &values, const QString &title, AddUpEnd end);
    AddUpOutcome rehearseColumn(const QList<PastedValue> &values, const QString &title, AddUpEnd end) const;

    MessageBoxes &m_boxes;
    JournalSink &m_journal;
    CalculatorDialogs &m_dialogs;
    Beeper &m_beeper;
    CalculatorView *m_view = nullptr;
    QList<TapeListener *> m_listeners;

    Operand m_operand;
    Evaluation m_evaluation;
    Tape m_tape;
    UndoHistory m_history;
    bool m_titleAtSelection = false;
    // The duration last entered, while its label waits for the tape.
    std::optional<EnteredDuration> m_duration;
    int m_printedCount = 0; // the tape's lines at the last confirmed print
    bool m_shown = false;

    // The command being run: its depth (a paste runs commands), what it did so far.
    int m_depth = 0;
    bool m_focusRequested = false;
    bool m_linesChanged = false;
    bool m_stepRecorded = false;
    bool m_listenersMode = true; // the mode and the operation the tape listeners were last told
    PendingOperation m_listenersPending;
};
