/*
 * Maps a Qt key code, its modifiers and its text to the pair of codes the calculator's handlers
 * take: keyDownCode picks the key-down code, keyPressCode the character code, and translateKey
 * only joins them.
 */
#include "keystrokes.h"

#include <QHash>

namespace {

int namedKeyCode(int qtKey)
{
    using namespace VirtualKey;
    // Built once, on the first call; any key not listed gives None. The shifted and unshifted
    // punctuation of one key share its code, so "+" and "=" both give Equals.
    static const QHash<int, int> codes = {
        {Qt::Key_Backspace, Backspace}, {Qt::Key_Tab, Tab}, {Qt::Key_Backtab, Tab}, {Qt::Key_Return, Enter},
        {Qt::Key_Enter, Enter}, {Qt::Key_Shift, Shift}, {Qt::Key_Control, Control}, {Qt::Key_Alt, Alt},
        {Qt::Key_Pause, Pause}, {Qt::Key_CapsLock, CapsLock}, {Qt::Key_Escape, Escape}, {Qt::Key_Space, Space},
        {Qt::Key_PageUp, PageUp}, {Qt::Key_PageDown, PageDown}, {Qt::Key_End, End}, {Qt::Key_Home, Home},
        {Qt::Key_Left, Left}, {Qt::Key_Up, Up}, {Qt::Key_Right, Right}, {Qt::Key_Down, Down},
        {Qt::Key_Insert, Insert}, {Qt::Key_Delete, Delete},
        // Punctuation of the main keyboard, shifted or not, by the key that carries it.
        {Qt::Key_Semicolon, Semicolon}, {Qt::Key_Colon, Semicolon}, {Qt::Key_Equal, Equals},
        {Qt::Key_Plus, Equals}, {Qt::Key_Comma, Comma}, {Qt::Key_Less, Comma}, {Qt::Key_Minus, Minus},
        {Qt::Key_Underscore, Minus}, {Qt::Key_Period, Period}, {Qt::Key_Greater, Period},
        {Qt::Key_Slash, Slash}, {Qt::Key_Question, Slash}, {Qt::Key_QuoteLeft, Backquote},
        {Qt::Key_AsciiTilde, Backquote}, {Qt::Key_BracketLeft, BracketLeft}, {Qt::Key_BraceLeft, BracketLeft},
        {Qt::Key_Backslash, Backslash}, {Qt::Key_Bar, Backslash}, {Qt::Key_BracketRight, BracketRight},
        {Qt::Key_BraceRight, BracketRight}, {Qt::Key_Apostrophe, Apostrophe}, {Qt::Key_QuoteDbl, Apostrophe},
        // Shifted digits of a US keyboard report the digit key.
        {Qt::Key_Exclam, digit(1)}, {Qt::Key_At, digit(2)}, {Qt::Key_NumberSign, digit(3)},
        {Qt::Key_Dollar, digit(4)}, {Qt::Key_Percent, digit(5)}, {Qt::Key_AsciiCircum, digit(6)},
        {Qt::Key_Ampersand, digit(7)}, {Qt::Key_Asterisk, digit(8)}, {Qt::Key_ParenLeft, digit(9)},
        {Qt::Key_ParenRight, digit(0)},
    };
    return codes.value(qtKey, None);
}

int keypadKeyCode(int qtKey)
{
    // Qt reports a keypad digit as the digit key with KeypadModifier, so Key_0 to Key_9 become
    // numpad(0) to numpad(9).
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return VirtualKey::numpad(qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Asterisk: return VirtualKey::Multiply;
    case Qt::Key_Plus: return VirtualKey::Add;
    case Qt::Key_Minus: return VirtualKey::Subtract;
    // A keypad key reported as either Period or Comma yields Decimal.
    case Qt::Key_Period:
    case Qt::Key_Comma: return VirtualKey::Decimal;
    case Qt::Key_Slash: return VirtualKey::Divide;
    default: return VirtualKey::None;
    }
}

int keyDownCode(int qtKey, Qt::KeyboardModifiers modifiers)
{
    // The keypad is tried first, so a keypad "+" gives Add rather than the main keyboard's Equals;
    // a keypad key with no code of its own falls through to the checks below.
    if (modifiers.testFlag(Qt::KeypadModifier)) {
        if (const int code = keypadKeyCode(qtKey))
            return code;
    }
    if ((qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) || (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z))
        return qtKey; // Qt uses the upper-case character codes for these
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return VirtualKey::F1 + (qtKey - Qt::Key_F1);
    return namedKeyCode(qtKey);
}

int keyPressCode(int qtKey, const QString &text)
{
    // Backspace, Enter and Escape give their control codes whatever their text, though the
    // control-character check below would otherwise drop them.
    switch (qtKey) {
    case Qt::Key_Backspace: return CharacterCode::Backspace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return CharacterCode::Enter;
    case Qt::Key_Escape: return CharacterCode::Escape;
    // Delete, Tab and Backtab type nothing, whatever text Qt gives them.
    case Qt::Key_Delete:
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return CharacterCode::NoCharacter;
    default: break;
    }
    const QList<uint> codePoints = text.toUcs4();
    // An empty text, or one of more than one code point, types nothing; a surrogate pair counts as
    // one code point here.
    if (codePoints.size() != 1)
        return CharacterCode::NoCharacter;
    const uint code = codePoints.front();
    // Other control characters, from Ctrl with a letter for instance, type nothing.
    if (code < CharacterCode::Space || code == CharacterCode::Delete)
        return CharacterCode::NoCharacter;
    return int(code);
}

} // namespace

KeyStroke translateKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text)
{
    return KeyStroke{keyDownCode(qtKey, modifiers), keyPressCode(qtKey, text)};
}
