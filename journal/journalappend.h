#pragma once

#include <QString>
#include <QtGlobal>

// A batch the journal is about to append: which file (its path, device and inode), where (the
// file's length before it), how many bytes and their CRC-32. Kept beside the tape, it tells after
// a crash whether the batch reached the journal, so that no line is written there twice.
struct JournalAppend
{
    QString path;
    quint64 device = 0;
    quint64 inode = 0;
    qint64 offset = 0;
    qint64 length = 0;
    quint32 crc = 0;

    friend bool operator==(const JournalAppend &, const JournalAppend &) = default;
};

// Hears of each batch before the journal writes it, while it can still be kept beside the tape.
class JournalWatcher
{
public:
    virtual ~JournalWatcher() = default;
    virtual void journalAppending(const JournalAppend &append) = 0;
};

// The file at the append's path is still the same file and holds the batch whole where it was to
// go. Only a regular file is read; nothing waits on a FIFO or a device.
bool journalHolds(const JournalAppend &append);
