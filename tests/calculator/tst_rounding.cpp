// "Arrondir": the rounding of whole minutes to a step, and the display's value rounded and typed
// in its place.
#include "calculatorrig.h"
#include "rounding.h"

#include <QTest>

// Lets RoundTowards be used as a QTest data column and with QFETCH.
Q_DECLARE_METATYPE(RoundTowards)

class TestRounding : public QObject
{
    Q_OBJECT

private slots:
    void roundToStep_data();
    void roundToStep();
    void roundedOperand_data();
    void roundedOperand();
    void oneCommandOneView();
    void refusedLeavesEverything_data();
    void refusedLeavesEverything();
};

// Signed minutes, a step and a direction, with the expected result. Worked example: 7h38 is 458
// minutes. With a step of 15, down gives 450 (7h30), up gives 465 (7h45), and nearest also gives
// 465 because 8 is past the half of 7.5. With a step of 6, 458 = 76 × 6 + 2, so down and nearest
// give 456 (7h36) and up gives 462 (7h42).
void TestRounding::roundToStep_data()
{
    QTest::addColumn<qint64>("minutes");
    QTest::addColumn<int>("step");
    QTest::addColumn<RoundTowards>("towards");
    QTest::addColumn<qint64>("rounded");
    constexpr auto nearest = RoundTowards::Nearest;
    constexpr auto down = RoundTowards::Down;
    constexpr auto up = RoundTowards::Up;
    const qint64 h7m38 = 7 * 60 + 38;
    // Every step, each way, on 7h38.
    const struct { int step; qint64 nearest, down, up; } steps[] = {
        {5, 7 * 60 + 40, 7 * 60 + 35, 7 * 60 + 40},  {6, 7 * 60 + 36, 7 * 60 + 36, 7 * 60 + 42},
        {10, 7 * 60 + 40, 7 * 60 + 30, 7 * 60 + 40}, {15, 7 * 60 + 45, 7 * 60 + 30, 7 * 60 + 45},
        {30, 7 * 60 + 30, 7 * 60 + 30, 8 * 60},      {60, 8 * 60, 7 * 60, 8 * 60},
    };
    for (const auto &row : steps) {
        QTest::addRow("7h38 to %d, nearest", row.step) << h7m38 << row.step << nearest << row.nearest;
        QTest::addRow("7h38 to %d, down", row.step) << h7m38 << row.step << down << row.down;
        QTest::addRow("7h38 to %d, up", row.step) << h7m38 << row.step << up << row.up;
    }
    // A value already on a step stays where it is, whichever way it is rounded.
    QTest::newRow("on a step stays, up") << qint64(7 * 60 + 45) << 15 << up << qint64(7 * 60 + 45);
    QTest::newRow("on a step stays, down") << qint64(7 * 60 + 45) << 15 << down << qint64(7 * 60 + 45);
    // An exact half goes up. With a step of 15 the half is 7.5, so 7 minutes past goes down and 8
    // goes up.
    QTest::newRow("exact half of 10 goes up") << qint64(7 * 60 + 5) << 10 << nearest << qint64(7 * 60 + 10);
    QTest::newRow("just below the half of 15") << qint64(7 * 60 + 7) << 15 << nearest << qint64(7 * 60);
    QTest::newRow("exact half of 15 (7.5) is above 7") << qint64(7 * 60 + 8) << 15 << nearest << qint64(7 * 60 + 15);
    QTest::newRow("exact half of 6") << qint64(3) << 6 << nearest << qint64(6);
    QTest::newRow("exact half hour to the hour") << qint64(7 * 60 + 30) << 60 << nearest << qint64(8 * 60);
    QTest::newRow("zero") << qint64(0) << 15 << up << qint64(0);
    QTest::newRow("one minute up") << qint64(1) << 60 << up << qint64(60);
    // Negatives are rounded on their magnitude and the sign is put back: down brings -458 to -450,
    // towards zero, and up brings it to -465.
    QTest::newRow("negative by magnitude, nearest") << qint64(-h7m38) << 15 << nearest << qint64(-(7 * 60 + 45));
    QTest::newRow("negative by magnitude, down") << qint64(-h7m38) << 15 << down << qint64(-(7 * 60 + 30));
    QTest::newRow("negative by magnitude, up") << qint64(-h7m38) << 15 << up << qint64(-(7 * 60 + 45));
    QTest::newRow("negative exact half") << qint64(-(7 * 60 + 5)) << 10 << nearest << qint64(-(7 * 60 + 10));
    // Rounding -5 down reaches zero, and the result is plain 0.
    QTest::newRow("negative to zero") << qint64(-5) << 10 << down << qint64(0);
    QTest::newRow("past 24 hours") << qint64(25 * 60 + 53) << 15 << nearest << qint64(26 * 60);
    QTest::newRow("past 24 hours, down") << qint64(49 * 60 + 59) << 30 << down << qint64(49 * 60 + 30);
    // The largest value the display holds. Rounding it up or to the nearest step gives
    // 10000000000h00, and roundToStep returns that as it is; roundOperand is the one that refuses
    // it.
    const qint64 largest = 9999999999LL * 60 + 59;
    QTest::newRow("largest, down") << largest << 15 << down << 9999999999LL * 60 + 45;
    QTest::newRow("largest, nearest") << largest << 15 << nearest << 10000000000LL * 60;
    QTest::newRow("largest, up to 6") << largest << 6 << up << 10000000000LL * 60;
    QTest::newRow("largest negative, down to 5") << -largest << 5 << down << -(9999999999LL * 60 + 55);
}

