/*
 * Maps commands and raw input to what the calculator runs, using pure lookups that share no state:
 * operator commands to their operator, typed characters to commands, and virtual keys to the
 * display's editing keys. Input that matches nothing gives nullopt, so callers can tell it apart
 * from a real command.
 */
#include "command.h"

#include "virtualkey.h"

#include <utility>

std::optional<Operator> operatorOf(Command command)
{
    switch (command) {
    case Command::Multiply: return Operator::Multiply;
    case Command::Divide: return Operator::Divide;
    case Command::Plus: return Operator::Plus;
    case Command::Minus: return Operator::Minus;
    default: return std::nullopt;
    }
}

std::optional<Command> commandOfCharacter(int charCode)
{
    // Digits are found by offset rather than by the table: '7' - '0' is 7, which digitCommand
    // turns into Digit7.
    if (charCode >= '0' && charCode <= '9')
        return digitCommand(charCode - '0');
    // The table is scanned in order and the first match wins; several characters share one
    // command, such as Enter and '=' for Equals, or the five separator characters.
    static constexpr std::pair<int, Command> characters[] = {
        {CharacterCode::Enter, Command::Equals}, {'=', Command::Equals},
        {CharacterCode::Escape, Command::Esc},
        {'*', Command::Multiply}, {'X', Command::Multiply}, {'x', Command::Multiply},
        {'+', Command::Plus}, {'-', Command::Minus}, {'/', Command::Divide},
        {',', Command::Separator}, {'.', Command::Separator}, {':', Command::Separator},
        {';', Command::Separator}, {'H', Command::Separator}, {'h', Command::Separator},
        {'C', Command::Clear}, {'c', Command::Clear},
        {'D', Command::Duration}, {'d', Command::Duration},
    };
    for (const auto &[character, command] : characters) {
        if (character == charCode)
            return command;
    }
    return std::nullopt;
}

std::optional<DisplayKey> displayKeyOf(int keyCode)
{
    switch (keyCode) {
    case VirtualKey::Backspace: return DisplayKey::Backspace;
    case VirtualKey::Insert: return DisplayKey::Insert;
    case VirtualKey::Delete: return DisplayKey::Delete;
    case VirtualKey::Left: return DisplayKey::Left;
    case VirtualKey::Right: return DisplayKey::Right;
    // Up and Down map to Swallowed rather than to nullopt, so they stay distinct from keys the
    // calculator does not handle.
    case VirtualKey::Up:
    case VirtualKey::Down: return DisplayKey::Swallowed;
    default: return std::nullopt;
    }
}
