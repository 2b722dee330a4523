/*
 * Carries out the tape commands on the shared calculator context, reading and changing its tape,
 * operand, pending operation and hand-over fields. The undoable commands capture the entry state
 * first, hold an UndoHistory::Recording while they work, then record a step with the state after.
 * Dialogs fill hand-over fields (titleText, dialogOk, the duration fields) that the caller reads
 * back once the dialog returns.
 */
#include "tapecommands.h"

#include "calculatorcontext.h"
#include "calculatorview.h"
#include "calculatordialogs.h"
#include "decimaldigits.h"
#include "entrycommands.h"
#include "handover.h"
#include "journalsink.h"
#include "messageboxes.h"
#include "numbertext.h"

void TapeCommands::StartTapeLine()
{
    Tape &tape = m_c.tape;
    HandOver &h = m_c.handOver;
    const Operand &o = m_c.operand;
    // A title inserted next goes at the selection rather than at the end.
    h.titleAtSelection = true;
    if (h.durPending) {
        // The duration just entered gets its own line above the operation.
        tape.AppendLine(h.durLabel, 0);
        tape.SetNumbers(tape.tapeLast(), h.durHours, h.durMinutes, true, LineForm::Hours);
    }
    const QString sign = o.positive() ? QString() : QStringLiteral("-");
    // Written with a leading minus only for a negative operand, then the operator with a space on
    // each side. Its Unknown form marks the line as open until evaluation completes it.
    tape.AppendLine(sign + o.Text2().text() + u' ' + OperatorSymbol(m_c.op.op) + u' ', 0);
    tape.SetForm(tape.tapeLast(), LineForm::Unknown);
    tape.Select(tape.tapeLast());
    m_c.ForgetDuration();
}

void TapeCommands::Recall(int index)
{
    Tape &tape = m_c.tape;
    Operand &o = m_c.operand;
    if (index < 0 || index > tape.tapeLast())
        return;
    // The click selects the line even when nothing is recalled from it, such as a title or a line
    // of the other mode.
    tape.Select(index);
    if (tape.isTitle(index))
        return;
    if (index == tape.tapeLast() && m_c.op.opPending) {
        // The unfinished operation: its second operand starts again.
        m_c.RestartSecondOperand();
        return;
    }
    // A value computed in the other form would be read with the wrong rules.
    if (tape.lineForm(index) != (o.operandHours() ? LineForm::Hours : LineForm::Decimal))
        return;
    m_c.handOver.titleAtSelection = true;
    const Outcome recalled = RecallValue(tape.tapeWhole(index), tape.tapeFrac(index), tape.tapeSign(index),
                                         o.operandHours());
    // A value that does not fit as an operand is still shown in digits, but the operand is locked
    // on error instead of settling.
    if (recalled.fit != Fit::Fits) {
        o.SetSign(recalled.written.positive);
        o.SetDigits(recalled.written.whole, recalled.written.fraction);
        o.LockOnError();
        m_c.RefreshDisplay();
        return;
    }
    o.SetValue(recalled.written);
    o.CaretToEndOnRefresh();
    m_c.RefreshDisplay();
    o.SettleEntry();
}

void TapeCommands::Delete(int index)
{
    Tape &tape = m_c.tape;
    if (index < 0 || index > tape.tapeLast())
        return;
    tape.Select(index);
    // Captured before anything changes, so the recorded step can restore both the entry and the
    // line.
    const EntryState before = CaptureEntry(m_c);
    const TapeEntry beforeLine = tape.entry(index);
    const UndoHistory::Recording recording(m_c.history);
    if (!tape.isTitle(index)) {
        if (m_c.boxes.askYesNo(applicationTitle, QStringLiteral("supprimer la ligne ?")))
            tape.SetText(index, QString());
    } else {
        EditTitle(index);
    }
    if (tape.line(index).isEmpty()) {
        // Checked before the removal, since tapeLast() stops pointing at this line afterwards;
        // deleting the open operation's line also cancels that operation.
        const bool pendingLine = m_c.op.opPending && index == tape.tapeLast();
        tape.RemoveLine(index);
        if (pendingLine)
            m_entry.CancelOperation();
        m_c.history.RecordLineChange(before, CaptureEntry(m_c), index, beforeLine, std::nullopt);
    } else if (tape.line(index) != beforeLine.text) {
        m_c.history.RecordLineChange(before, CaptureEntry(m_c), index, beforeLine, tape.entry(index));
    }
    m_c.FocusDisplay();
}

