#pragma once

// A control that the field input controller can hand the keyboard focus to: the field before or
// after the one being typed in, or a button.
class FocusTarget
{
public:
    virtual ~FocusTarget() = default;
    virtual bool isVisible() const = 0;
    virtual bool isEnabled() const = 0;
    // A control that cannot take the focus now simply does not.
    virtual void takeFocus() = 0;
};
