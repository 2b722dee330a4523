#pragma once

#include <QList>
#include <QString>

#include <functional>

class Calculator;

// Which calculator command each button of the main window runs, by the button's name. The window
// connects each button's click to its command in a loop; the commands decide everything.
struct ButtonCommand
{
    QString button;
    std::function<void(Calculator &)> run;
};

QList<ButtonCommand> CalculatorButtonCommands();
