#pragma once

#include "evaluation.h"
#include "journalappend.h"
#include "tape.h"

#include <QByteArray>
#include <QList>

#include <functional>

// The session file's records: what the running program's commands did to the tape, one record per
// command, so that a run that was killed or lost its power can be replayed up to its last command,
// whole commands only.
//
// The file starts with sessionFileMagic. Each record is its payload's length and CRC-32 (two
// 32-bit big-endian numbers), then the payload: a record type and its fields in QDataStream form:
// - a snapshot: the whole tape (lines with their values, forms and journaled marks), the mode and
//   the operation waiting for its second operand, and the name of the file of the same run that
//   this one replaces, if any; a file starts with one;
// - a batch: one command's splice of the tape (the lines from `first`, `removed` of them going,
//   the lines that took their place), then the mode and the waiting operation after it;
// - a journal batch about to be written (JournalAppend): when the journal holds it, every line
//   not marked journaled at that point is in the journal;
// - the tape kept: the run closed cleanly and left its tape for the next start, which takes it
//   back without asking; it is the file's last record.
// The files of version 4.1 ("VEXARO-TAPE 1", one record per line change) are still read.
//
// Example: "7h30+" then "1h45=" on an empty tape give a snapshot of no line, a batch {0, -0,
// "7h30 + "} with "+" waiting on 7h30, and a batch {0, -1, "7h30 + 1h45 = 9h15"} with nothing
// waiting.

inline constexpr char sessionFileMagic[] = "VEXARO-TAPE 2\n";

// The tape as the session file describes it.
struct RecoveredTape
{
    bool hoursMode = true;
    QList<TapeLine> lines;
    PendingOperation pending; // the operation that waited for its second operand
};

// What a replay found: the tape, and whether the file is damaged (something unreadable stands
// before its end, or it is no session file at all) rather than merely cut short by the kill.
struct Replayed
{
    RecoveredTape tape;
    bool damaged = false;
    QString replaces; // the file of the same run that this one was written to replace
    bool kept = false; // the run closed cleanly and kept its tape for the next start
};

namespace TapeLog {

QByteArray start();
QByteArray snapshot(bool hoursMode, const QList<TapeLine> &lines, const PendingOperation &pending,
                    const QString &replaces = {});
// The splice of `change` with its inserted lines read from `tape`.
QByteArray batch(const TapeChange &change, const Tape &tape);
QByteArray journalAppending(const JournalAppend &append);
QByteArray kept();

// Replays a session file's bytes up to the first record that is cut short, damaged or does not
// fit the tape built so far. `journalHolds` tells whether the journal holds a batch it was about
// to take; the lines then not journaled come back marked as journaled when it does.
Replayed replay(const QByteArray &bytes, const std::function<bool(const JournalAppend &)> &journalHolds);

} // namespace TapeLog
