#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool isSeparator(QChar ch)
{
    return ch == u'h' || ch == u'.';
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
    return std::strtod(number.c_str(), nullptr);
}

QString plainDigits(double value)
{
    if (!std::isfinite(value))
        return QString::number(value);
    if (value == 0.0)
        return QStringLiteral("0");

    // 15 significant digits: d.dddddddddddddde±x
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(value));
    const std::string scientific(buffer);
    const auto ePos = scientific.find('e');
    std::string digits = scientific.substr(0, 1) + scientific.substr(2, ePos - 2);
    const int exponent = std::atoi(scientific.c_str() + ePos + 1);
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = value < 0 ? "-" : "";
    if (exponent >= 15) {
        out += digits.substr(0, 1);
        if (digits.size() > 1)
            out += "." + digits.substr(1);
        out += "E+" + std::to_string(exponent);
    } else if (exponent >= 0) {
        const auto wholeCount = std::size_t(exponent) + 1;
        if (digits.size() <= wholeCount) {
            out += digits + std::string(wholeCount - digits.size(), '0');
        } else {
            out += digits.substr(0, wholeCount) + "." + digits.substr(wholeCount);
        }
    } else {
        out += "0." + std::string(std::size_t(-exponent - 1), '0') + digits;
    }
    return QString::fromStdString(out);
}

QString blankSignedDigits(double value)
{
    const QString digits = plainDigits(value);
    return value < 0 && digits.startsWith(u'-') ? digits : QStringLiteral(" ") + digits;
}

QString wholePart(const QString &text)
{
    return text.left(std::find_if(text.begin(), text.end(), isSeparator) - text.begin());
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
    return int(std::count_if(text.begin() + separator + 1, text.end(), [](QChar ch) { return !isSeparator(ch); }));
}
