#pragma once

#include "editbuffer.h"
#include "editfield.h"
#include "focustarget.h"

// A dialog field without a window: an edit buffer with a height.
struct BufferField : EditField
{
    EditBuffer buffer;
    int height = 285;

    QString text() const override { return buffer.text(); }
    int caret() const override { return buffer.selStart(); }
    int selectedLength() const override { return buffer.selLength(); }
    void replaceText(const QString &text) override { buffer.setText(text); }
    void placeCaret(int position) override { buffer.setSelStart(position); }
    void selectFromCaret(int length) override { buffer.setSelLength(length); }
    int heightTwips() const override { return height; }
};

// A control that counts the times it took the focus.
struct CountingFocus : FocusTarget
{
    bool visible = true;
    bool enabled = true;
    int focused = 0;

    bool isVisible() const override { return visible; }
    bool isEnabled() const override { return enabled; }
    void takeFocus() override { ++focused; }
};
