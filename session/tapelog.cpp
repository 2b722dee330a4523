/*
 * Encodes tape changes as QDataStream payloads framed by length and CRC-32, and replays a session
 * file's bytes back into a tape. record() frames every payload. replay() walks the records after
 * the magic, checks each CRC, and passes the payload to applyFirstFormat() for the older format or
 * to apply(), which needs a snapshot first. Replay stops at a zero tail, a cut-off last record or
 * the first record that fails, and tells damage apart from a cut-off end.
 */
#include "tapelog.h"

#include "crc32.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace {

// Records of version 4.1 (1 to 5, one per line change) and of this version (10 and on).
enum class RecordType : quint8 {
    Inserted = 1, Removed, TextChanged, ValuesChanged, ModeChanged,
    Snapshot = 10, Batch, JournalAppending, Kept,
};

constexpr char firstFormatMagic[] = "VEXARO-TAPE 1\n";
constexpr auto streamVersion = QDataStream::Qt_6_4;
// replay() reads a header only while at least these eight bytes remain, so a shorter tail ends the
// replay as cut short, not as damage.
constexpr qsizetype recordHeaderSize = 8;
// A record longer than this is no record: the undo of a Clear of a million lines stays below it.
constexpr quint32 largestPayload = 256u << 20;

// What follows the last whole record holds nothing: a file the system had made longer than what
// reached it before a power cut.
bool onlyZeros(const QByteArray &bytes, qsizetype from)
{
    // Checked from the start of a header. A zero tail, even one long enough to read as a record of
    // length 0 with CRC 0, ends the replay without damage.
    return std::all_of(bytes.begin() + from, bytes.end(), [](char byte) { return byte == 0; });
}

template <typename Write>
QByteArray record(RecordType type, Write write)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(streamVersion);
        // The type byte opens the payload, so the CRC covers it and replay() reads it before any
        // field.
        out << quint8(type);
        write(out);
    }
    QByteArray record(recordHeaderSize, Qt::Uninitialized);
    // Length and CRC cover the payload only, not the header; e.g. a kept record's payload is its
    // single type byte, so its length is 1.
    qToBigEndian(quint32(payload.size()), record.data());
    qToBigEndian(crc32(payload.constData(), payload.size()), record.data() + 4);
    return record + payload;
}

void writeValues(QDataStream &out, const TapeLine &line)
{
    // The form travels as one byte; readValues() refuses any byte above LineForm::Decimal.
    out << line.whole << line.frac << line.sign << quint8(line.form);
}

bool readValues(QDataStream &in, TapeLine &line)
{
    quint8 form = 0;
    in >> line.whole >> line.frac >> line.sign >> form;
    // The program writes numbers only: a NaN or an infinity is damage.
    if (form > quint8(LineForm::Decimal) || !std::isfinite(line.whole) || !std::isfinite(line.frac))
        return false;
    line.form = LineForm(form);
    return true;
}

void writeLines(QDataStream &out, const QList<TapeLine> &lines, qsizetype first, qsizetype count)
{
    // The count is of the lines from first to first + count, not of the whole list, so a batch
    // carries only its inserted lines.
    out << quint32(count);
    for (qsizetype index = first; index < first + count; ++index) {
        const TapeLine &line = lines[index];
        out << line.text << qint8(line.kind);
        writeValues(out, line);
        out << line.journaled;
    }
}

bool readLines(QDataStream &in, QList<TapeLine> &lines)
{
    quint32 count = 0;
    in >> count;
    // Checking the status stops a damaged huge count from spinning on: once the payload runs out,
    // reads fail and the loop ends.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i) {
        TapeLine line;
        qint8 kind = 0;
        in >> line.text >> kind;
        // Only 0 and -1 are valid kinds; any other byte means the record is damaged.
        if (kind != 0 && kind != -1)
            return false;
        line.kind = kind;
        if (!readValues(in, line))
            return false;
        in >> line.journaled;
        lines.append(line);
    }
    return in.status() == QDataStream::Ok;
}

void writeEntry(QDataStream &out, bool hoursMode, const PendingOperation &pending)
{
    const Quantity &first = pending.first;
    // QDataStream carries no field tags, so this order must match readEntry() field for field.
    out << hoursMode << pending.opPending << quint8(pending.op) << first.whole << first.frac << first.positive
        << first.hours;
}

