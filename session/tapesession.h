#pragma once

#include "journalappend.h"
#include "sessionfolder.h"
#include "sessionwriter.h"
#include "tapelistener.h"
#include "tapelog.h"

#include <QObject>
#include <QString>

#include <memory>

#include <unistd.h>

class Tape;

// Keeps this running copy's tape in a session file of its own, so that after a kill, a crash or a
// power cut the next start can offer the tape back. Each command's change is one record, written
// at once (a killed program loses nothing: the system holds it) and made durable off the window's
// thread; a command is recovered whole or not at all. Before the journal takes a batch of lines,
// the batch is written here and made durable, so that no line reaches the journal twice whatever
// the moment of a crash. A clean close removes the file, or, when the user keeps the tape, leaves
// it marked as kept for the next start.
//
// A file is trusted only while every record reached it: after a failed write or sync (disk full,
// an I/O error) or when the file was removed or replaced, nothing more goes into it, and the next
// change writes the whole tape into a new file, which replaces the old one. The user is told once,
// through failed(), when the tape can no longer be kept; the tape on screen is never touched.
class TapeSession : public QObject, public TapeListener, public JournalWatcher
{
    Q_OBJECT

public:
    explicit TapeSession(const QString &folder, SessionWriter::Sync sync = ::fdatasync);
    ~TapeSession() override;
    TapeSession(const TapeSession &) = delete;
    TapeSession &operator=(const TapeSession &) = delete;

    // From now on every change of the tape is kept; the calculator must tell this session of its
    // changes (Calculator::addTapeListener). The file is made by the first change of a line, so
    // that a start writes nothing to the disk, or at once when writeNow (a tape brought back from
    // another file, which may go only once this one holds it durably: see makeDurable()).
    void startRecording(const Tape &tape, bool hoursMode, const PendingOperation &pending, bool writeNow = false);
    // Waits until the file holds everything written so far on the disk. False when it does not.
    bool makeDurable();
    // The run ends cleanly: nothing more is recorded and the file goes.
    void finish();
    // The run ends with lines the journal could not take: the file stays, durable, for the next start.
    void close();
    // The run ends cleanly and keeps its tape for the next start: the file stays, durable, marked
    // as kept (written whole first when it was not to be trusted); an empty tape leaves no file.
    // False, the user told through failed(), when the mark could not be made durable.
    bool keep();

    bool recording() const { return m_tape != nullptr; }
    // This run's file; empty until the first change of a line makes it.
    QString filePath() const { return m_path; }
    const QString &folderPath() const { return m_folder.path(); }

    void tapeChanged(const TapeChange &change) override;
    void journalAppending(const JournalAppend &append) override;

signals:
    // The tape can no longer be kept for a recovery, and why, in French; once until a new file
    // could be written.
    void failed(const QString &message);

private:
    // Writes the tape as it is now into a new file, which replaces this run's earlier one.
    bool writeWholeFile();
    bool append(const QByteArray &records);
    // The file at the path is still the one written to.
    bool fileStillThere() const;
    void fail(int error);
    void stopWriting();

    SessionFolder m_folder;
    SessionWriter::Sync m_sync;
    const Tape *m_tape = nullptr;
    bool m_hoursMode = true;
    PendingOperation m_pending;
    QString m_path;
    int m_handle = -1;
    std::unique_ptr<SessionWriter> m_writer;
    int m_files = 0;        // the files written so far; a late sync failure of an earlier one is old news
    bool m_trusted = false; // every record reached the file
    bool m_told = false;
};
