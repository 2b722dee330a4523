#pragma once

// Runs the journal path window modally. It returns once the window is closed and unloaded,
// having left dialogOk and, when confirmed, journalPath in the shared HandOver.
class JournalPathPrompt
{
public:
    virtual ~JournalPathPrompt() = default;
    virtual void runJournalPathDialog() = 0;
};
