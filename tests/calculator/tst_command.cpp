// The characters typed into the display and the commands they run.
#include "command.h"
#include "virtualkey.h"

#include <QTest>

// The table column holds std::optional<Command>, which QTest can store only once it is declared as
// a metatype.
Q_DECLARE_METATYPE(std::optional<Command>)

class TestCommand : public QObject
{
    Q_OBJECT

private slots:
    void characters_data();
    void characters();
    void digitsAndOperators();
};

void TestCommand::characters_data()
{
    QTest::addColumn<int>("character");
    QTest::addColumn<std::optional<Command>>("command");
    QTest::newRow("0") << int('0') << std::optional(Command::Digit0);
    QTest::newRow("9") << int('9') << std::optional(Command::Digit9);
    // All six separator characters give the same command, whatever mode the calculator is in.
    for (const char separator : {'h', 'H', '.', ',', ':', ';'})
        QTest::addRow("%c", separator) << int(separator) << std::optional(Command::Separator);
    for (const char times : {'x', 'X', '*'})
        QTest::addRow("%c", times) << int(times) << std::optional(Command::Multiply);
    QTest::newRow("/") << int('/') << std::optional(Command::Divide);
    QTest::newRow("+") << int('+') << std::optional(Command::Plus);
    QTest::newRow("-") << int('-') << std::optional(Command::Minus);
    QTest::newRow("=") << int('=') << std::optional(Command::Equals);
    // Enter gives the same command as the equals sign.
    QTest::newRow("Enter") << int(CharacterCode::Enter) << std::optional(Command::Equals);
    QTest::newRow("Escape") << int(CharacterCode::Escape) << std::optional(Command::Esc);
    QTest::newRow("c") << int('c') << std::optional(Command::Clear);
    QTest::newRow("C") << int('C') << std::optional(Command::Clear);
    QTest::newRow("d") << int('d') << std::optional(Command::Duration);
    QTest::newRow("D") << int('D') << std::optional(Command::Duration);
    // A character with no command gives an empty optional, not some default command.
    QTest::newRow("a letter") << int('a') << std::optional<Command>();
    QTest::newRow("backspace") << int(CharacterCode::Backspace) << std::optional<Command>();
    QTest::newRow("tilde") << int('~') << std::optional<Command>();
    // A code above Latin-1 maps to no command.
    QTest::newRow("above Latin-1") << 0x20ac << std::optional<Command>();
}

void TestCommand::characters()
{
    QFETCH(int, character);
    QFETCH(std::optional<Command>, command);
    QCOMPARE(commandOfCharacter(character), command);
}

void TestCommand::digitsAndOperators()
{
    // digitCommand and digitOf must invert each other for every digit from 0 to 9.
    for (int digit = 0; digit <= 9; ++digit)
        QCOMPARE(digitOf(digitCommand(digit)), digit);
    // A command that is no digit gives -1.
    QCOMPARE(digitOf(Command::Separator), -1);
    QCOMPARE(operatorOf(Command::Divide), std::optional(Operator::Divide));
    // Equals is a command but not an operator.
    QCOMPARE(operatorOf(Command::Equals), std::optional<Operator>());
    // Multiplication is written as x, which the arithmetic test's operator lookup relies on.
    QCOMPARE(operatorSymbol(Operator::Multiply), QStringLiteral("x"));
    QCOMPARE(operatorSymbol(Operator::Minus), QStringLiteral("-"));
}

QTEST_GUILESS_MAIN(TestCommand)
#include "tst_command.moc"
