#pragma once

#include <QString>

// The digits of a fraction written after the separator, rounded to a number of places, and the
// two-digit minutes. 0.25 to 12 places keeping at least 2 digits is "25"; 0.9999999999999 to 12
// places carries into the whole part. Pure functions, no state.

struct RoundedFraction
{
    QString digits;      // the decimals, trailing zeros dropped down to minDigits
    double value = 0;    // exactly those digits: digits / 10^(their count)
    bool carry = false;  // the rounding reached 1: the whole part gains 1 and the digits are 0
};

// fraction is 0 <= fraction < 1; places from 1 to 15.
RoundedFraction roundFraction(double fraction, int places, int minDigits);

// Minutes 0 to 59 on two digits: 5 gives "05".
QString twoDigits(double minutes);

// Rounds to `places` decimals by multiplying by 10 that many times, rounding halves up, and
// dividing back the same way.
double roundToPlaces(double value, int places);
