#pragma once

#include "tape.h"

#include <QByteArray>
#include <QList>

// The session file's records: what happened to the tape, one record per change, so that a run
// that was killed or lost its power can be replayed up to its last change.
//
// The file starts with sessionFileMagic. Each record is its payload's length and CRC-32 (two
// 32-bit big-endian numbers), then the payload: a record type and its fields in QDataStream form.
// A record cut short or damaged ends the replay: what comes before it is whole.

inline constexpr char sessionFileMagic[] = "VEXARO-TAPE 1\n";

// The tape as the session file describes it.
struct RecoveredTape
{
    bool hoursMode = true;
    QList<TapeLine> lines;

    friend bool operator==(const RecoveredTape &, const RecoveredTape &) = default;
};

namespace TapeLog {

QByteArray start();
QByteArray inserted(int index, const TapeLine &line);
QByteArray removed(int index);
QByteArray textChanged(int index, const QString &text);
QByteArray valuesChanged(int index, const TapeLine &line);
QByteArray modeChanged(bool hoursMode);

// Replays a session file's bytes; stops at the first record that is cut short, damaged or does
// not fit the tape built so far. Bytes that do not start with the magic give an empty tape.
RecoveredTape replay(const QByteArray &bytes);

} // namespace TapeLog
