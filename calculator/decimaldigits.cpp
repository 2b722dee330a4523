/*
 * Rounds fractions and values to a number of decimal places by scaling by powers of ten and
 * rounding halves up with floor(x + 0.5). None of these functions keeps state.
 */
#include "decimaldigits.h"

#include "numbertext.h"

#include <cmath>

RoundedFraction roundFraction(double fraction, int places, int minDigits)
{
    const double scale = std::pow(10.0, places);
    double scaled = std::floor(fraction * scale + 0.5);
    RoundedFraction rounded;
    // The fraction 0.9999999999999 at 12 places scales to 999999999999.9; adding 0.5 and taking
    // the floor gives 10^12, which equals scale. That sets carry, and the digits become all zeros.
    if (scaled >= scale) {
        rounded.carry = true;
        scaled = 0;
    }
    rounded.digits = QString::number(qint64(scaled)).rightJustified(places, u'0');
    while (rounded.digits.size() > minDigits && rounded.digits.endsWith(u'0'))
        rounded.digits.chop(1);
    // The digits are empty only when minDigits is 0 and every digit was a trailing zero; that case
    // reads as 0.
    rounded.value = rounded.digits.isEmpty()
                        ? 0.0
                        : double(rounded.digits.toLongLong()) / std::pow(10.0, rounded.digits.size());
    return rounded;
}

QString twoDigits(double minutes)
{
    QString text = plainDigits(minutes);
    if (text.size() == 1)
        text.prepend(u'0');
    return text;
}

// The value is scaled one factor of ten at a time, both up and back down.
double roundToPlaces(double value, int places)
{
    for (int i = 0; i < places; ++i)
        value *= 10;
    value = std::floor(value + 0.5);
    for (int i = 0; i < places; ++i)
        value /= 10;
    return value;
}
