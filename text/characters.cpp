/*
 * Measures UTF-16 surrogate pairs so that callers step, count and clean text by whole code points:
 * charWidthAt and charWidthBefore look forward and backward from a position, and the counting and
 * cleaning loops walk the text with charWidthAt.
 */
#include "characters.h"

int charWidthAt(const QString &text, int position)
{
    const bool pair = position >= 0 && position + 1 < text.size() && text.at(position).isHighSurrogate()
                      && text.at(position + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

int charWidthBefore(const QString &text, int position)
{
    // A position past the end, or a low surrogate without its high half, gives 1, so a step back
    // never crosses a broken pair.
    const bool pair = position >= 2 && position <= text.size() && text.at(position - 1).isLowSurrogate()
                      && text.at(position - 2).isHighSurrogate();
    return pair ? 2 : 1;
}

int characterCount(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i < text.size(); i += charWidthAt(text, int(i)))
        ++count;
    return count;
}

QString withoutLoneSurrogates(const QString &text)
{
    QString kept;
    kept.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        const int width = charWidthAt(text, int(i));
        // A lone high or low surrogate has width 1 and is dropped; a whole pair or any other unit
        // is kept.
        if (width == 2 || !text.at(i).isSurrogate())
            kept.append(text.mid(i, width));
        i += width;
    }
    return kept;
}
