#include "tapelog.h"

#include <QDataStream>
#include <QIODevice>
#include <QtEndian>

#include <array>
#include <cstring>

namespace {

enum class RecordType : quint8 { Inserted = 1, Removed, TextChanged, ValuesChanged, ModeChanged };

constexpr auto streamVersion = QDataStream::Qt_6_4;
constexpr qsizetype recordHeaderSize = 8;
// A tape line is short; a length beyond this is damage, not a record.
constexpr quint32 largestPayload = 1 << 20;

constexpr std::array<quint32, 256> Crc32Table()
{
    std::array<quint32, 256> table {};
    for (quint32 i = 0; i < 256; ++i) {
        quint32 value = i;
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? 0xEDB88320u ^ (value >> 1) : value >> 1;
        table[i] = value;
    }
    return table;
}

quint32 Crc32(const char *data, qsizetype size)
{
    static constexpr std::array<quint32, 256> table = Crc32Table();
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

template <typename Write>
QByteArray Record(RecordType type, Write write)
{
    QByteArray payload;
    {
        QDataStream out(&payload, QIODevice::WriteOnly);
        out.setVersion(streamVersion);
        out << quint8(type);
        write(out);
    }
    QByteArray record(recordHeaderSize, Qt::Uninitialized);
    qToBigEndian(quint32(payload.size()), record.data());
    qToBigEndian(Crc32(payload.constData(), payload.size()), record.data() + 4);
    return record + payload;
}

void WriteValues(QDataStream &out, const TapeLine &line)
{
    out << line.whole << line.frac << line.sign << quint8(line.form);
}

bool ReadValues(QDataStream &in, TapeLine &line)
{
    quint8 form = 0;
    in >> line.whole >> line.frac >> line.sign >> form;
    if (form > quint8(LineForm::Decimal))
        return false;
    line.form = LineForm(form);
    return true;
}

// Applies one record's payload; false, with the tape unchanged, when the payload cannot be read
// whole or does not fit the tape built so far.
bool Apply(const QByteArray &payload, RecoveredTape &tape)
{
    QDataStream in(payload);
    in.setVersion(streamVersion);
    quint8 type = 0;
    qint32 index = 0;
    TapeLine line;
    bool hoursMode = true;
    in >> type;
    switch (RecordType(type)) {
    case RecordType::Inserted: {
        qint32 kind = 0;
        in >> index >> line.text >> kind;
        line.kind = kind;
        if (!ReadValues(in, line))
            return false;
        break;
    }
    case RecordType::Removed: in >> index; break;
    case RecordType::TextChanged: in >> index >> line.text; break;
    case RecordType::ValuesChanged:
        in >> index;
        if (!ReadValues(in, line))
            return false;
        break;
    case RecordType::ModeChanged: in >> hoursMode; break;
    default: return false;
    }
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return false;
    const qsizetype past = RecordType(type) == RecordType::Inserted ? tape.lines.size() + 1 : tape.lines.size();
    if (RecordType(type) != RecordType::ModeChanged && (index < 0 || index >= past))
        return false;

    switch (RecordType(type)) {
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
    case RecordType::ModeChanged: tape.hoursMode = hoursMode; break;
    }
    return true;
}

} // namespace

namespace TapeLog {

QByteArray Start()
{
    return QByteArray(sessionFileMagic);
}

QByteArray Inserted(int index, const TapeLine &line)
{
    return Record(RecordType::Inserted, [&](QDataStream &out) {
        out << qint32(index) << line.text << qint32(line.kind);
        WriteValues(out, line);
    });
}

QByteArray Removed(int index)
{
    return Record(RecordType::Removed, [&](QDataStream &out) { out << qint32(index); });
}

QByteArray TextChanged(int index, const QString &text)
{
    return Record(RecordType::TextChanged, [&](QDataStream &out) { out << qint32(index) << text; });
}

QByteArray ValuesChanged(int index, const TapeLine &line)
{
    return Record(RecordType::ValuesChanged, [&](QDataStream &out) {
        out << qint32(index);
        WriteValues(out, line);
    });
}

QByteArray ModeChanged(bool hoursMode)
{
    return Record(RecordType::ModeChanged, [&](QDataStream &out) { out << hoursMode; });
}

RecoveredTape Replay(const QByteArray &bytes)
{
    RecoveredTape tape;
    const QByteArray magic = Start();
    if (!bytes.startsWith(magic))
        return tape;
    qsizetype at = magic.size();
    while (bytes.size() - at >= recordHeaderSize) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const quint32 crc = qFromBigEndian<quint32>(bytes.constData() + at + 4);
        if (length > largestPayload || bytes.size() - at - recordHeaderSize < qsizetype(length))
            break;
        const QByteArray payload = bytes.mid(at + recordHeaderSize, length);
        if (Crc32(payload.constData(), payload.size()) != crc)
            break;
        if (!Apply(payload, tape))
            break;
        at += recordHeaderSize + length;
    }
    return tape;
}

} // namespace TapeLog
