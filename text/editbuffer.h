#pragma once

#include <QString>

// A text with a caret and a selection, following the rules of a single-line text field.
// Setting the text puts the caret at 0; setting the caret empties the selection; positions are
// clamped to the text; negative positions and lengths are refused (the call changes nothing).
// It knows nothing of digits or separators: the operand and the dialog fields give it meaning.
class EditBuffer
{
public:
    EditBuffer() = default;
    explicit EditBuffer(const QString &text) : m_text(text) {}

    const QString &text() const { return m_text; }
    int selStart() const { return m_selStart; }
    int selLength() const { return m_selLength; }
    int length() const { return int(m_text.size()); }

    void setText(const QString &text);
    void setSelStart(int position);
    void setSelLength(int length);
    // Replaces the selected characters (or inserts at the caret) and leaves the caret after them.
    void replaceSelection(const QString &replacement);
    QString selectedText() const;

    // The whole text is selected (an empty text counts).
    bool wholySelected() const { return m_selLength == length(); }

    bool operator==(const EditBuffer &other) const = default;

private:
    QString m_text;
    int m_selStart = 0;
    int m_selLength = 0;
};
