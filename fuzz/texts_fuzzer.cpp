// Fuzz target: the text functions on any text. The input is read as UTF-8 and as Latin-1; its first
// bytes also give a number of minutes (as a 32-bit integer and as a double) for the way back.
#include "fuzzcheck.h"

#include "numbertext.h"
#include "tapecells.h"
#include "timetext.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace {

bool inIntRange(double value)
{
    return value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
}

// Every text: its leading number, its minutes and back, and its report cells.
void checkText(const QString &text)
{
    require(!std::isnan(leadingValue(text)), "a leading value is a number");

    const int minutes = timeTextToMinutes(text);
    require(timeTextToMinutes(minutesToTimeText(minutes)) == minutes,
            "the time text of a text's minutes stands for the same minutes");

    // A calculation line's characters come in cell order; a text with an operator after its "="
    // has them out of order, but each character still lands in one cell.
    const TapeCells cells = splitTapeLine(text);
    QString joined = cells.cell1 + cells.cell2 + cells.cell3 + cells.cell4 + cells.cell5;
    QString sorted = text;
    std::sort(joined.begin(), joined.end());
    std::sort(sorted.begin(), sorted.end());
    require(joined == sorted, "a tape line's cells hold every character of the line");
    tally().add(5);
}

// Whole minutes of the 32-bit range survive the way to a time text and back.
void checkWholeMinutes(std::int32_t minutes)
{
    require(timeTextToMinutes(minutesToTimeText(minutes)) == minutes,
            "whole minutes come back from their time text");
    tally().add(2);
}

void checkNumber(double value)
{
    const QString timeText = minutesToTimeText(value);
    tally().add(1);
    if (std::isfinite(value) && inIntRange(std::floor(value))) {
        require(timeTextToMinutes(timeText) == int(std::floor(value)),
                "a time text holds the minutes rounded down");
        tally().add(1);
    }
    const QString digits = plainDigits(value);
    tally().add(1);
    // From 999999999999999.5 up the fifteen digits round to 10^15, which is written 1E+15.
    if (std::isfinite(value) && std::fabs(value) < 999999999999999.5) {
        const double back = leadingValue(digits);
        require(std::fabs(back - value) <= std::fabs(value) * 1e-14,
                "plain digits read back give the number to 15 significant digits");
        tally().add(1);
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const auto *chars = reinterpret_cast<const char *>(data);
    checkText(QString::fromUtf8(chars, qsizetype(size)));
    checkText(QString::fromLatin1(chars, qsizetype(size)));
    if (size >= sizeof(std::int32_t)) {
        std::int32_t minutes;
        std::memcpy(&minutes, data, sizeof minutes);
        checkWholeMinutes(minutes);
    }
    if (size >= sizeof(double)) {
        double value;
        std::memcpy(&value, data, sizeof value);
        checkNumber(value);
    }
    return 0;
}
