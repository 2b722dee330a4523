/*
 * Keeps the caret and selection inside the text: setText resets both, setSelStart clamps and
 * collapses, setSelLength clamps to what follows the caret.
 */
#include "editbuffer.h"

#include <algorithm>

void EditBuffer::setText(const QString &text)
{
    m_text = text;
    m_selStart = 0;
    m_selLength = 0;
}

void EditBuffer::setSelStart(int position)
{
    if (position < 0)
        return;
    m_selStart = std::min(position, length());
    m_selLength = 0;
}

void EditBuffer::setSelLength(int selectionLength)
{
    if (selectionLength < 0)
        return;
    // Text of 5 units, caret at 3, asked length 9: the length becomes 2.
    m_selLength = std::min(selectionLength, length() - m_selStart);
}

void EditBuffer::replaceSelection(const QString &replacement)
{
    m_text.replace(m_selStart, m_selLength, replacement);
    // Caret moves past the inserted text: selecting 2 at 1 and replacing with "abc" leaves the
    // caret at 4.
    m_selStart += int(replacement.size());
    m_selLength = 0;
}

QString EditBuffer::selectedText() const
{
    return m_text.mid(m_selStart, m_selLength);
}
