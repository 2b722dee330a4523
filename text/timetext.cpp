#include "timetext.h"

#include "numbertext.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

bool isMinutesSeparator(QChar ch)
{
    return ch == u'h' || ch == u'H';
}

bool isHundredthsSeparator(QChar ch)
{
    return ch == u'.' || ch == u',';
}

// The unrounded value of a time text without its sign.
double unsignedMinutes(const QString &text)
{
    const auto separator = std::find_if(text.begin(), text.end(), [](QChar ch) {
        return isMinutesSeparator(ch) || isHundredthsSeparator(ch);
    });
    if (separator == text.end())
        return leadingValue(text) * 60;

    const qsizetype at = separator - text.begin();
    const QString whole = at == 0 ? QStringLiteral("0") : text.left(at);
    QString fraction = text.mid(at + 1, 2);
    if (fraction.size() == 1)
        fraction += u'0'; // a single digit after the separator is a tens digit
    const double hoursInMinutes = leadingValue(whole) * 60;
    if (isMinutesSeparator(*separator))
        return leadingValue(fraction) + hoursInMinutes;
    return std::floor(leadingValue(fraction) * 3 / 5) + hoursInMinutes;
}

int saturatedInt(double value)
{
    constexpr double lowest = std::numeric_limits<int>::min();
    constexpr double highest = std::numeric_limits<int>::max();
    return int(std::clamp(value, lowest, highest));
}

} // namespace

int timeTextToMinutes(const QString &text)
{
    const bool negative = text.startsWith(u'-');
    const QString unsignedText = negative ? text.mid(1) : text;
    if (unsignedText.isEmpty())
        return 0;
    // Halves go to the even neighbour; nearbyint follows the default rounding mode, which is that.
    const double rounded = std::nearbyint(unsignedMinutes(unsignedText));
    return saturatedInt(negative ? -rounded : rounded);
}

QString minutesToTimeText(double minutes)
{
    // A value that is no number of minutes counts as none, as an unreadable time text does.
    double m = std::isfinite(minutes) ? std::floor(minutes) : 0.0;
    const bool negative = m < 0;
    m = std::fabs(m);
    // fmod is exact at any size, so the minutes stay 0 to 59 even where the hours are rounded.
    const double rest = std::fmod(m, 60.0);
    const double hours = (m - rest) / 60;
    const QString hoursText = QString::number(hours, 'f', 0);
    return (negative ? QStringLiteral("-") : QString()) + hoursText + u'h' + padNumber(qint64(rest), 2);
}

QString padNumber(qint64 value, int width)
{
    const QString digits = QString::number(value);
    const int size = std::max(width, 0);
    if (digits.size() > size)
        return QString(size, u'#');
    return QString(size - digits.size(), u'0') + digits;
}

QString dateText(const QDate &date)
{
    return padNumber(date.day(), 2) + u'/' + padNumber(date.month(), 2) + u'/' + padNumber(date.year(), 4);
}
