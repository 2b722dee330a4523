#include "buttoncommands.h"

#include "calculator.h"
#include "mainwindowlayout.h"

QList<ButtonCommand> CalculatorButtonCommands()
{
    namespace Controls = MainWindowControls;
    using Op = Calculator::Operator;
    QList<ButtonCommand> commands;
    for (int digit = 0; digit <= 9; ++digit)
        commands.append({Controls::Digits[digit], [digit](Calculator &c) { c.clickDigit(digit); }});
    commands.append({
        {Controls::Separator, [](Calculator &c) { c.clickSeparator(); }},
        {Controls::SignToggle, [](Calculator &c) { c.clickSignToggle(); }},
        {Controls::EraseDigit, [](Calculator &c) { c.EraseDigit(); }},
        {Controls::Escape, [](Calculator &c) { c.clickEsc(); }},
        {Controls::Clear, [](Calculator &c) { c.clickClear(); }},
        {Controls::InsertTitle, [](Calculator &c) { c.clickInsertTitle(); }},
        {Controls::Multiply, [](Calculator &c) { c.clickOperator(Op::Multiply); }},
        {Controls::Divide, [](Calculator &c) { c.clickOperator(Op::Divide); }},
        {Controls::Plus, [](Calculator &c) { c.clickOperator(Op::Plus); }},
        {Controls::Minus, [](Calculator &c) { c.clickOperator(Op::Minus); }},
        {Controls::Duration, [](Calculator &c) { c.clickDuration(); }},
        {Controls::Equals, [](Calculator &c) { c.clickEquals(); }},
    });
    return commands;
}