void TestRounding::roundToStep()
{
    QFETCH(qint64, minutes);
    QFETCH(int, step);
    QFETCH(RoundTowards, towards);
    // The leading :: calls the free function rather than the slot that has the same name.
    QTEST(::roundToStep(minutes, step, towards), "rounded");
}

// The rounded value is typed: what follows it goes on as after typing it.
void TestRounding::roundedOperand_data()
{
    // script is run first, display is the expected result, then holds the keys typed afterwards,
    // and tape is the expected tape text after them.
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("then");
    QTest::addColumn<QString>("tape");
    QTest::newRow("quarter hour on 7h38") << "7h38R15n" << "7h4[5]" << "+1=" << "7h45 + 1h00 = 8h45";
    // A lone minutes digit counts as tens, so 7h3 is 7h30, which rounds to the nearest hour as
    // 8h00. The "=" with nothing pending writes no line.
    QTest::newRow("a lone minutes digit counts tens") << "7h3R60n" << "8h0[0]" << "=" << "";
    QTest::newRow("hours alone") << "7R30u" << "7h0[0]" << "+1=" << "7h00 + 1h00 = 8h00";
    // The pending "1+" stays: the rounded 7h30 becomes its second operand, so "=" gives 1h00 +
    // 7h30 = 8h30.
    QTest::newRow("the operation waiting stays") << "1+7h38R15d" << "7h3[0]" << "=" << "1h00 + 7h30 = 8h30";
    QTest::newRow("negative by magnitude") << "7h38SR15u" << "7h4[5]" << "+1=" << "-7h45 + 1h00 = -6h45";
    // Rounding the result 7h38 to 10 gives 7h40, which starts the next line just as a typed value
    // would.
    QTest::newRow("a result") << "7h30+0h08=R10n" << "7h4[0]" << "+1=" << "7h30 + 0h08 = 7h38 | 7h40 + 1h00 = 8h40";
    QTest::newRow("negative to zero is plain zero") << "0h04SR10d" << "0h0[0]" << "+1=" << "0h00 + 1h00 = 1h00";
    // A digit typed after rounding replaces the last minutes digit, as it would after typing: 7h45
    // then 2 shows 7h42.
    QTest::newRow("a digit after it goes on the minutes") << "7h38R15n2" << "7h4[2]" << "=" << "";
    QTest::newRow("the largest value, down") << "9999999999h59R15d" << "9999999999h4[5]" << "+0="
                                             << "9999999999h45 + 0h00 = 9999999999h45";
    // The U row takes the queued 9h25 duration; 25 minutes is past 22.5, the half of 15, so it
    // rounds to 9h30.
    QTest::newRow("a duration becomes a typed value")
        << "U R15n" << "9h3[0]" << "+1=" << "9h30 + 1h00 = 10h30";
}

