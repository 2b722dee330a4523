#pragma once

#include <QByteArray>
#include <QString>

#include "journalappend.h"

// The journal's file on the disk, reached by its descriptor. It opens regular files only, without
// waiting (a FIFO, a device, a folder or a socket is refused at once), appends a batch whole or
// not at all, and tells whether the path still names the file it holds (by device and inode).
class JournalFile
{
public:
    JournalFile() = default;
    ~JournalFile();
    JournalFile(const JournalFile &) = delete;
    JournalFile &operator=(const JournalFile &) = delete;

    // Opens the path for appending, creating the file when the path names nothing (its folder
    // must exist). False, with nothing open, when the path is not a regular file or cannot be
    // opened.
    bool open(const QString &path);
    void close();
    bool isOpen() const { return m_handle >= 0; }

    // The path still names the open file (not a file made since at the same place).
    bool isFileAt(const QString &path) const;
    // Where a batch of these bytes would go: the file's identity and its length now.
    bool describeAppend(const QByteArray &bytes, JournalAppend &append) const;

    // Appends the bytes and pushes them to the disk. When any of it cannot be written or pushed,
    // the file is cut back to the length it had, so that it never holds part of a batch.
    bool appendWhole(const QByteArray &bytes);

private:
    int m_handle = -1;
};
