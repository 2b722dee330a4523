#pragma once

#include "command.h"

#include <QList>
#include <QString>

// Which calculator command each button of the main window runs, by the button's name. The window
// connects each button's click to its command in a loop; the commands decide everything.
struct ButtonCommand
{
    QString button;
    Command command;
};

QList<ButtonCommand> calculatorButtonCommands();