bool readEntry(QDataStream &in, RecoveredTape &tape)
{
    quint8 op = 0;
    Quantity &first = tape.pending.first;
    in >> tape.hoursMode >> tape.pending.opPending >> op >> first.whole >> first.frac >> first.positive
        >> first.hours;
    // The operator byte is range-checked before it is cast to the enum.
    if (op > quint8(Operator::Minus) || !std::isfinite(first.whole) || !std::isfinite(first.frac))
        return false;
    tape.pending.op = Operator(op);
    return true;
}

void markJournaled(QList<TapeLine> &lines)
{
    for (TapeLine &line : lines)
        line.journaled = true;
}

// Applies a record of version 4.1 to the tape built so far; false, with the tape unchanged, when
// the payload cannot be read whole or does not fit.
bool applyFirstFormat(RecordType type, QDataStream &in, RecoveredTape &tape)
{
    qint32 index = 0;
    TapeLine line;
    // Used only by ModeChanged; the other types leave it unread.
    bool hoursMode = true;
    switch (type) {
    case RecordType::Inserted: {
        qint32 kind = 0;
        in >> index >> line.text >> kind;
        if (kind != 0 && kind != -1)
            return false;
        line.kind = kind;
        if (!readValues(in, line))
            return false;
        break;
    }
    case RecordType::Removed: in >> index; break;
    case RecordType::TextChanged: in >> index >> line.text; break;
    case RecordType::ValuesChanged:
        in >> index;
        if (!readValues(in, line))
            return false;
        break;
    case RecordType::ModeChanged: in >> hoursMode; break;
    default: return false;
    }
    // A record must be consumed exactly: bytes left over mean it is not the record its type says.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    // An insert may land one past the last line, the others must name an existing line; e.g. with
    // 3 lines, Inserted accepts 0 to 3 and Removed accepts 0 to 2.
    const qsizetype past = type == RecordType::Inserted ? tape.lines.size() + 1 : tape.lines.size();
    if (type != RecordType::ModeChanged && (index < 0 || index >= past))
        return false;

    switch (type) {
    case RecordType::Inserted: tape.lines.insert(index, line); break;
    case RecordType::Removed: tape.lines.removeAt(index); break;
    case RecordType::TextChanged: tape.lines[index].text = line.text; break;
    case RecordType::ValuesChanged: {
        TapeLine &changed = tape.lines[index];
        changed.whole = line.whole;
        changed.frac = line.frac;
        changed.sign = line.sign;
        changed.form = line.form;
        break;
    }
    // Only ModeChanged reaches here, since every other type returned false in the first switch.
    default: tape.hoursMode = hoursMode; break;
    }
    return true;
}

// Applies a record of this version; a batch needs the snapshot that starts every file before it.
// The record is read whole before the tape changes, which it does in place: a batch at the end of a
// long tape costs what it holds, not the tape's length.
bool apply(RecordType type, QDataStream &in, Replayed &replayed, bool &started,
           const std::function<bool(const JournalAppend &)> &journalHolds)
{
    RecoveredTape &tape = replayed.tape;
    QString replaces;
    // Fields are read into locals first, so a record that fails leaves the tape as it was.
    RecoveredTape entry;
    QList<TapeLine> lines;
    qint32 first = 0;
    qint32 removed = 0;
    JournalAppend append;
    switch (type) {
    case RecordType::Snapshot:
        if (!readLines(in, lines) || !readEntry(in, entry))
            return false;
        in >> replaces;
        break;
    case RecordType::Batch:
        in >> first >> removed;
        // The splice must end within the tape; e.g. on 5 lines, first 2 with removed 3 reaches
        // exactly the end and is accepted, while removed 4 is refused.
        if (!started || !readLines(in, lines) || !readEntry(in, entry) || first < 0 || removed < 0
            || qsizetype(first) + removed > tape.lines.size())
            return false;
        break;
    case RecordType::JournalAppending:
        in >> append.path >> append.device >> append.inode >> append.offset >> append.length >> append.crc;
        if (!started)
            return false;
        break;
    case RecordType::Kept:
        if (!started)
            return false;
        break;
    default:
        return false;
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;

    // Kept only when nothing followed: a record after it means the run went on.
    replayed.kept = type == RecordType::Kept;
    switch (type) {
    case RecordType::Kept:
        return true;
    case RecordType::Snapshot:
        tape.lines = std::move(lines);
        // Only the file's first snapshot names the file it replaces; later snapshots in the same
        // file leave that name alone.
        if (!started)
            replayed.replaces = replaces;
        started = true;
        break;
    case RecordType::Batch:
        // Removes the spliced range, opens room with default lines, then moves the new lines in,
        // so only the spliced part of the list changes.
        tape.lines.remove(first, removed);
        tape.lines.insert(first, lines.size(), TapeLine());
        std::move(lines.begin(), lines.end(), tape.lines.begin() + first);
        break;
    default:
        // The check sees the tape as built up to this record, so only lines present at that point
        // get marked.
        if (journalHolds && journalHolds(append))
            markJournaled(tape.lines);
        return true;
    }
    // Snapshots and batches both carry the mode and waiting operation after their command, and
    // these replace the tape's.
    tape.hoursMode = entry.hoursMode;
    tape.pending = entry.pending;
    return true;
}

} // namespace

