#pragma once

// The system beep, which sounds when a keystroke is refused.
class Beeper
{
public:
    virtual ~Beeper() = default;
    virtual void beep() = 0;
};
