// Operators, "=" and the evaluation in both modes, with the error lock and the twelve-place limit.
#include "calculatorrig.h"

#include <QTest>

// These tests check results, tape lines, the error lock and the pending state after evaluation in
// hours and decimal modes.
class TestEvaluation : public QObject
{
    Q_OBJECT

private slots:
    void evaluation_data();
    void evaluation();
    void errorLockRefusesEntryUntilEscOrClear_data();
    void errorLockRefusesEntryUntilEscOrClear();
    void factorDisablesDurationAndTypesDecimals();
    void divideClearsDurationEvenInError();
    void chainedResultsAreStored();
};

// The display column holds only the magnitude; the sign sits in its own column. The tape column
// joins tape lines with " | ", and a locked line keeps no "=" part.
void TestEvaluation::evaluation_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("inError");
    QTest::addColumn<bool>("pending");

    QTest::newRow("2h30 x 3") << "2h30x3=" << "7h30" << " +" << "2h30 x 3 = 7h30" << false << false;
    // 7h30 is 450 minutes, and 450 / 4 = 112.5. The half minute rounds up to 113 minutes, which is
    // 1h53.
    QTest::newRow("halves of a minute round up") << "7h30/4=" << "1h53" << " +" << "7h30 / 4 = 1h53"
                                                << false << false;
    // The display shows the magnitude 1h30 with " -" in the sign box, while the tape writes the
    // minus into the result.
    QTest::newRow("negative hours result") << "1-2h30=" << "1h30" << " -" << "1h00 - 2h30 = -1h30"
                                          << false << false;
    QTest::newRow("2h00 - 5h00") << "2-5=" << "3h00" << " -" << "2h00 - 5h00 = -3h00" << false << false;
    QTest::newRow("negative first operand") << "2h30Sx3=" << "7h30" << " -" << "-2h30 x 3 = -7h30"
                                           << false << false;
    // A lone minutes digit is read as tens, so "2h3" goes onto the tape as 2h30.
    QTest::newRow("lone first minutes digit") << "2h3+" << "0h00" << " +" << "2h30 + " << false << true;
    QTest::newRow("lone second minutes digit") << "1+1h3=" << "2h30" << " +" << "1h00 + 1h30 = 2h30"
                                              << false << false;
    QTest::newRow("result goes on") << "2h30x3=+1=" << "8h30" << " +"
                                    << "2h30 x 3 = 7h30 | 7h30 + 1h00 = 8h30" << false << false;
    // Pressing "x" while "+" is pending evaluates first, so the chain gives (2+3)x4 = 20. It does
    // not follow operator precedence, which would give 14, and each step gets its own tape line.
    QTest::newRow("chained hours") << "2+3x4=" << "20h00" << " +" << "2h00 + 3h00 = 5h00 | 5h00 x 4 = 20h00"
                                   << false << false;
    QTest::newRow("decimal 10 / 4") << "M10/4=" << "2.5" << " +" << "10 / 4 = 2.5" << false << false;
    // The result shows eleven 3s because the leading 0 counts toward the twelve places.
    QTest::newRow("decimal 1 / 3 to twelve places") << "M1/3=" << "0.33333333333" << " +"
                                                    << "1 / 3 = 0.33333333333" << false << false;
    QTest::newRow("decimal 0.57 x 100") << "M0.57x100=" << "57" << " +" << "0.57 x 100 = 57" << false
                                        << false;
    QTest::newRow("decimal 6 / 2 has no separator") << "M6/2=" << "3" << " +" << "6 / 2 = 3" << false
                                                    << false;
    QTest::newRow("decimal 751 x 31.9") << "M751x31.9=" << "23956.9" << " +" << "751 x 31.9 = 23956.9"
                                        << false << false;
    QTest::newRow("decimal 8243.2 + 0") << "M8243.2+0=" << "8243.2" << " +" << "8243.2 + 0 = 8243.2"
                                        << false << false;
    QTest::newRow("decimal negative") << "M1-3.5=" << "2.5" << " -" << "1 - 3.5 = -2.5" << false << false;
    QTest::newRow("decimal chain") << "M2+3x4=" << "20" << " +" << "2 + 3 = 5 | 5 x 4 = 20" << false
                                   << false;
    // 123456789012.5 already has twelve whole digits, leaving no room for decimals, so the half
    // rounds up to 123456789013.
    QTest::newRow("twelve whole digits round to a whole number")
        << "M123456789012+0.5=" << "123456789013" << " +" << "123456789012 + 0.5 = 123456789013" << false
        << false;
    // 99999999999.6 + 0.5 = 100000000000.1. The carry makes twelve whole digits, so the value is
    // rounded to a whole number.
    QTest::newRow("twelve whole digits after a carry")
        << "M99999999999.6+0.5=" << "100000000000" << " +" << "99999999999.6 + 0.5 = 100000000000"
        << false << false;
    // 1000000000000 has thirteen digits. The display shows it but locks, and the tape line stays
    // open with the operation still pending.
    QTest::newRow("thirteen whole digits lock") << "M999999999999+1=" << "1000000000000" << " +"
                                                << "999999999999 + 1" << true << true;
    // 999999999900h00 needs twelve hours digits plus two for the minutes, which is more than
    // twelve places, so the display locks.
    QTest::newRow("hours beyond twelve places lock") << "9999999999x100=" << "999999999900h00" << " +"
                                                     << "9999999999h00 x 100" << true << true;
    // "=" with a zero divisor is not an error. The division stays pending and waits for a divisor.
    QTest::newRow("division by zero waits") << "M5/=" << "0" << " +" << "5 / " << false << true;
    QTest::newRow("division by zero, then a divisor") << "M5/=2=" << "2.5" << " +" << "5 / 2 = 2.5"
                                                      << false << false;
    // An operator pressed while the division waits does nothing.
    QTest::newRow("operator while dividing by zero") << "M5/=+2=" << "2.5" << " +" << "5 / 2 = 2.5"
                                                     << false << false;
    // An operator whose chained evaluation fails starts no line.
    QTest::newRow("operator after a failing chain") << "M999999999999x10x" << "9999999999990" << " +"
                                                    << "999999999999 x 10" << true << true;
    // Whole parts from 10^15 on would be written in exponent form: an error too.
    QTest::newRow("hours result of 10^15 hours") << "1000000000x1000000=" << "1E+15h00" << " +"
                                                  << "1000000000h00 x 1000000" << true << true;
    QTest::newRow("decimal result of 10^15") << "M1000000000x1000000=" << "1E+15" << " +"
                                             << "1000000000 x 1000000" << true << true;
    // "=" with nothing pending leaves digits appended to what was typed; the zero of a reset keeps
    // its 0 selected, so that the digit replaces it.
    QTest::newRow("equals alone, then a digit") << "E=5" << "5h00" << " +" << "" << false << false;
    QTest::newRow("equals after a typed 0, then a digit") << "E0=5" << "05h00" << " +" << "" << false << false;
    QTest::newRow("equals after hours typed, then a digit") << "E7=5" << "75h00" << " +" << "" << false << false;
    // The second "=" finds nothing pending and leaves the result and the tape unchanged.
    QTest::newRow("equals twice") << "1+2==" << "3h00" << " +" << "1h00 + 2h00 = 3h00" << false << false;
}

