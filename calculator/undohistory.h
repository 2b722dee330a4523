#pragma once

#include "operand.h"
#include "pendingoperation.h"
#include "tape.h"
#include "tapelistener.h"

#include <QString>

#include <deque>
#include <optional>

struct CalculatorContext;

// Everything an undo puts back besides the tape's lines: the operand (with the mode), the pending
// operation, the waiting duration, where the next title goes, the print count and the selected line.
struct EntryState
{
    Operand operand;
    PendingOperation op;
    bool titleAtSelection = false;
    int printedCount = 0;
    bool durPending = false;
    QString durLabel;
    int durHours = 0;
    int durMinutes = 0;
    int selected = -1;
};

EntryState CaptureEntry(const CalculatorContext &context);

// The steps that Ctrl+Z takes back and Ctrl+Y does again: a line deleted, a title inserted, edited
// or deleted, a Clear (also the one of a mode switch) and a pasted column. Typing and calculating
// are not steps. Each step keeps only what it changed: the one line, the pasted lines, or the
// cleared tape, which is moved into the step rather than copied.
//
// Right after a step (or after undoing and redoing it) an undo restores the tape, the operand and
// the pending operation exactly. Once the calculator changed the tape itself since (a new line
// calculated, Esc), the earlier steps are older than the tape: undoing one of them puts back its
// lines where they fit and leaves the new calculation and the operand alone, and there is no redo.
class UndoHistory : public TapeListener
{
public:
    static constexpr int maxSteps = 100;

    // While it lives, the tape's changes belong to the command being recorded.
    class Recording
    {
    public:
        explicit Recording(UndoHistory &history) : m_history(history) { ++m_history.m_recording; }
        ~Recording() { --m_history.m_recording; }
        Recording(const Recording &) = delete;
        Recording &operator=(const Recording &) = delete;

    private:
        UndoHistory &m_history;
    };

    // Line index went from beforeLine to afterLine (none: it was not there, or is gone).
    void RecordLineChange(EntryState before, EntryState after, int index, std::optional<TapeEntry> beforeLine,
                          std::optional<TapeEntry> afterLine);
    void RecordClear(EntryState before, EntryState after, TapeContents &&cleared);
    // The added lines from firstAdded on are the pasted ones; the line above them (an operation
    // that the paste completed) was lineAbove before and lineAboveAfter after.
    void RecordPaste(EntryState before, EntryState after, int firstAdded, std::optional<TapeEntry> lineAbove,
                     std::optional<TapeEntry> lineAboveAfter, int added);

    bool canUndo() const { return !m_undo.empty(); }
    bool canRedo() const { return !m_redo.empty(); }
    int undoCount() const { return int(m_undo.size()); }
    // False when there was nothing to undo or redo (or a redone Clear could not be journaled).
    bool Undo(CalculatorContext &context);
    bool Redo(CalculatorContext &context);

    void tapeLineInserted(int) override { TapeChangedOutside(); }
    void tapeLineRemoved(int) override { TapeChangedOutside(); }
    void tapeLineChanged(int) override { TapeChangedOutside(); }
    void tapeReset() override { TapeChangedOutside(); }
    void tapeSelectionChanged(int) override {}
    void tapeLinesInserted(int, int) override { TapeChangedOutside(); }
    void tapeLinesRemoved(int, int) override { TapeChangedOutside(); }

private:
    enum class Kind { Line, Clear, Paste };
    struct Step
    {
        Kind kind = Kind::Line;
        EntryState before;
        EntryState after;
        int index = 0;  // the line, or the first pasted line
        std::optional<TapeEntry> beforeLine;
        std::optional<TapeEntry> afterLine;
        int added = 0;  // pasted lines
        TapeContents lines; // the cleared tape while undoable, the pasted lines while redoable
    };

    void Push(Step &&step);
    void TapeChangedOutside();
    static void UndoExactly(CalculatorContext &context, Step &step);
    static void UndoOnNewerTape(CalculatorContext &context, Step &step);
    static bool RedoExactly(CalculatorContext &context, Step &step);
    static void Restore(CalculatorContext &context, const EntryState &state);

    std::deque<Step> m_undo;
    std::deque<Step> m_redo;
    // Steps from this index on were recorded after the tape's last change outside a step.
    std::size_t m_exactFrom = 0;
    int m_recording = 0;
};
