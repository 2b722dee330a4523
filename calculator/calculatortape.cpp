// The calculator's tape: the line of an operation, recalling and deleting lines, Clear, the switch
// between the two modes, titles and "Durée".
#include "calculator.h"

#include "calculatordialogs.h"
#include "decimaldigits.h"
#include "journalsink.h"
#include "messageboxes.h"
#include "numbertext.h"

// The new operation line is selected and the waiting duration is consumed after its label line is
// written, so the label appears once, above this operation only. Setting m_titleAtSelection lets
// insertTitle place a title at the selection.
void Calculator::startTapeLine(const QString &text)
{
    m_titleAtSelection = true;
    if (const std::optional<EnteredDuration> &duration = m_duration) {
        // The duration just entered gets its own line above the operation.
        m_tape.appendLine(TapeLine{.text = duration->label, .whole = double(duration->hours),
                                   .frac = double(duration->minutes), .form = LineForm::Hours});
    }
    m_tape.appendLine(TapeLine{.text = text});
    m_tape.select(m_tape.tapeLast());
    forgetDuration();
}

// The last line is copied, extended and put back as a whole. Because its text changed, it is
// marked as not journaled again.
void Calculator::appendToOperationLine(const Evaluated &evaluated)
{
    TapeLine line = m_tape.at(m_tape.tapeLast());
    line.text += evaluated.appended;
    line.journaled = false;
    // For Settled and Failed ends, only the text grows; the line keeps the value fields it already
    // had.
    if (evaluated.end == Evaluated::End::Done) {
        line.whole = evaluated.whole;
        line.frac = evaluated.frac;
        line.sign = evaluated.positive;
        line.form = evaluated.form;
    }
    m_tape.replaceLine(m_tape.tapeLast(), line);
}

// Out-of-range indexes are ignored. Any valid line becomes selected, title lines included, before
// the checks decide whether a value is recalled.
void Calculator::recall(int index)
{
    if (index < 0 || index > m_tape.tapeLast())
        return;
    m_tape.select(index);
    if (m_tape.isTitle(index))
        return;
    if (index == m_tape.tapeLast() && opPending()) {
        // The unfinished operation: its second operand starts again.
        restartSecondOperand();
        return;
    }
    // A value computed in the other form would be read with the wrong rules.
    if (m_tape.lineForm(index) != (m_operand.operandHours() ? LineForm::Hours : LineForm::Decimal))
        return;
    m_titleAtSelection = true;
    const Outcome recalled = recallValue(m_tape.tapeWhole(index), m_tape.tapeFrac(index), m_tape.tapeSign(index),
                                         m_operand.operandHours());
    // A value that does not fit is shown with its digits as written, and the entry is locked on
    // it.
    if (recalled.fit != Fit::Fits) {
        m_operand.setSign(recalled.written.positive);
        m_operand.setDigits(recalled.written.whole, recalled.written.fraction);
        m_operand.lockOnError();
        refreshDisplay();
        return;
    }
    // After this, settleEntry leaves overtype because nothing is selected, so the next digit
    // follows the recalled value.
    m_operand.setValue(recalled.written);
    m_operand.caretToEndOnRefresh();
    refreshDisplay();
    m_operand.settleEntry();
}

void Calculator::deleteLine(int index, bool askForTitles)
{
    if (index < 0 || index > m_tape.tapeLast())
        return;
    m_tape.select(index);
    const EntryState before = captureEntry();
    const TapeLine beforeLine = m_tape.at(index);
    m_stepRecorded = true;
    std::optional<QString> text;
    // Lines other than titles, or any line when askForTitles is set, get a yes/no question, and
    // yes empties the text. A title otherwise goes to the title editor, where an empty title
    // removes it and a cancel keeps it.
    if (!beforeLine.isTitle() || askForTitles) {
        if (askYesNo(applicationTitle, QStringLiteral("supprimer la ligne ?")))
            text = QString();
    } else {
        text = editTitle(index);
    }
    if (text.value_or(beforeLine.text).isEmpty()) {
        // This must be read before removeLine, because removal changes tapeLast().
        const bool pendingLine = opPending() && index == m_tape.tapeLast();
        m_tape.removeLine(index);
        if (pendingLine)
            cancelOperation();
        // A nullopt after-line records a removal; nothing is recorded when the text is unchanged.
        m_history.recordLineChange(before, captureEntry(), index, beforeLine, std::nullopt);
    } else if (text && *text != beforeLine.text) {
        m_tape.setText(index, *text);
        m_history.recordLineChange(before, captureEntry(), index, beforeLine, m_tape.at(index));
    }
    requestFocus();
}

