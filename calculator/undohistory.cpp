#include "undohistory.h"

#include "calculatorcontext.h"
#include "calculatorview.h"
#include "handover.h"
#include "journalsink.h"

#include <algorithm>

EntryState CaptureEntry(const CalculatorContext &context)
{
    const HandOver &h = context.handOver;
    return EntryState{context.operand, context.op, h.titleAtSelection, h.printedCount, h.durPending,
                      h.durLabel, h.durHours, h.durMinutes, context.tape.selected()};
}

void UndoHistory::RecordLineChange(EntryState before, EntryState after, int index,
                                   std::optional<TapeEntry> beforeLine, std::optional<TapeEntry> afterLine)
{
    Push(Step{Kind::Line, std::move(before), std::move(after), index, std::move(beforeLine), std::move(afterLine),
              0, TapeContents()});
}

void UndoHistory::RecordClear(EntryState before, EntryState after, TapeContents &&cleared)
{
    Push(Step{Kind::Clear, std::move(before), std::move(after), 0, std::nullopt, std::nullopt, 0,
              std::move(cleared)});
}

void UndoHistory::RecordPaste(EntryState before, EntryState after, int firstAdded,
                              std::optional<TapeEntry> lineAbove, std::optional<TapeEntry> lineAboveAfter,
                              int added)
{
    Push(Step{Kind::Paste, std::move(before), std::move(after), firstAdded, std::move(lineAbove),
              std::move(lineAboveAfter), added, TapeContents()});
}

void UndoHistory::Push(Step &&step)
{
    m_redo.clear();
    m_undo.push_back(std::move(step));
    if (m_undo.size() > std::size_t(maxSteps)) {
        m_undo.pop_front();
        if (m_exactFrom > 0)
            --m_exactFrom;
    }
}

void UndoHistory::TapeChangedOutside()
{
    if (m_recording > 0)
        return;
    m_exactFrom = m_undo.size();
    m_redo.clear();
}

bool UndoHistory::Undo(CalculatorContext &context)
{
    if (m_undo.empty())
        return false;
    const Recording recording(*this);
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    if (m_undo.size() >= m_exactFrom) {
        UndoExactly(context, step);
        m_redo.push_back(std::move(step));
    } else {
        UndoOnNewerTape(context, step);
        m_exactFrom = m_undo.size();
    }
    return true;
}

bool UndoHistory::Redo(CalculatorContext &context)
{
    if (m_redo.empty())
        return false;
    const Recording recording(*this);
    if (!RedoExactly(context, m_redo.back()))
        return false;
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    return true;
}

namespace {

// The line at index goes from what it is (`from`; none: no line there) to `to` (none: removed).
void TurnLine(Tape &tape, int index, const std::optional<TapeEntry> &from, const std::optional<TapeEntry> &to)
{
    if (!from)
        tape.InsertEntry(index, *to);
    else if (!to)
        tape.RemoveLine(index);
    else
        tape.ReplaceEntry(index, *to);
}

} // namespace

void UndoHistory::UndoExactly(CalculatorContext &context, Step &step)
{
    Tape &tape = context.tape;
    switch (step.kind) {
    case Kind::Line:
        TurnLine(tape, step.index, step.afterLine, step.beforeLine);
        break;
    case Kind::Clear:
        tape.BringBackLines(0, std::move(step.lines));
        break;
    case Kind::Paste:
        step.lines = tape.TakeLines(step.index);
        if (step.beforeLine)
            tape.ReplaceEntry(step.index - 1, *step.beforeLine);
        break;
    }
    Restore(context, step.before);
}

bool UndoHistory::RedoExactly(CalculatorContext &context, Step &step)
{
    Tape &tape = context.tape;
    switch (step.kind) {
    case Kind::Line:
        TurnLine(tape, step.index, step.beforeLine, step.afterLine);
        break;
    case Kind::Clear: {
        // Lines brought back by the undo are in the journal already; only the others go there now.
        const QStringList unwritten = tape.UnjournaledLines();
        const bool written = context.journal.journalOn() && !unwritten.isEmpty();
        if (written && !context.journal.appendLines(unwritten))
            return false;
        step.lines = tape.TakeLines(0);
        if (written)
            Tape::MarkJournaled(step.lines);
        break;
    }
    case Kind::Paste:
        if (step.afterLine)
            tape.ReplaceEntry(step.index - 1, *step.afterLine);
        tape.BringBackLines(step.index, std::move(step.lines));
        break;
    }
    Restore(context, step.after);
    return true;
}

void UndoHistory::UndoOnNewerTape(CalculatorContext &context, Step &step)
{
    Tape &tape = context.tape;
    // The line of a pending operation stays the last one.
    const int lastFree = context.op.opPending ? tape.tapeLast() : tape.lineCount();
    switch (step.kind) {
    case Kind::Line: {
        const bool stillThere = step.afterLine && step.index < tape.lineCount()
                                && tape.line(step.index) == step.afterLine->text;
        if (!step.afterLine)
            tape.InsertEntry(std::clamp(step.index, 0, std::max(lastFree, 0)), *step.beforeLine);
        else if (stillThere && !step.beforeLine)
            tape.RemoveLine(step.index);
        else if (stillThere)
            tape.ReplaceEntry(step.index, *step.beforeLine);
        break;
    }
    case Kind::Clear:
        tape.BringBackLines(0, std::move(step.lines));
        break;
    case Kind::Paste: {
        // Lines calculated after the paste stay, below the lines it found.
        TapeContents newer = tape.TakeLines(std::min(step.index + step.added, tape.lineCount()));
        tape.TakeLines(step.index);
        if (step.beforeLine && step.index - 1 < tape.lineCount())
            tape.ReplaceEntry(step.index - 1, *step.beforeLine);
        tape.BringBackLines(tape.lineCount(), std::move(newer));
        break;
    }
    }
    context.FocusDisplay();
}

void UndoHistory::Restore(CalculatorContext &context, const EntryState &state)
{
    HandOver &h = context.handOver;
    context.operand = state.operand;
    context.op = state.op;
    h.titleAtSelection = state.titleAtSelection;
    h.printedCount = state.printedCount;
    h.durPending = state.durPending;
    h.durLabel = state.durLabel;
    h.durHours = state.durHours;
    h.durMinutes = state.durMinutes;
    context.tape.Select(state.selected);
    context.ShowOperand();
    context.FocusDisplay();
}
