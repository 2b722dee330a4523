/*
 * Reads and writes numbers without the C locale: leadingValue gathers sign, digits and one point
 * into a std::string for from_chars, plainDigits formats with to_chars in scientific form and
 * rebuilds a fixed or exponent writing, and the splitting functions cut a written number at its
 * first "h" or ".".
 */
#include "numbertext.h"

#include "separators.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace {

// The value of an optional sign, digits and at most one ".", whatever the C library's locale.
double numberOfDigits(const std::string &number)
{
    // The string is never empty here: leadingValue calls only after a digit was kept, and at most
    // one sign starts it.
    const bool negative = number.front() == '-';
    const auto digits = number.find_first_not_of("+-");
    const char *first = number.data() + digits;
    const char *last = number.data() + number.size();
    double value = 0.0;
    if (std::from_chars(first, last, value, std::chars_format::fixed).ec == std::errc::result_out_of_range) {
        // Too many digits before the point for a double is infinite, as many zeros after it is 0.
        const auto firstNonZero = std::find_if(first, last, [](char c) { return c != '0'; });
        // "Large" means the first non-zero character is a digit before the point, such as 400
        // digits of 9; a first non-zero "." means only zeros lead, as in "0.000…01".
        const bool large = firstNonZero != last && *firstNonZero != '.';
        value = large ? std::numeric_limits<double>::infinity() : 0.0;
    }
    return negative ? -value : value;
}

} // namespace

double leadingValue(const QString &text)
{
    std::string number;
    bool signAllowed = true;
    bool pointSeen = false;
    bool digitSeen = false;
    for (const QChar ch : text) {
        if (ch == u' ' || ch == u'\t' || ch == u'\n')
            continue;
        // A sign counts only as the first kept character: " - 7" reads as -7, while "+-7" stops at
        // the second sign and gives 0.
        if (signAllowed && (ch == u'+' || ch == u'-')) {
            number += char(ch.unicode());
        } else if (ch >= u'0' && ch <= u'9') {
            number += char(ch.unicode());
            digitSeen = true;
        } else if (ch == u'.' && !pointSeen) {
            number += '.';
            pointSeen = true;
        } else {
            break;
        }
        signAllowed = false;
    }
    if (!digitSeen)
        return 0.0;
    return numberOfDigits(number);
}

QString plainDigits(double value)
{
    // Infinity and NaN keep QString::number's own writing.
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0.0)
        return QStringLiteral("0");

    // 15 significant digits: d.dddddddddddddde±x, written the same whatever the C library's locale
    char buffer[64];
    // Precision 14 after the point gives 15 significant digits: 1234.5 becomes
    // "1.23450000000000e+03".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value), std::chars_format::scientific, 14);
    const std::string scientific(buffer, written.ptr);
    const auto ePos = scientific.find('e');
    // The point is dropped and the exponent read apart: "1.23450000000000e+03" gives digits
    // "123450000000000" and exponent 3, trimmed below to "12345".
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
    int exponent = 0;
    const char *exponentText = scientific.data() + ePos + 1;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, scientific.data() + scientific.size(), exponent);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    // 1.5e16 gives digits "15" and exponent 16, written "1.5E+16".
    if (exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E+" + QString::number(exponent).toStdString();
    } else if (exponent >= 0) {
        const auto wholeCount = std::size_t(exponent) + 1;
        if (digits.size() <= wholeCount) {
            // Fewer digits than whole places are padded with zeros: 1200 has digits "12", exponent
            // 3, and is written "1200".
            out += digits + std::string(wholeCount - digits.size(), '0');
        } else {
            // 1234.5: four whole places take "1234", the rest "5" follows the point.
            out += digits.substr(0, wholeCount) + "." + digits.substr(wholeCount);
        }
    } else {
        // 0.00125: digits "125", exponent -3, two zeros after "0." give "0.00125".
        out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return QString::fromStdString(out);
}

QString blankSignedDigits(double value)
{
    const QString digits = plainDigits(value);
    // Negative zero has no "-" from plainDigits, so it gets the blank like any value that is not
    // negative.
    return value < 0 && digits.startsWith(u'-') ? digits : QStringLiteral(" ") + digits;
}

QString wholePart(const QString &text)
{
    // With no separator, find_if reaches the end and the whole text is returned.
    return text.left(std::find_if(text.begin(), text.end(), isWrittenSeparator) - text.begin());
}

int wholeLength(const QString &text)
{
    return int(wholePart(text).size());
}

int fractionLength(const QString &text)
{
    const qsizetype separator = wholeLength(text);
    if (separator == text.size())
        return 0;
    // Further separators after the first are not counted: "12.50" gives 2, and "7h3h0" gives 2 as
    // well.
    return int(std::count_if(text.begin() + separator + 1, text.end(), [](QChar ch) { return !isWrittenSeparator(ch); }));
}
