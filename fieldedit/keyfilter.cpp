#include "keyfilter.h"

#include "beeper.h"
#include "virtualkey.h"

#include <algorithm>

namespace {

bool isSeparator(QChar ch)
{
    return ch == u'h' || ch == u'.';
}

bool isDigit(char32_t code)
{
    return code >= U'0' && code <= U'9';
}

// The first digit of each part of "dd/mm/yyyy" is limited: day 0-3, month 0-1, year 1-2.
bool dateAccepts(char32_t code, int position)
{
    if (!isDigit(code))
        return false;
    switch (position) {
    case 0: return code <= U'3';
    case 3: return code <= U'1';
    case 6: return code == U'1' || code == U'2';
    default: return true;
    }
}

// The characters of a number: digits, signs and the decimal point.
bool numberAccepts(char32_t code)
{
    return isDigit(code) || code == U'+' || code == U'-' || code == U'.';
}

// The filtered character, or 0 when the kind refuses the code.
char32_t filtered(char32_t code, FieldKind kind, int position)
{
    switch (kind) {
    case FieldKind::Text: return code;
    case FieldKind::UpperCaseText: return QChar::toUpper(code);
    case FieldKind::Date: return dateAccepts(code, position) ? code : 0;
    case FieldKind::DigitsAndPunctuation: return code <= U'9' ? code : 0;
    case FieldKind::Hours:
        if (code == U'h' || code == U'H' || code == U'.')
            return U'h';
        return numberAccepts(code) ? code : 0;
    case FieldKind::Number:
    case FieldKind::NumberCharacters: return numberAccepts(code) ? code : 0;
    }
    return 0;
}

} // namespace

QString filterKey(int characterCode, FieldKind kind, int position, Beeper &beeper)
{
    // The C0 and C1 control codes and DEL.
    if (characterCode < CharacterCode::Space || (characterCode >= CharacterCode::Delete && characterCode <= 159))
        return {};
    // Half of a surrogate pair is no character; nor is anything past the last code point.
    if ((characterCode >= 0xD800 && characterCode <= 0xDFFF) || characterCode > 0x10FFFF)
        return {};
    const char32_t character = filtered(char32_t(characterCode), kind, position);
    if (character == 0) {
        beeper.beep();
        return {};
    }
    return QString::fromUcs4(&character, 1);
}

int charWidthAt(const QString &text, int position)
{
    const bool pair = position >= 0 && position + 1 < text.size() && text.at(position).isHighSurrogate()
                      && text.at(position + 1).isLowSurrogate();
    return pair ? 2 : 1;
}

int charWidthBefore(const QString &text, int position)
{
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
        if (width == 2 || !text.at(i).isSurrogate())
            kept.append(text.mid(i, width));
        i += width;
    }
    return kept;
}

QString deleteCharAt(const QString &text, int position, int fractionWidth)
{
    if (position < 0 || position >= text.size())
        return text;
    const QString before = text.left(position);
    const QChar removed = text.at(position);
    QString after = text.mid(position + charWidthAt(text, position));
    if (fractionWidth > 0) {
        if (isSeparator(removed))
            after.clear();
        else if (before.endsWith(u'h') && after > u"5")
            after.clear(); // the first minutes digit must not exceed 5
    }
    return before + after;
}

QString wholePart(const QString &text)
{
    return text.left(std::find_if(text.begin(), text.end(), isSeparator) - text.begin());
}

int wholeLength(const QString &text)
{
    return int(wholePart(text).size());
}

int fractionLength(const QString &text)
{
    const qsizetype separator = wholeLength(text);
    if (separator == text.size())
        return 0;
    return int(std::count_if(text.begin() + separator + 1, text.end(), [](QChar ch) { return !isSeparator(ch); }));
}
