#include "buttoncommands.h"

#include "calculator.h"

QList<ButtonCommand> CalculatorButtonCommands()
{
    using Op = Calculator::Operator;
    QList<ButtonCommand> commands;
    for (int digit = 0; digit <= 9; ++digit)
        commands.append({QStringLiteral("Com%1").arg(digit), [digit](Calculator &c) { c.clickDigit(digit); }});
    commands.append({
        {QStringLiteral("Comhp"), [](Calculator &c) { c.clickSeparator(); }},
        {QStringLiteral("Compm"), [](Calculator &c) { c.clickSignToggle(); }},
        {QStringLiteral("Command3"), [](Calculator &c) { c.EraseDigit(); }},
        {QStringLiteral("Comesc"), [](Calculator &c) { c.clickEsc(); }},
        {QStringLiteral("Command2"), [](Calculator &c) { c.clickClear(); }},
        {QStringLiteral("Command6"), [](Calculator &c) { c.clickInsertTitle(); }},
        {QStringLiteral("Commul"), [](Calculator &c) { c.clickOperator(Op::Multiply); }},
        {QStringLiteral("Comdiv"), [](Calculator &c) { c.clickOperator(Op::Divide); }},
        {QStringLiteral("Complus"), [](Calculator &c) { c.clickOperator(Op::Plus); }},
        {QStringLiteral("Commoins"), [](Calculator &c) { c.clickOperator(Op::Minus); }},
        {QStringLiteral("Command5"), [](Calculator &c) { c.clickDuration(); }},
        {QStringLiteral("Command1"), [](Calculator &c) { c.clickEquals(); }},
    });
    return commands;
}