void TestRounding::roundedOperand()
{
    QFETCH(QString, script);
    QFETCH(QString, then);
    CalculatorRig rig;
    // The answer is queued for every row but is only used by the row that types U.
    rig.dialogs.confirmDuration(9, 25, QStringLiteral("[8h00=>17h25=9h25]"));
    rig.run(script);
    QTEST(rig.shownDisplay(), "display");
    // Rounding must also end any wait for a duration.
    QVERIFY(!rig.calc.waitingDuration());
    rig.run(then);
    QTEST(rig.tapeText(), "tape");
}

// One roundOperand call must produce exactly one "view" call, and the window is still told it can
// round afterwards.
void TestRounding::oneCommandOneView()
{
    CalculatorRig rig;
    rig.run("1+7h38");
    rig.view.calls.clear();
    QVERIFY(rig.calc.roundOperand(15, RoundTowards::Nearest));
    QCOMPARE(rig.view.calls, QStringList{QStringLiteral("view")});
    QVERIFY(rig.shown().roundable);
}

// Nothing changes, and the window is told it cannot round where it cannot.
void TestRounding::refusedLeavesEverything_data()
{
    // roundable is what the window is told after the refusal, beeps counts the beeps the refusal
    // adds, and locked says whether the script left the calculator in its error lock.
    QTest::addColumn<QString>("script");
    QTest::addColumn<int>("step");
    QTest::addColumn<bool>("roundable");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("locked");
    QTest::newRow("decimal mode") << "M12.5" << 15 << false << 0 << false;
    QTest::newRow("the factor of x") << "2x7" << 15 << false << 0 << false;
    QTest::newRow("the divisor of /") << "2/3" << 60 << false << 0 << false;
    // A step of 7 is refused without a beep, while the window is still told that rounding is
    // possible.
    QTest::newRow("a step not offered") << "7h38" << 7 << true << 0 << false;
    QTest::newRow("the error lock") << "9999999999h59+1=" << 15 << true << 0 << true;
    // 9999999999h59 rounded to 15 would be 10000000000h00, one hour digit more than the display
    // holds, so it is refused with a single beep.
    QTest::newRow("past the display's digits") << "9999999999h59" << 15 << true << 1 << false;
    QTest::newRow("negative past the display's digits") << "9999999999h59S" << 60 << true << 1 << false;
}

void TestRounding::refusedLeavesEverything()
{
    QFETCH(QString, script);
    QFETCH(int, step);
    CalculatorRig rig;
    rig.run(script);
    QTEST(rig.calc.inError(), "locked");
    ViewState expected = rig.shown();
    // Nothing was done: the display is not given the focus.
    expected.focusDisplay = false;
    const QString tape = rig.tapeText();
    const bool pending = rig.calc.opPending();
    const int beepsBefore = rig.beeper.beeps;
    QVERIFY(!rig.calc.roundOperand(step, RoundTowards::Nearest));
    QCOMPARE(rig.shown(), expected);
    QCOMPARE(rig.tapeText(), tape);
    QCOMPARE(rig.calc.opPending(), pending);
    QTEST(rig.shown().roundable, "roundable");
    QTEST(rig.beeper.beeps - beepsBefore, "beeps");
}

QTEST_GUILESS_MAIN(TestRounding)
#include "tst_rounding.moc"
