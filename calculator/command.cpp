#include "command.h"

#include "virtualkey.h"

#include <utility>

std::optional<Operator> OperatorOf(Command command)
{
    switch (command) {
    case Command::Multiply: return Operator::Multiply;
    case Command::Divide: return Operator::Divide;
    case Command::Plus: return Operator::Plus;
    case Command::Minus: return Operator::Minus;
    default: return std::nullopt;
    }
}

std::optional<Command> CommandOfCharacter(int charCode)
{
    if (charCode >= '0' && charCode <= '9')
        return DigitCommand(charCode - '0');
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
