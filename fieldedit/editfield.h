#pragma once

#include <QString>

// A single-line text field as the field input controller edits it. Text, caret and selection follow
// EditBuffer's rules: setting the text puts the caret at 0 with nothing selected, setting the caret
// clamps it to the text and empties the selection, the selection is clamped to the characters right
// of the caret, negative values are refused. Setting the text raises the field's own change
// handling at once, so a later read may find a text its owner rewrote.
class EditField
{
public:
    virtual ~EditField() = default;
    virtual QString text() const = 0;
    virtual int selStart() const = 0;
    virtual int selLength() const = 0;
    virtual void SetText(const QString &text) = 0;
    virtual void SetSelStart(int position) = 0;
    virtual void SetSelLength(int length) = 0;
    // Above 500 twips a field is taken as multi-line: Enter, Up and Down are left to it.
    virtual int heightTwips() const = 0;
};