// The display text is read raw, not through shownDisplay, so no caret or selection marks appear in
// it.
void TestEvaluation::evaluation()
{
    CalculatorRig rig;
    QFETCH(QString, script);
    rig.run(script);
    QTEST(rig.shown().displayText, "display");
    QTEST(rig.shown().signText, "sign");
    QTEST(rig.tapeText(), "tape");
    QTEST(rig.calc.inError(), "inError");
    QTEST(rig.calc.opPending(), "pending");
}

// Both Esc and Clear must unlock the display and leave an empty tape.
void TestEvaluation::errorLockRefusesEntryUntilEscOrClear_data()
{
    QTest::addColumn<QString>("unlock");
    QTest::addColumn<QString>("tape");
    QTest::newRow("Esc drops the failed line") << "E" << "";
    QTest::newRow("Clear") << "C" << "";
}

void TestEvaluation::errorLockRefusesEntryUntilEscOrClear()
{
    CalculatorRig rig;
    rig.run("M999999999999+1=");
    QVERIFY(rig.calc.inError());
    // Every key is refused while locked, so the display keeps the overflowing value.
    rig.run("5+=x/");
    QCOMPARE(rig.shown().displayText, QStringLiteral("1000000000000"));
    QVERIFY(rig.calc.inError());
    QFETCH(QString, unlock);
    rig.run(unlock);
    QVERIFY(!rig.calc.inError());
    QTEST(rig.tapeText(), "tape");
    rig.run("7+1=");
    // The result shows "8" rather than "8h00", which proves the decimal mode set by "M" survives
    // the unlock.
    QCOMPARE(rig.shown().displayText, QStringLiteral("8"));
}

