#pragma once

#include <QtGlobal>

#include <array>

// The CRC-32 of ISO-HDLC (zlib's, polynomial 0xEDB88320): what the session file checks each record
// by, and what it keeps of a batch the journal is about to take.
namespace Crc32Detail {
constexpr std::array<quint32, 256> table()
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
} // namespace Crc32Detail

// With `before`, the CRC-32 of some bytes, it gives that of those bytes followed by these:
// crc32(b, crc32(a)) is crc32(a + b), so that a long range is checked piece by piece.
inline quint32 crc32(const char *data, qsizetype size, quint32 before = 0)
{
    static constexpr std::array<quint32, 256> table = Crc32Detail::table();
    quint32 crc = before ^ 0xFFFFFFFFu;
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ quint8(data[i])) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}
