#pragma once

// Hears of every change of the tape, line by line, so that a list over the tape pays the same for
// a change on a tape of 10 lines as on one of 32,000. A listener reads the tape again for the
// line it is told about; it never changes the tape itself.
class TapeListener
{
public:
    virtual ~TapeListener() = default;

    // A line was inserted at index (the lines from index on moved down one place).
    virtual void tapeLineInserted(int index) = 0;
    // The line at index was removed (the lines after it moved up one place).
    virtual void tapeLineRemoved(int index) = 0;
    // The text of the line at index changed.
    virtual void tapeLineChanged(int index) = 0;
    // The value, sign or form of the line at index changed (not its text): a list that shows
    // only the texts has nothing to do.
    virtual void tapeLineValuesChanged(int /*index*/) {}
    // Every line went at once (the tape was cleared).
    virtual void tapeReset() = 0;
    // The selected line is now index (-1: none).
    virtual void tapeSelectionChanged(int index) = 0;
    // count lines were inserted from first on, at once (an undo bringing back a cleared tape). A
    // listener that can take them in one step says so; by default it hears of each line.
    virtual void tapeLinesInserted(int first, int count)
    {
        for (int index = first; index < first + count; ++index)
            tapeLineInserted(index);
    }
    // The lines from first on, count of them, were removed at once (a pasted column undone).
    virtual void tapeLinesRemoved(int first, int count)
    {
        for (int index = first + count - 1; index >= first; --index)
            tapeLineRemoved(index);
    }
};
