#pragma once

#include <QString>

#include <optional>

// Runs the journal path window modally. It returns once the window is closed and unloaded: the
// path confirmed, or nothing when it was cancelled.
class JournalPathPrompt
{
public:
    virtual ~JournalPathPrompt() = default;
    virtual std::optional<QString> askPath() = 0;
};
