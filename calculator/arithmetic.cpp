/*
 * Implements the arithmetic declared in the header. calculate combines two quantities into one
 * double, counted in minutes when values are in hours form, and writes its magnitude as hours and
 * minutes or as a decimal of at most maxDigits digits, with the sign kept apart. recallValue
 * writes a value kept on the tape back into an operand's parts, shortening decimals that overflow
 * the display. Each result carries a Fit saying whether it can be shown. The helpers combine,
 * writeHours, writeDecimal and shortenFraction keep nothing between calls.
 */
#include "arithmetic.h"

#include "decimaldigits.h"
#include "numbertext.h"

#include <cmath>

namespace {
// Whole parts from here on are written in exponent form, which no operand can hold.
constexpr double wholeLimit = 1e15;

// Hours-form values become minutes as whole*60+frac. For a first value in decimal form, frac is
// divided by 10 until it is at most 1: 25 → 2.5 → 0.25. Signs are then applied to both parts.
// Example: 7h30 + 1h45 gives 450 + 105 = 555 minutes.
double combine(const Quantity &first, Operator op, const Quantity &second)
{
    double fW = first.whole, fF = first.frac;
    if (first.hours) {
        fW = fW * 60 + fF;
        fF = 0;
    } else {
        while (fF > 1)
            fF /= 10;
    }
    double sW = second.whole, sF = second.frac;
    if (second.hours) {
        sW = sW * 60 + sF;
        sF = 0;
    }
    // The sign goes on both parts, so whole+frac keeps it: -8h00 becomes -480.
    if (!first.positive) {
        fW = -fW;
        fF = -fF;
    }
    if (!second.positive) {
        sW = -sW;
        sF = -sF;
    }
    // The terms are added in this order so that the binary rounding stays what it always was.
    switch (op) {
    case Operator::Multiply: return ((sW * fW + sF * fW) + sW * fF) + sF * fF;
    // A zero divisor gives infinity or NaN here, which calculate turns into an Undefined outcome.
    case Operator::Divide: return (fW + fF) / (sF + sW);
    case Operator::Plus: return ((fW + sW) + fF) + sF;
    case Operator::Minus: break;
    }
    // Minus leaves the switch and is computed here.
    return ((fW - sW) + fF) - sF;
}

// a >= 0 in minutes, rounded to the minute.
Outcome writeHours(double a)
{
    Outcome result;
    // Rounded to the nearest minute, halves up, before the split: 555.4 → 555 → whole 9, frac 15,
    // written 9h15.
    a = std::floor(a + 0.5);
    result.whole = std::floor(a / 60);
    result.frac = a - 60 * result.whole;
    result.written.whole = plainDigits(result.whole);
    result.written.fraction = twoDigits(result.frac);
    result.written.separator = QStringLiteral("h");
    // A whole number of hours such as 9h00 has no fraction, so digits typed next do not go after
    // the minutes.
    result.written.hasFraction = result.frac != 0;
    // A result fits only if the whole is below 10^15 and the whole's digits plus the minutes'
    // digits stay within maxDigits.
    const bool fits = result.whole < wholeLimit
                   && result.written.whole.size() + result.written.fraction.size() <= maxDigits;
    result.fit = fits ? Fit::Fits : Fit::TooLong;
    return result;
}

void setDecimalParts(Outcome &result, double whole, const RoundedFraction &fraction)
{
    // A rounding carry from the fraction adds one to the whole, and the whole's digits are written
    // after that addition.
    result.whole = whole + (fraction.carry ? 1 : 0);
    result.frac = fraction.value;
    result.written.whole = plainDigits(result.whole);
    result.written.fraction = fraction.digits;
}

// Without trailing zeros, but one digit at least.
QString shownDecimals(QString digits)
{
    // An empty fraction becomes "0", and trailing zeros go while the first digit stays: "2500" →
    // "25", "000" → "0".
    if (digits.isEmpty())
        return QStringLiteral("0");
    while (digits.size() >= 2 && digits.endsWith(u'0'))
        digits.chop(1);
    return digits;
}

// a >= 0.
Outcome writeDecimal(double a)
{
    Outcome result;
    result.fit = Fit::Fits;
    const double whole = std::floor(a);
    // The fraction is first rounded to maxDigits places; the branches below then act on how many
    // digits the whole part has.
    setDecimalParts(result, whole, roundFraction(a - whole, maxDigits, 2));
    QString &wholeDigits = result.written.whole;
    // Example: 1/3 gives whole "0" plus twelve decimals, 13 digits in all, so the last branch
    // rounds to 11 places: 0.33333333333.
    if (result.whole >= wholeLimit || wholeDigits.size() > maxDigits) {
        result.fit = Fit::TooLong;
    } else if (wholeDigits.size() == maxDigits) {
        // Twelve whole digits leave no room for decimals: the result is rounded to a whole number.
        result.whole = std::floor(a + 0.5);
        result.frac = 0;
        wholeDigits = plainDigits(result.whole);
        result.written.fraction.clear();
        if (wholeDigits.size() > maxDigits)
            result.fit = Fit::TooLong;
    } else if (wholeDigits.size() + result.written.fraction.size() > maxDigits) {
        // Rounded to the places left; the fraction to the same places, so no binary noise shows.
        const int places = maxDigits - int(wholeDigits.size());
        // Rounding the whole value and splitting it again lets a rounding carry reach the whole
        // part.
        const double rounded = roundToPlaces(a, places);
        const double roundedWhole = std::floor(rounded);
        setDecimalParts(result, roundedWhole, roundFraction(rounded - roundedWhole, places, 2));
    }
    // A too-long result keeps its fraction's digits as they would be written.
    if (result.fit == Fit::Fits)
        result.written.fraction = shownDecimals(result.written.fraction);
    // The separator follows the value, not the text, so a fraction rounded to zero shows none.
    result.written.hasFraction = result.frac != 0;
    result.written.separator = result.written.hasFraction ? QStringLiteral(".") : QString();
    if (!result.written.hasFraction)
        result.written.fraction.clear();
    return result;
}

// Each step divides the fraction's digits by 10, rounding halves up; a carry out of the remaining
// places goes to the whole part.
void shortenFraction(WrittenValue &value)
{
    // Example: whole "1234567890", fraction "456", keep 2: 456 → 46, written "46".
    const int keep = maxDigits - int(value.whole.size());
    double digits = leadingValue(value.fraction);
    for (int i = int(value.fraction.size()); i > keep; --i)
        digits = std::floor(digits / 10 + 0.5);
    // A carry out of the kept places: whole "99999999999", keep 1, fraction "96" → 10, which
    // reaches 10^1, so the whole becomes 100000000000 and the fraction becomes empty.
    if (digits >= std::pow(10.0, keep)) {
        value.whole = plainDigits(leadingValue(value.whole) + 1);
        digits = 0;
    }
    // Padded back to keep digits, so leading zeros stay in place ("5" with keep 2 → "05"), and
    // then trailing zeros are dropped.
    QString text = plainDigits(digits).rightJustified(keep, u'0');
    while (text.endsWith(u'0'))
        text.chop(1);
    value.fraction = text;
}
}

