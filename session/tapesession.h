#pragma once

#include "tapelistener.h"
#include "tapelog.h"

#include <QString>

#include <optional>

class Tape;

// Keeps the running program's tape in a session file, each command's changes written as records
// in one write and pushed to the disk before the command's end is shown, so that after a kill, a crash or a power cut the next start can
// offer the tape back. A clean close removes the file; a file found at start therefore means the
// last run did not end normally. One running program holds the folder at a time (a lock file);
// a second one neither offers nor records anything.
class TapeSession : public TapeListener
{
public:
    explicit TapeSession(const QString &folder);
    ~TapeSession() override;
    TapeSession(const TapeSession &) = delete;
    TapeSession &operator=(const TapeSession &) = delete;

    // Takes the folder for this run. False when another running program holds it or the folder
    // cannot be made.
    bool claim();
    // The tape that the last run left, when it did not end normally and had lines.
    std::optional<RecoveredTape> leftOver() const;
    // From now on every change of the tape is kept; the file starts again with the tape as it is.
    // The calculator must tell this session of its changes (Calculator::addTapeListener).
    void startRecording(const Tape &tape, bool hoursMode);
    // The run ends cleanly: nothing more is recorded and the file goes.
    void finish();

    bool recording() const { return m_tape != nullptr; }
    QString filePath() const { return m_filePath; }

    void tapeChanged(const TapeChange &change) override;

private:
    // Makes the file and puts the tape in it; when it cannot be made, nothing is recorded.
    void openFile();
    // The file holds the tape as it is now, and nothing of its history.
    void rewrite();
    // Appends one record and pushes it to the disk; a record that cannot be written whole is
    // cut off again, so that the records after it can still be read.
    void append(const QByteArray &record);
    void stop();
    void release();

    QString m_folder;
    QString m_filePath;
    int m_lockHandle = -1;
    const Tape *m_tape = nullptr;
    bool m_hoursMode = true;
    int m_handle = -1;
    qint64 m_length = 0;
};
