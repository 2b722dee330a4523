#pragma once

#include "pendingoperation.h"

// What one command did to the tape, as one splice: the lines before `first` and after the changed
// run are as they were; the `removed` lines from `first` on went and the `inserted` lines from
// `first` on of the tape as it is now took their place. A line whose text or value changed counts
// as removed and inserted again. A command that only moved the selection or the mode has
// removed == inserted == 0; so does one that changed only the operation waiting.
//
// Example: "=" completing line 3 is {first 3, removed 1, inserted 1}; a Clear of 40 lines is
// {first 0, removed 40, inserted 0}; undoing it is {first 0, removed 0, inserted 40}.
struct TapeChange
{
    int first = 0;
    int removed = 0;
    int inserted = 0;
    int selected = -1;        // the selected line after the command (-1: none)
    bool hoursMode = true;    // the calculator's mode after the command
    bool modeChanged = false; // the command switched the mode (or an undo switched it back)
    PendingOperation pending; // the operation waiting for its second operand after the command

    bool linesChanged() const { return removed > 0 || inserted > 0; }
    // Every line of the tape before the command went (the tape may hold others now).
    bool replacesAll(int lineCountNow) const
    {
        return first == 0 && removed > 0 && lineCountNow - inserted == 0;
    }
};

// Hears of the tape's changes once per command, after the command: a list over the tape, the undo
// history and the session file each act once whatever the command did (a key, a pasted column of
// 10,000 values, the undo of a Clear). A listener reads the tape again for the lines it is told
// about; it never changes the tape itself.
class TapeListener
{
public:
    virtual ~TapeListener() = default;
    virtual void tapeChanged(const TapeChange &change) = 0;
};
