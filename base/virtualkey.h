#pragma once

// The key codes of key-down events and the character codes of key-press events that the
// calculator and the dialog fields handle. Key-down codes are the classic virtual-key codes, never
// the toolkit's own key values, which collide with them (the toolkit's minus is 45, the code of
// Insert). Character codes are Unicode code points; only the control characters that keys yield
// are named here, printable characters stand for themselves ('7', 'h').
namespace VirtualKey {

enum Code : int {
    None = 0,
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Alt = 18,
    Pause = 19,
    CapsLock = 20,
    Escape = 27,
    Space = 32,
    PageUp = 33,
    PageDown = 34,
    End = 35,
    Home = 36,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Digit0 = 48,   // the main keyboard's digits: Digit0 + 7 is the 7 key
    LetterA = 65,  // letters by their upper-case character code: LetterA + 25 is Z
    Numpad0 = 96,  // keypad digits: Numpad0 + 7 is the keypad's 7
    Multiply = 106,
    Add = 107,
    Subtract = 109,
    Decimal = 110,
    Divide = 111,
    F1 = 112,      // F1 + 11 is F12
    Semicolon = 186,
    Equals = 187,
    Comma = 188,
    Minus = 189,
    Period = 190,
    Slash = 191,
    Backquote = 192,
    BracketLeft = 219,
    Backslash = 220,
    BracketRight = 221,
    Apostrophe = 222,
};

constexpr int digit(int digit) { return Digit0 + digit; }
constexpr int letter(char upperCase) { return LetterA + (upperCase - 'A'); }
constexpr int numpad(int digit) { return Numpad0 + digit; }
constexpr int function(int number) { return F1 + number - 1; }

} // namespace VirtualKey

// The character codes of the keys that yield a control character.
namespace CharacterCode {

enum Code : int {
    NoCharacter = -1, // the key yields no character: no key-press is delivered
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Escape = 27,
    Space = 32,
    Delete = 127,
};

} // namespace CharacterCode
