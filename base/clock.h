#pragma once

#include <QDateTime>

// The system clock: today's date and the current hour and minute.
class Clock
{
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
};