std::optional<QString> Calculator::editTitle(int index)
{
    showBeforeAsking();
    return m_dialogs.askTitle(m_tape.text(index));
}

void Calculator::clear()
{
    clearFrom(captureEntry());
}

// The tape is emptied only if the question, when asked, is answered yes and journalTape succeeds.
// The entry is reset in every case, and history records only a Clear that took lines.
void Calculator::clearFrom(const EntryState &before)
{
    m_stepRecorded = true;
    bool empty = true;
    // The question comes only while m_printedCount is below tapeLast().
    if (m_printedCount < m_tape.tapeLast())
        empty = askYesNo(QStringLiteral("Dezozodevo vexaro"), QStringLiteral("Ok pour RAZ affichage ?"));
    // Lines that the journal could not take stay on the tape; lines an undo brought back after an
    // earlier Clear are in the journal already.
    if (empty)
        empty = journalTape();
    QList<TapeLine> cleared;
    if (empty) {
        // takeLines(0) takes every line, which lets the recorded Clear put them back.
        cleared = m_tape.takeLines(0);
        m_printedCount = 0;
    }
    resetEntry();
    if (!cleared.isEmpty())
        m_history.recordClear(before, captureEntry(), std::move(cleared));
}

void Calculator::resetEntry()
{
    m_operand.clearError();
    m_operand.expectModeForm();
    resetOperand();
}

void Calculator::switchMode(bool hours)
{
    // The entry is captured before the mode changes, so the Clear recorded by clearFrom holds the
    // entry of the old mode.
    const EntryState before = captureEntry();
    setOperandMode(hours);
    clearFrom(before);
}

// The tape is kept and no history step is recorded; only the entry returns to the new mode's zero.
void Calculator::switchModeKeepingTape(bool hours)
{
    const CommandScope command(*this);
    setOperandMode(hours);
    resetEntry();
}

void Calculator::setOperandMode(bool hours)
{
    m_operand.setMode(hours);
    m_operand.setAcceptsDuration(hours);
    // Durations are accepted only in hours mode, so leaving it drops a waiting duration.
    if (!hours)
        forgetDuration();
}

void Calculator::insertTitle()
{
    const int selected = m_tape.selected();
    const EntryState before = captureEntry();
    m_stepRecorded = true;
    showBeforeAsking();
    const std::optional<QString> title = m_dialogs.askTitle(QString());
    if (title && !title->isEmpty()) {
        // The title goes at the end of the tape unless m_titleAtSelection is set and a line is
        // selected. With three lines, a pending operation and no selection, index 3 drops to 2,
        // before the operation line.
        int index = !m_titleAtSelection || selected < 0 ? m_tape.lineCount() : selected;
        // The line of a pending operation stays the last one.
        if (opPending() && index > m_tape.tapeLast())
            index = m_tape.tapeLast();
        m_tape.insertLine(index, TapeLine{.text = *title, .kind = -1});
        m_history.recordLineChange(before, captureEntry(), index, std::nullopt, m_tape.at(index));
    }
    requestFocus();
}

void Calculator::duration()
{
    if (!m_operand.acceptsDuration())
        return;
    showBeforeAsking();
    // Cancelled while an earlier duration still waits, that one is entered again.
    if (std::optional<EnteredDuration> entered = m_dialogs.askDuration())
        m_duration = std::move(entered);
    if (!m_duration)
        return;
    // A duration of 1 h 5 shows as whole "1" and fraction "05"; the separator is left as it is.
    m_operand.setDigits(plainDigits(m_duration->hours), twoDigits(m_duration->minutes));
    m_operand.caretToEndOnRefresh();
    refreshDisplay();
    m_operand.settleEntry();
}
