/*
 * Records undo steps and plays them back on a tape. Every record goes through push(), which drops
 * any redo and caps the stack at maxSteps. undo() uses m_exactFrom to choose between an exact
 * replay and one fitted to a tape that has changed since. Exact undo and redo mirror each other,
 * moving line lists between the tape and the step instead of copying them.
 */
#include "undohistory.h"

#include <algorithm>

void UndoHistory::recordLineChange(EntryState before, EntryState after, int index,
                                   std::optional<TapeLine> beforeLine, std::optional<TapeLine> afterLine)
{
    push(Step{Kind::Line, std::move(before), std::move(after), index, std::move(beforeLine), std::move(afterLine),
              0, {}});
}

void UndoHistory::recordClear(EntryState before, EntryState after, QList<TapeLine> &&cleared)
{
    push(Step{Kind::Clear, std::move(before), std::move(after), 0, std::nullopt, std::nullopt, 0,
              std::move(cleared)});
}

void UndoHistory::recordPaste(EntryState before, EntryState after, int firstAdded,
                              std::optional<TapeLine> lineAbove, std::optional<TapeLine> lineAboveAfter,
                              int added)
{
    push(Step{Kind::Paste, std::move(before), std::move(after), firstAdded, std::move(lineAbove),
              std::move(lineAboveAfter), added, {}});
}

void UndoHistory::push(Step &&step)
{
    m_redo.clear();
    m_undo.push_back(std::move(step));
    // Dropping the oldest step shifts every index down by one, so m_exactFrom follows it; at 0 it
    // stays.
    if (m_undo.size() > std::size_t(maxSteps)) {
        m_undo.pop_front();
        if (m_exactFrom > 0)
            --m_exactFrom;
    }
}

void UndoHistory::tapeChangedOutside()
{
    m_exactFrom = m_undo.size();
    m_redo.clear();
}

UndoHistory::Outcome UndoHistory::undo(Tape &tape, bool opPending)
{
    if (m_undo.empty())
        return {};
    Step step = std::move(m_undo.back());
    m_undo.pop_back();
    // A step below m_exactFrom was recorded before the tape last changed outside a step. It is
    // therefore fitted to the current tape, and no entry is restored.
    if (m_undo.size() < m_exactFrom) {
        undoOnNewerTape(tape, step, opPending);
        m_exactFrom = m_undo.size();
        // The steps undone exactly before were newer than this one: the tape they were undone
        // from is gone.
        m_redo.clear();
        return {true, std::nullopt};
    }
    undoExactly(tape, step);
    Outcome outcome{true, step.before};
    m_redo.push_back(std::move(step));
    return outcome;
}

UndoHistory::Outcome UndoHistory::redo(Tape &tape)
{
    if (m_redo.empty())
        return {};
    redoExactly(tape, m_redo.back());
    Outcome outcome{true, m_redo.back().after};
    m_undo.push_back(std::move(m_redo.back()));
    m_redo.pop_back();
    return outcome;
}

namespace {

// The line at index goes from what it is (`from`; none: no line there) to `to` (none: removed).
void turnLine(Tape &tape, int index, const std::optional<TapeLine> &from, const std::optional<TapeLine> &to)
{
    // A missing `from` means the line is not on the tape, so `to` must hold one.
    if (!from)
        tape.insertLine(index, *to);
    else if (!to)
        tape.removeLine(index);
    else
        tape.replaceLine(index, *to);
}

} // namespace

void UndoHistory::undoExactly(Tape &tape, Step &step)
{
    switch (step.kind) {
    case Kind::Line:
        turnLine(tape, step.index, step.afterLine, step.beforeLine);
        break;
    case Kind::Clear:
        tape.bringBackLines(0, std::move(step.lines));
        break;
    case Kind::Paste:
        // The pasted lines go back into the step for a redo. The line above the paste, which the
        // paste may have completed, returns to its earlier form.
        step.lines = tape.takeLines(step.index);
        if (step.beforeLine)
            tape.replaceLine(step.index - 1, *step.beforeLine);
        break;
    }
}

void UndoHistory::redoExactly(Tape &tape, Step &step)
{
    switch (step.kind) {
    case Kind::Line:
        turnLine(tape, step.index, step.beforeLine, step.afterLine);
        break;
    case Kind::Clear:
        step.lines = tape.takeLines(0);
        break;
    case Kind::Paste:
        if (step.afterLine)
            tape.replaceLine(step.index - 1, *step.afterLine);
        tape.bringBackLines(step.index, std::move(step.lines));
        break;
    }
}

void UndoHistory::undoOnNewerTape(Tape &tape, Step &step, bool opPending)
{
    // The line of a pending operation stays the last one.
    const int lastFree = opPending ? tape.tapeLast() : tape.lineCount();
    switch (step.kind) {
    case Kind::Line: {
        // A line the step changed is touched again only if its text still matches what the step
        // left; otherwise nothing happens.
        const bool stillThere = step.afterLine && step.index < tape.lineCount()
                                && tape.text(step.index) == step.afterLine->text;
        // A deleted line returns at its old index, clamped into range. For example, index 7 on a
        // 4-line tape with an operation pending goes to 3, just before the open line.
        if (!step.afterLine)
            tape.insertLine(std::clamp(step.index, 0, std::max(lastFree, 0)), *step.beforeLine);
        else if (stillThere && !step.beforeLine)
            tape.removeLine(step.index);
        else if (stillThere)
            tape.replaceLine(step.index, *step.beforeLine);
        break;
    }
    case Kind::Clear:
        tape.bringBackLines(0, std::move(step.lines));
        break;
    case Kind::Paste: {
        // Lines calculated after the paste stay, below the lines it found.
        QList<TapeLine> newer = tape.takeLines(std::min(step.index + step.added, tape.lineCount()));
        tape.takeLines(step.index);
        // The line above is put back only if it still exists.
        if (step.beforeLine && step.index - 1 < tape.lineCount())
            tape.replaceLine(step.index - 1, *step.beforeLine);
        tape.bringBackLines(tape.lineCount(), std::move(newer));
        break;
    }
    }
}
