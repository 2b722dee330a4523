#include "bytekeys.h"

#include "virtualkey.h"

namespace {

struct NamedByte
{
    std::uint8_t byte;
    Qt::Key key;
    char16_t text;
};

// A key that types a control character has that character for its byte.
constexpr NamedByte namedBytes[] = {
    {CharacterCode::Backspace, Qt::Key_Backspace, u'\b'},
    {CharacterCode::Tab, Qt::Key_Tab, u'\t'},
    {CharacterCode::Enter, Qt::Key_Return, u'\r'},
    {CharacterCode::Escape, Qt::Key_Escape, u'\x1b'},
    {CharacterCode::Delete, Qt::Key_Delete, u'\x7f'},
    {5, Qt::Key_End, 0},
    {6, Qt::Key_Home, 0},
    {14, Qt::Key_Left, 0},
    {15, Qt::Key_Up, 0},
    {16, Qt::Key_Right, 0},
    {17, Qt::Key_Down, 0},
    {18, Qt::Key_Insert, 0},
    {19, Qt::Key_Delete, 0},
    {25, Qt::Key_PageUp, 0},
    {26, Qt::Key_PageDown, 0},
};

// Qt names a character key by its upper-case form where Latin-1 has one.
int characterKey(std::uint8_t byte)
{
    if (byte >= 'a' && byte <= 'z')
        return byte - 0x20;
    if (byte >= 0xE0 && byte <= 0xFE && byte != 0xF7)
        return byte - 0x20;
    return byte;
}

} // namespace

KeyStroke strokeForByte(std::uint8_t byte)
{
    for (const NamedByte &named : namedBytes) {
        if (named.byte == byte)
            return translateKey(named.key, Qt::NoModifier, named.text ? QString(QChar(named.text)) : QString());
    }
    if (byte < 32)
        return {};
    return translateKey(characterKey(byte), Qt::NoModifier, QString(QChar(byte)));
}
