#pragma once

#include <QStringList>

// Where the tape lines go when the tape is cleared or the window closes while the journal is on.
class JournalSink
{
public:
    virtual ~JournalSink() = default;
    virtual bool journalOn() const = 0;
    // Appends the lines and flushes them to the disk. False when anything could not be written;
    // the sink has then told the user, and the caller keeps its lines.
    virtual bool appendLines(const QStringList &lines) = 0;
};