namespace TapeLog {

QByteArray start()
{
    return QByteArray(sessionFileMagic);
}

QByteArray snapshot(bool hoursMode, const QList<TapeLine> &lines, const PendingOperation &pending,
                    const QString &replaces)
{
    return record(RecordType::Snapshot, [&](QDataStream &out) {
        writeLines(out, lines, 0, lines.size());
        writeEntry(out, hoursMode, pending);
        out << replaces;
    });
}

QByteArray batch(const TapeChange &change, const Tape &tape)
{
    return record(RecordType::Batch, [&](QDataStream &out) {
        out << qint32(change.first) << qint32(change.removed);
        writeLines(out, tape.lines(), change.first, change.inserted);
        writeEntry(out, change.hoursMode, change.pending);
    });
}

QByteArray journalAppending(const JournalAppend &append)
{
    return record(RecordType::JournalAppending, [&](QDataStream &out) {
        out << append.path << append.device << append.inode << append.offset << append.length << append.crc;
    });
}

QByteArray kept()
{
    // The payload holds only its type byte.
    return record(RecordType::Kept, [](QDataStream &) {});
}

Replayed replay(const QByteArray &bytes, const std::function<bool(const JournalAppend &)> &journalHolds)
{
    Replayed replayed;
    const bool firstFormat = bytes.startsWith(firstFormatMagic);
    const QByteArray magic = firstFormat ? QByteArray(firstFormatMagic) : start();
    if (!bytes.startsWith(magic)) {
        // An empty file holds nothing to replay; any other bytes without either magic are not a
        // session file.
        replayed.damaged = !bytes.isEmpty();
        return replayed;
    }
    // A first-format file has no snapshot, so it counts as started from its first record.
    bool started = firstFormat;
    qsizetype at = magic.size();
    while (bytes.size() - at >= recordHeaderSize) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const quint32 crc = qFromBigEndian<quint32>(bytes.constData() + at + 4);
        // Computed in qsizetype so a length near 4 GiB cannot wrap; e.g. at 100 with length 20,
        // the next record starts at 128.
        const qsizetype end = at + recordHeaderSize + qsizetype(length);
        // Checked before the length limit and the end test, so a zero tail of any size ends the
        // replay quietly.
        if (onlyZeros(bytes, at))
            return replayed;
        // An oversized length counts as damage rather than as a cut-off record, even when it would
        // also run past the end.
        if (length > largestPayload) {
            replayed.damaged = true;
            return replayed;
        }
        if (end > bytes.size())
            return replayed; // the last record was cut short by the kill
        const QByteArray payload = bytes.mid(at + recordHeaderSize, length);
        QDataStream in(payload);
        in.setVersion(streamVersion);
        quint8 type = 0;
        in >> type;
        // The CRC is tested first, and && stops a record with a bad CRC from ever reaching the
        // tape.
        const bool applied = crc32(payload.constData(), payload.size()) == crc
            && (firstFormat ? applyFirstFormat(RecordType(type), in, replayed.tape)
                            : apply(RecordType(type), in, replayed, started, journalHolds));
        if (!applied) {
            // A torn last record is the kill's; anything unreadable before the end is damage.
            replayed.damaged = end < bytes.size() || crc32(payload.constData(), payload.size()) == crc;
            return replayed;
        }
        // Only a record that applied moves the position on.
        at = end;
    }
    return replayed;
}

} // namespace TapeLog
