/*
 * Checks that splitTapeLine cuts one tape line into five cells: first operand, operator, second
 * operand, "=", and result. The spaces around the operator stay in the operand cells. The cases
 * cover signed numbers, whose leading '-' belongs to the number, a bracketed duration label whose
 * inner '=' does not split it when it is an operand, a pending line with no result, and the '+'
 * inside an exponent.
 */
#include "tapecells.h"

#include <QTest>

class TestTapeCells : public QObject
{
    Q_OBJECT

private slots:
    void splits_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("addition") << "12h30 + 1h15 = 13h45" << QStringList{"12h30 ", "+", " 1h15 ", "=", " 13h45"};
        QTest::newRow("multiplication") << "3h00 x 2 = 6h00" << QStringList{"3h00 ", "x", " 2 ", "=", " 6h00"};
        QTest::newRow("division") << "10 / 4 = 2.5" << QStringList{"10 ", "/", " 4 ", "=", " 2.5"};
        QTest::newRow("subtraction") << "2h00 - 5h00 = -3h00" << QStringList{"2h00 ", "-", " 5h00 ", "=", " -3h00"};
        // A label alone is split at its last '=', leaving the first two cells empty.
        QTest::newRow("duration label alone") << "[22h00=>6h00=8h00]"
                                              << QStringList{"", "", "[22h00=>6h00", "=", "8h00]"};
        QTest::newRow("duration label as operand") << "1h00 + [22h00=>6h00=8h00] = 9h00"
                                                   << QStringList{"1h00 ", "+", " [22h00=>6h00=8h00] ", "=", " 9h00"};
        // A pending line keeps its trailing space as the second operand and has empty "=" and
        // result cells.
        QTest::newRow("pending operation") << "12h30 + " << QStringList{"12h30 ", "+", " ", "", ""};
        QTest::newRow("signs on every number") << "-8h00 + -2h00 = -10h00"
                                               << QStringList{"-8h00 ", "+", " -2h00 ", "=", " -10h00"};
        QTest::newRow("minus of a minus") << "-2h30 - -1h00 = -1h30"
                                          << QStringList{"-2h30 ", "-", " -1h00 ", "=", " -1h30"};
        QTest::newRow("negative times") << "-2h30 x 3 = -7h30" << QStringList{"-2h30 ", "x", " 3 ", "=", " -7h30"};
        QTest::newRow("negative divisor") << "9 / -3 = -3" << QStringList{"9 ", "/", " -3 ", "=", " -3"};
        QTest::newRow("pending with negative operand") << "-1h00 - " << QStringList{"-1h00 ", "-", " ", "", ""};
        // The '+' in "1E+15" is part of the number; only the spaced '+' after it is the operator.
        QTest::newRow("plus of an exponent") << "1E+15 + 1 = 1E+15" << QStringList{"1E+15 ", "+", " 1 ", "=", " 1E+15"};
        // An empty line gives five empty cells, not fewer.
        QTest::newRow("empty line") << "" << QStringList{"", "", "", "", ""};
    }
    void splits()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        const TapeCells result = splitTapeLine(line);
        // The cells are compared as one ordered list, so a value put in the wrong cell also fails.
        QCOMPARE((QStringList{result.cell1, result.cell2, result.cell3, result.cell4, result.cell5}), cells);
    }
};

QTEST_GUILESS_MAIN(TestTapeCells)
#include "tst_tapecells.moc"
