#pragma once

#include <QString>
#include <Qt>

// Turns one keyboard event of the toolkit into the two events that the calculator's handlers expect:
// a key-down with the classic virtual-key code (Backspace 8, Enter 13, Left 37, Insert 45, Delete 46,
// letters and main-keyboard digits by their upper-case character code, keypad digits 96 to 105, ...),
// then, for a key that yields a character, a key-press with the character's Unicode code point.
// It does not decide what a key does; the handlers do.
struct KeyStroke
{
    int keyDown = 0;   // 0: the key has no key code (no key-down to deliver)
    int keyPress = -1; // -1: the key yields no character (no key-press to deliver)
};

KeyStroke TranslateKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);