Outcome calculate(const Quantity &first, Operator op, const Quantity &second, bool hoursResult)
{
    const double a = combine(first, op, second);
    // A default Outcome has fit Undefined, which is what a division by zero returns.
    if (!std::isfinite(a))
        return {};
    Outcome result = hoursResult ? writeHours(std::fabs(a)) : writeDecimal(std::fabs(a));
    // Only the magnitude is written; the sign is kept apart.
    result.written.positive = a >= 0;
    return result;
}

Outcome recallValue(double whole, double frac, bool positive, bool hours)
{
    Outcome result;
    result.whole = whole;
    result.frac = frac;
    WrittenValue &value = result.written;
    value.positive = positive;
    value.whole = plainDigits(whole);
    // In hours, zero minutes write no digits here, so they do not count toward the length test
    // below.
    if (hours)
        value.fraction = frac == 0 ? QString() : twoDigits(frac);
    else
        value.fraction = roundFraction(frac, maxDigits, 0).digits;
    const auto length = value.whole.size() + value.fraction.size();
    // In this case the result returns before a separator is set, with its written whole and
    // fraction as they stand.
    if (value.whole.size() > maxDigits || (hours && length > maxDigits)) {
        result.fit = Fit::TooLong;
        return result;
    }
    // An overflowing decimal fraction is shortened rather than refused.
    if (!hours && length > maxDigits)
        shortenFraction(value);
    result.fit = Fit::Fits;
    value.hasFraction = frac != 0;
    if (hours) {
        value.separator = QStringLiteral("h");
        // A whole hour is written with "00" as its minutes, while hasFraction stays false.
        if (!value.hasFraction)
            value.fraction = QStringLiteral("00");
    } else {
        value.separator = value.hasFraction ? QStringLiteral(".") : QString();
        if (!value.hasFraction)
            value.fraction.clear();
    }
    return result;
}
