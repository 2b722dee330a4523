#pragma once

#include "clock.h"
#include "journalappend.h"
#include "journalpathprompt.h"
#include "journalfile.h"
#include "journalsink.h"
#include "messageboxes.h"

// The journal file behind the "Journal" box: a header line each time the user switches it on,
// then the tape lines appended in batches (at each Clear and at the close), each batch flushed to
// the disk. It keeps the box's state for the window to show; it neither owns the tape nor draws.
//
// A batch is written whole or not at all, and only into the file that the path names: when the
// path now names nothing (the file was deleted or renamed), the file is made again there, and
// when it names another regular file the batch goes to that one; when it names anything else (a
// folder, a FIFO), its folder has gone, or a write fails, the user is told and the caller keeps
// its lines.
//
// 14 December 2025 at 09:05, then the tape line "2h30 + 1h45 = 4h15", give the bytes
//   "14/12/2025  9h5" CR LF "2h30 + 1h45 = 4h15" CR CR LF
class Journal : public JournalSink
{
public:
    Journal(Clock &clock, MessageBoxes &boxes, JournalPathPrompt &prompt);

    // At start-up, with the path read from the settings (empty: the journal was off): reopens that
    // file without a header. A file there that cannot be opened is told; its path is then kept
    // until the user acts on the box.
    void openJournal(const QString &storedPath);
    // A click of the user on the box, with the box's new state. Changes made by the program
    // (boxTicked() shown by the window) must not come back here.
    void toggleByUser(bool ticked);
    // At the close, once the tape's lines were appended: closes the file while the journal is on,
    // else forgets the path. Returns the path to remember for the next run, empty when the
    // journal was off (but the stored path that could not be opened at the start).
    QString unload();

    // The watcher hears of each batch before it is written (none: nobody).
    void setWatcher(JournalWatcher *watcher) { m_watcher = watcher; }

    // The journal file's path: the one chosen by the user or stored by an earlier run.
    const QString &path() const { return m_path; }
    bool boxTicked() const { return m_boxTicked; }
    bool journalOn() const override { return m_journalOn; }
    bool appendLines(const QStringList &lines) override;

private:
    bool openFile();
    bool writeJournalHeader();
    static QByteArray journalLine(const QString &text);
    // The open file is the one the path names, or has just been opened (or made) at that path.
    bool fileStillAtPath();
    void switchOff();

    Clock &m_clock;
    MessageBoxes &m_boxes;
    JournalPathPrompt &m_prompt;
    JournalFile m_file;
    JournalWatcher *m_watcher = nullptr;
    QString m_path;
    bool m_journalOn = false;
    bool m_boxTicked = false;
    bool m_keepStoredPath = false;   // the stored file could not be opened at the start
    bool m_telling = false;          // the message that a batch could not be written is open
};
