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

constexpr std::array<quint32, 256> crc32Table()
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

quint32 crc32(const char *data, qsizetype size)
{
    static constexpr std::array<quint32, 256> table = crc32Table();
    quint32 crc = 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

template <typename Write>
QByteArray record(RecordType type, Write write)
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
    qToBigEndian(crc32(payload.constData(), payload.size()), record.data() + 4);
    return record + payload;
}

void writeValues(QDataStream &out, const TapeLine &line)
{
    out << line.whole << line.frac << line.sign << quint8(line.form);
}

bool readValues(QDataStream &in, TapeLine &line)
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
bool apply(const QByteArray &payload, RecoveredTape &tape)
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

QByteArray start()
{
    return QByteArray(sessionFileMagic);
}

QByteArray inserted(int index, const TapeLine &line)
{
    return record(RecordType::Inserted, [&](QDataStream &out) {
        out << qint32(index) << line.text << qint32(line.kind);
        writeValues(out, line);
    });
}

QByteArray removed(int index)
{
    return record(RecordType::Removed, [&](QDataStream &out) { out << qint32(index); });
}

QByteArray textChanged(int index, const QString &text)
{
    return record(RecordType::TextChanged, [&](QDataStream &out) { out << qint32(index) << text; });
}

QByteArray valuesChanged(int index, const TapeLine &line)
{
    return record(RecordType::ValuesChanged, [&](QDataStream &out) {
        out << qint32(index);
        writeValues(out, line);
    });
}

QByteArray modeChanged(bool hoursMode)
{
    return record(RecordType::ModeChanged, [&](QDataStream &out) { out << hoursMode; });
}

RecoveredTape replay(const QByteArray &bytes)
{
    RecoveredTape tape;
    const QByteArray magic = start();
    if (!bytes.startsWith(magic))
        return tape;
    qsizetype at = magic.size();
    while (bytes.size() - at >= recordHeaderSize) {
        const quint32 length = qFromBigEndian<quint32>(bytes.constData() + at);
        const quint32 crc = qFromBigEndian<quint32>(bytes.constData() + at + 4);
        if (length > largestPayload || bytes.size() - at - recordHeaderSize < qsizetype(length))
            break;
        const QByteArray payload = bytes.mid(at + recordHeaderSize, length);
        if (crc32(payload.constData(), payload.size()) != crc)
            break;
        if (!apply(payload, tape))
            break;
        at += recordHeaderSize + length;
    }
    return tape;
}

} // namespace TapeLog
