#pragma once

#include <QString>

// A single-line text field as the field input controller edits it. Text, caret and selection follow
// EditBuffer's rules: replacing the text puts the caret at 0 with nothing selected, placing the
// caret clamps it to the text and empties the selection, the selection runs from the caret and is
// clamped to the characters right of it, negative values are refused. Replacing the text raises
// the field's own change handling at once, so a later read may find a text its owner rewrote.
class EditField
{
public:
    virtual ~EditField() = default;
    virtual QString text() const = 0;
    // Where the caret is: the start of the selection, if any.
    virtual int caret() const = 0;
    virtual int selectedLength() const = 0;
    virtual void replaceText(const QString &text) = 0;
    virtual void placeCaret(int position) = 0;
    virtual void selectFromCaret(int length) = 0;
    // Above 500 twips a field is taken as multi-line: Enter, Up and Down are left to it.
    virtual int heightTwips() const = 0;
};
