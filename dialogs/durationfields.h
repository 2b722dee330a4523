#pragma once

#include <QString>

// What the duration rules see of the duration window: its two hour fields and the two labels that
// show the duration so far and whether the end falls on the next day. The window implements it;
// the tests implement it with a plain record.
class DurationFields
{
public:
    virtual ~DurationFields() = default;
    virtual QString startText() const = 0;
    virtual QString endText() const = 0;
    // Rewriting a field raises its change again, as typing does.
    virtual void setStartText(const QString &text) = 0;
    virtual void setEndText(const QString &text) = 0;
    virtual void setDurationCaption(const QString &caption) = 0;
    virtual void setNextDayVisible(bool visible) = 0;
};