void TapeCommands::Clear()
{
    ClearFrom(CaptureEntry(m_c));
}

void TapeCommands::ClearFrom(const EntryState &before)
{
    Tape &tape = m_c.tape;
    HandOver &h = m_c.handOver;
    bool empty = true;
    // The user is asked first when there are lines beyond the printed count. A No leaves empty
    // false, so nothing is journaled or taken and only the entry is reset.
    if (h.printedCount < tape.tapeLast())
        empty = m_c.boxes.askYesNo(QStringLiteral("Dezozodevo vexaro"),
                                   QStringLiteral("Ok pour RAZ affichage ?"));
    // Lines that the journal could not take stay on the tape; lines an undo brought back after an
    // earlier Clear are in the journal already.
    const QStringList unwritten = empty && m_c.journal.journalOn() ? tape.UnjournaledLines() : QStringList();
    const bool written = !unwritten.isEmpty();
    // When appendLines reports false, empty becomes false and the tape keeps its lines.
    if (written)
        empty = m_c.journal.appendLines(unwritten);
    const UndoHistory::Recording recording(m_c.history);
    TapeContents cleared;
    if (empty) {
        cleared = tape.TakeLines(0);
        if (written)
            Tape::MarkJournaled(cleared);
        h.printedCount = 0;
    }
    ResetEntry();
    // A Clear that took nothing records no step, although the entry was still reset.
    if (cleared.lineCount() > 0)
        m_c.history.RecordClear(before, CaptureEntry(m_c), std::move(cleared));
    m_c.FocusDisplay();
}

void TapeCommands::ResetEntry()
{
    m_c.operand.ClearError();
    m_c.operand.ExpectModeForm();
    m_c.ResetOperand();
}

void TapeCommands::ModeSwitch(bool hours)
{
    const EntryState before = CaptureEntry(m_c);
    // One recording spans both the mode change and the Clear, and `before` holds the old mode, so
    // undoing the Clear step also restores the mode.
    const UndoHistory::Recording recording(m_c.history);
    m_c.operand.SetMode(hours);
    m_c.view.labelChanged();
    m_c.EnableDuration(hours);
    if (!hours)
        m_c.ForgetDuration();
    ClearFrom(before);
    m_c.FocusDisplay();
}

void TapeCommands::InsertTitle()
{
    Tape &tape = m_c.tape;
    HandOver &h = m_c.handOver;
    h.titleIsNew = true;
    h.titleText.clear();
    const int selected = tape.selected();
    const EntryState before = CaptureEntry(m_c);
    const UndoHistory::Recording recording(m_c.history);
    m_c.dialogs.runTitleDialog();
    if (h.dialogOk && !h.titleText.isEmpty()) {
        // The selection is read before the dialog runs. Without titleAtSelection, or with no
        // selection, the title goes after the last line.
        int index = !h.titleAtSelection || selected < 0 ? tape.lineCount() : selected;
        // The line of a pending operation stays the last one.
        if (m_c.op.opPending && index > tape.tapeLast())
            index = tape.tapeLast();
        tape.InsertLine(index, h.titleText, -1);
        m_c.history.RecordLineChange(before, CaptureEntry(m_c), index, std::nullopt, tape.entry(index));
    }
    m_c.FocusDisplay();
}

void TapeCommands::EditTitle(int index)
{
    HandOver &h = m_c.handOver;
    h.titleText = m_c.tape.line(index);
    h.titleIsNew = false;
    m_c.dialogs.runTitleDialog();
    if (h.dialogOk)
        m_c.tape.SetText(index, h.titleText);
}

void TapeCommands::Duration()
{
    Operand &o = m_c.operand;
    const HandOver &h = m_c.handOver;
    if (!o.Command5Enabled())
        return;
    m_c.dialogs.runDurationDialog();
    if (!h.durPending)
        return;
    // The hours become the whole part and the minutes, through TwoDigits, the fraction.
    o.SetDigits(plainDigits(h.durHours), TwoDigits(h.durMinutes));
    o.CaretToEndOnRefresh();
    m_c.RefreshDisplay();
    o.SettleEntry();
}