void TestEvaluation::factorDisablesDurationAndTypesDecimals()
{
    CalculatorRig rig;
    // After "x" the next operand is a factor, so it is typed as a decimal and the duration button
    // is disabled.
    rig.run("2x");
    QVERIFY(!rig.shown().durationEnabled);
    QVERIFY(!rig.o().operandHours());
    // The label reads 1.5 as 1h50, which is 1 + 50/60 = 1.83.
    rig.run("1.5");
    QCOMPARE(rig.shown().displayText, QStringLiteral("1.5"));
    QCOMPARE(rig.shown().decimalLabel, QStringLiteral("1.83"));   // the factor read as minutes
    rig.run("=");
    // The product uses the factor as a decimal, 2h00 x 1.5 = 3h00. The operand then returns to
    // hours with the duration button on.
    QCOMPARE(rig.shown().displayText, QStringLiteral("3h00"));
    QVERIFY(rig.shown().durationEnabled);
    QVERIFY(rig.o().operandHours());
}

void TestEvaluation::divideClearsDurationEvenInError()
{
    CalculatorRig rig;
    // A duration entered as the second operand of a sum too long for the display still waits
    // once the display is locked.
    rig.dialogs.confirmDuration(1, 0, QStringLiteral("[0h00=>1h00=1h00]"));
    // The sum is 9999999999h00 + 1h00 = 10000000000h00. That needs eleven hours digits plus two
    // for the minutes, which is more than twelve places, so "=" locks the display.
    rig.run("9999999999+U=");
    QVERIFY(rig.calc.inError());
    QVERIFY(rig.calc.waitingDuration());
    // "/" clears the waiting duration even while locked, and the tape still shows the duration's
    // label as the second operand.
    rig.run("/");
    QVERIFY(!rig.calc.waitingDuration());
    QVERIFY(!rig.shown().durationEnabled);
    QCOMPARE(rig.tapeText(), QStringLiteral("9999999999h00 + [0h00=>1h00=1h00]"));
}

// The result of each line is stored split into a whole part and a fraction part. A chained line
// starts from the stored, already rounded result, so 0.33333333333 x 3 gives 0.99999999999 and not
// 1.
void TestEvaluation::chainedResultsAreStored()
{
    CalculatorRig rig;
    rig.run("M1/3x3=");
    QCOMPARE(rig.tapeText(), QStringLiteral("1 / 3 = 0.33333333333 | 0.33333333333 x 3 = 0.99999999999"));
    QCOMPARE(rig.tape().tapeWhole(0), 0.0);
    QCOMPARE(rig.tape().tapeFrac(0), 0.33333333333);
    QCOMPARE(rig.tape().lineForm(1), LineForm::Decimal);
    QCOMPARE(rig.tape().tapeFrac(1), 0.99999999999);
}

QTEST_GUILESS_MAIN(TestEvaluation)
#include "tst_evaluation.moc"
