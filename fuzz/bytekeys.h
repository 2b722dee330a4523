#pragma once

#include "keystrokes.h"

#include <cstdint>

// The key that one fuzz input byte stands for, translated as the toolkit's key events are
// (translateKey): a byte from 32 up is the key that types that Latin-1 character; a few control
// bytes are named keys: 8 Backspace, 9 Tab, 13 Return, 27 Escape, 5 End, 6 Home, 14 Left, 15 Up,
// 16 Right, 17 Down, 18 Insert, 19 Delete, 25 Page Up, 26 Page Down. Any other byte is no key:
// {0, -1}. Byte 127 is the Delete key too.
KeyStroke strokeForByte(std::uint8_t byte);
