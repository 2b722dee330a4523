#pragma once

// What a dialog field hands the field input controller.
enum class FieldEvent {
    Click,    // the mouse button went up over the field, leaving its selection
    GotFocus,
    KeyDown,  // with a key code (VirtualKey)
    KeyPress, // with a character code (CharacterCode, or the character itself)
};
