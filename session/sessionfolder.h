#pragma once

#include "tapelog.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

// A session file that a running copy of the program left behind when it was killed, crashed or
// lost its power: held under a system lock by this program from the moment it is found, so that
// no other copy takes it, until it is dropped (removed) or released (kept for the next start).
class LeftSession
{
public:
    LeftSession(QString path, int handle, Replayed replayed);
    ~LeftSession(); // releases the file if it was neither dropped nor set aside
    LeftSession(const LeftSession &) = delete;
    LeftSession &operator=(const LeftSession &) = delete;

    const QString &path() const { return m_path; }
    const RecoveredTape &tape() const { return m_replayed.tape; }
    bool damaged() const { return m_replayed.damaged; }
    // Its run closed cleanly and kept the tape for the next start.
    bool kept() const { return m_replayed.kept; }
    // The name of the file of the same run that this one was written to replace.
    const QString &replaces() const { return m_replayed.replaces; }
    bool dropped() const { return m_handle < 0; }
    // Keeps a damaged file under another name, where the user can find it; its new path, or an
    // empty text when it could not be renamed.
    QString setAside();
    // The file's lines are kept elsewhere now (on the tape and in the new session file, or in the
    // journal): the file goes.
    void drop();
    // Appends a record and makes it durable before anything else happens (the journal batch about
    // to take its lines).
    bool appendDurably(const QByteArray &record);

private:
    QString m_path;
    int m_handle = -1;
    Replayed m_replayed;
};

// The program's data folder as the session files of every running copy share it. Each copy keeps
// its own file, named by the moment it was made ("tape-20261217T110712345-4242.session"), so that
// the oldest sorts first; the file of version 4.1 ("tape.session") comes before them all. A file
// whose system lock no running copy holds is left over; nothing is ever written through a link,
// and a folder, link, FIFO, device or unreadable file where a session file should be is only named
// for the user to see.
class SessionFolder
{
public:
    explicit SessionFolder(QString folder);

    // The folder exists (it is made when missing) and is a folder.
    bool usable();
    // The left-over files, oldest first, each held by this program from now on, replayed with the
    // journal holds check given.
    std::vector<std::unique_ptr<LeftSession>>
    takeLeftOvers(const std::function<bool(const JournalAppend &)> &journalHolds);
    // What cannot be a session file although its name says so, found by takeLeftOvers(), with
    // the reason in French ("un dossier", "un lien", ...).
    const QStringList &problems() const { return m_problems; }

    const QString &path() const { return m_folder; }
    // A new file name for this copy's session, unique to the moment and the process.
    QString newSessionName() const;

private:
    QStringList sessionEntries() const;
    std::unique_ptr<LeftSession> take(const QString &name,
                                      const std::function<bool(const JournalAppend &)> &journalHolds);

    QString m_folder;
    QStringList m_problems;
};
