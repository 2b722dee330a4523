#include "keyfilter.h"

#include "beeper.h"
#include "characters.h"
#include "separators.h"
#include "virtualkey.h"

namespace {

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

QString deleteCharAt(const QString &text, int position, int fractionWidth)
{
    if (position < 0 || position >= text.size())
        return text;
    const QString before = text.left(position);
    const QChar removed = text.at(position);
    QString after = text.mid(position + charWidthAt(text, position));
    if (fractionWidth > 0) {
        if (isWrittenSeparator(removed))
            after.clear();
        else if (before.endsWith(u'h') && after > u"5")
            after.clear(); // the first minutes digit must not exceed 5
    }
    return before + after;
}
