/*
 * Lists each main-window button with the command its click runs. The ten digit buttons come first,
 * then the separator, sign, editing, title and operator keys, each paired with its button by the
 * layout's control name.
 */
#include "buttoncommands.h"

#include "mainwindowlayout.h"

QList<ButtonCommand> calculatorButtonCommands()
{
    namespace Controls = MainWindowControls;
    QList<ButtonCommand> commands;
    // Controls::Digits is indexed by digit value, so entry 7 names the button that runs
    // digitCommand(7).
    for (int digit = 0; digit <= 9; ++digit)
        commands.append({Controls::Digits[digit], digitCommand(digit)});
    commands.append({
        {Controls::Separator, Command::Separator},
        {Controls::SignToggle, Command::SignToggle},
        {Controls::EraseDigit, Command::EraseDigit},
        {Controls::Escape, Command::Esc},
        {Controls::Clear, Command::Clear},
        {Controls::InsertTitle, Command::InsertTitle},
        {Controls::Multiply, Command::Multiply},
        {Controls::Divide, Command::Divide},
        {Controls::Plus, Command::Plus},
        {Controls::Minus, Command::Minus},
        {Controls::Duration, Command::Duration},
        {Controls::Equals, Command::Equals},
    });
    return commands;
}
