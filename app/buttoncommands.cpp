#include "buttoncommands.h"

QList<ButtonCommand> CalculatorButtonCommands()
{
    QList<ButtonCommand> commands;
    for (int digit = 0; digit <= 9; ++digit)
        commands.append({QStringLiteral("Com%1").arg(digit), DigitCommand(digit)});
    commands.append({
        {QStringLiteral("Comhp"), Command::Separator},
        {QStringLiteral("Compm"), Command::SignToggle},
        {QStringLiteral("Command3"), Command::EraseDigit},
        {QStringLiteral("Comesc"), Command::Esc},
        {QStringLiteral("Command2"), Command::Clear},
        {QStringLiteral("Command6"), Command::InsertTitle},
        {QStringLiteral("Commul"), Command::Multiply},
        {QStringLiteral("Comdiv"), Command::Divide},
        {QStringLiteral("Complus"), Command::Plus},
        {QStringLiteral("Commoins"), Command::Minus},
        {QStringLiteral("Command5"), Command::Duration},
        {QStringLiteral("Command1"), Command::Equals},
    });
    return commands;
}
