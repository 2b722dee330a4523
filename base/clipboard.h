#pragma once

#include <QString>

// The desktop's clipboard (the one of Ctrl+C and Ctrl+V, not the mouse selection): text in, text out.
class Clipboard
{
public:
    virtual ~Clipboard() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};
