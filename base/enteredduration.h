#pragma once

#include <QString>

// A duration from the duration window: hours and minutes, and its tape text
// "[" start "=>" end "=" duration "]".
struct EnteredDuration
{
    int hours = 0;
    int minutes = 0;
    QString label;

    friend bool operator==(const EnteredDuration &, const EnteredDuration &) = default;
};
