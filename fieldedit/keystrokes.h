#pragma once

#include "virtualkey.h"

#include <QString>
#include <Qt>

// Turns one keyboard event of the toolkit into the two events that the calculator's handlers expect:
// a key-down with the key's VirtualKey code (letters and main-keyboard digits by their upper-case
// character code, the keypad's digits and operators by codes of their own), then, for a key that
// yields a character, a key-press with the character's Unicode code point.
// It does not decide what a key does; the handlers do.
struct KeyStroke
{
    int keyDown = VirtualKey::None;            // None: no key-down to deliver
    int keyPress = CharacterCode::NoCharacter; // NoCharacter: no key-press to deliver
};

KeyStroke translateKey(int qtKey, Qt::KeyboardModifiers modifiers, const QString &text);
