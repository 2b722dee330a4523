#pragma once

#include "evaluation.h"
#include "enteredduration.h"
#include "operand.h"
#include "tape.h"

#include <QString>

#include <deque>
#include <optional>

// Everything an undo puts back besides the tape's lines: the operand (with the mode), the pending
// operation, the waiting duration, where the next title goes, the print count and the selected line.
struct EntryState
{
    Operand operand;
    PendingOperation op;
    bool titleAtSelection = false;
    int printedCount = 0;
    std::optional<EnteredDuration> duration;
    int selected = -1;
};

// The steps that Ctrl+Z takes back and Ctrl+Y does again: a line deleted, a title inserted, edited
// or deleted, a Clear (also the one of a mode switch) and a pasted column. Typing and calculating
// are not steps. Each step keeps only what it changed: the one line, the pasted lines, or the
// cleared tape, which is moved into the step rather than copied. It changes the tape it is given
// and hands back the entry state to restore; the calculator restores it.
//
// Right after a step (or after undoing and redoing it) an undo restores the tape, the operand and
// the pending operation exactly. Once the calculator changed the tape itself since (a new line
// calculated, Esc: tapeChangedOutside()), the earlier steps are older than the tape: undoing one of
// them puts back its lines where they fit and leaves the new calculation and the operand alone,
// and there is no redo.
class UndoHistory
{
public:
    static constexpr int maxSteps = 100;

    // What an undo or a redo did: nothing (no step), or the step's lines; with an entry to
    // restore when the step was taken back or done again exactly.
    struct Outcome
    {
        bool done = false;
        std::optional<EntryState> restore;
    };

    // Line index went from beforeLine to afterLine (none: it was not there, or is gone).
    void recordLineChange(EntryState before, EntryState after, int index, std::optional<TapeLine> beforeLine,
                          std::optional<TapeLine> afterLine);
    void recordClear(EntryState before, EntryState after, QList<TapeLine> &&cleared);
    // The added lines from firstAdded on are the pasted ones; the line above them (an operation
    // that the paste completed) was lineAbove before and lineAboveAfter after.
    void recordPaste(EntryState before, EntryState after, int firstAdded, std::optional<TapeLine> lineAbove,
                     std::optional<TapeLine> lineAboveAfter, int added);
    // The tape changed outside any step (a line calculated, Esc).
    void tapeChangedOutside();

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    int undoCount() const { return int(m_undo.size()); }
    // The next redo is a Clear: the tape's lines go to the journal before it.
    bool redoClears() const { return !m_redo.empty() && m_redo.back().kind == Kind::Clear; }

    // opPending: an operation waits, so its line stays the last one.
    Outcome undo(Tape &tape, bool opPending);
    Outcome redo(Tape &tape);

private:
    enum class Kind { Line, Clear, Paste };
    struct Step
    {
        Kind kind = Kind::Line;
        EntryState before;
        EntryState after;
        int index = 0;  // the line, or the first pasted line
        std::optional<TapeLine> beforeLine;
        std::optional<TapeLine> afterLine;
        int added = 0;  // pasted lines
        QList<TapeLine> lines; // the cleared tape while undoable, the pasted lines while redoable
    };

    void push(Step &&step);
    static void undoExactly(Tape &tape, Step &step);
    static void undoOnNewerTape(Tape &tape, Step &step, bool opPending);
    static void redoExactly(Tape &tape, Step &step);

    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
    // Steps from this index on were recorded after the tape's last change outside a step.
    std::size_t m_exactFrom = 0;
};
