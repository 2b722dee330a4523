#pragma once

#include <climits>
#include <cstddef>
#include <cstdint>

// Reads a fuzz input byte by byte, with the few argument forms the targets use. Reading past the
// end gives 0 bytes and empty numbers, so every input decodes to some sequence of actions.
class ByteReader
{
public:
    ByteReader(const std::uint8_t *data, std::size_t size) : m_data(data), m_size(size) {}

    bool atEnd() const { return m_pos >= m_size; }
    std::uint8_t next() { return atEnd() ? 0 : m_data[m_pos++]; }
    std::uint8_t peek() const { return atEnd() ? 0 : m_data[m_pos]; }

    // An optional "-" and decimal digits, as in "r12" or "@-3,2"; saturates at the int range, and
    // gives 0 when no digit follows. A "-" not followed by a digit is left unread.
    int number()
    {
        bool negative = false;
        if (peek() == '-' && m_pos + 1 < m_size && isDigit(m_data[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        long long value = 0;
        while (!atEnd() && isDigit(peek())) {
            value = value * 10 + (next() - '0');
            if (value > INT_MAX)
                value = INT_MAX + 1LL;
        }
        value = negative ? -value : value;
        return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : int(value);
    }

    // Skips one byte when it is `expected`.
    bool skip(std::uint8_t expected)
    {
        if (atEnd() || peek() != expected)
            return false;
        ++m_pos;
        return true;
    }

private:
    static bool isDigit(std::uint8_t byte) { return byte >= '0' && byte <= '9'; }

    const std::uint8_t *m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};
