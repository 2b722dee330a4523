// Typing the operand: digits, separator, backspace, Esc and the sign, as command scripts.
#include "calculatorrig.h"

#include <QTest>

// Each test drives a fresh CalculatorRig with a script of key letters and then checks what the rig
// shows and the calculator's state.
class TestEntryCommands : public QObject
{
    Q_OBJECT

private slots:
    void typing_data();
    void typing();
    void escCancelsPendingOperation();
    void escAfterFactorReturnsToHours();
    void backspaceOnWholeSelectionKeepsPendingOperation();
    void signBoxDoubleClickToggles();
    void digitClearsWaitingDuration();
};

// Each row pairs a key script with the expected display, sign box text, fraction flag and
// fresh-entry flag. In the display column, brackets enclose the selected text and "|" marks the
// caret, so "[0]h00" is a selected zero.
void TestEntryCommands::typing_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("sign");
    QTest::addColumn<bool>("inFraction");
    QTest::addColumn<bool>("freshEntry");

    QTest::newRow("7h30") << "7h30" << "7h3[0]" << " +" << true << true;
    QTest::newRow("further digit replaces the second minute") << "7h305" << "7h3[5]" << " +" << true << true;
    // A first minutes digit of 6 or more would give 60 minutes or more, so the key is refused. The
    // caret stays after "h", and freshEntry is false because no digit was taken.
    QTest::newRow("first minutes digit above 5 refused") << "7h6" << "7h|" << " +" << true << false;
    QTest::newRow("second minutes digit may be 9") << "7h39" << "7h3[9]" << " +" << true << true;
    QTest::newRow("overtyped first minute refuses 7") << "7h30<7" << "7h[3]0" << " +" << true << true;
    QTest::newRow("overtyped first minute takes 4") << "7h30<4" << "7h4[0]" << " +" << true << true;
    QTest::newRow("ten hour digits") << "1234567890" << "1234567890|h00" << " +" << false << false;
    // Ten digits is the limit for hours, so the eleventh key is dropped and the display is the
    // same as in the row above.
    QTest::newRow("eleventh hour digit ignored") << "12345678901" << "1234567890|h00" << " +" << false << false;
    QTest::newRow("minutes still fit after ten hours") << "1234567890h12" << "1234567890h1[2]" << " +"
                                                       << true << true;
    QTest::newRow("decimal 12.5") << "M12.5" << "12.5|" << " +" << true << false;
    QTest::newRow("second separator does nothing") << "M12.5." << "12.5|" << " +" << true << false;
    // The twelve-digit limit counts the whole and fraction parts together: 7 whole digits plus 5
    // decimals make 12, so the final 3 is dropped.
    QTest::newRow("twelve decimal digits at most") << "M1234567.890123" << "1234567.89012|" << " +"
                                                   << true << false;
    QTest::newRow("hours typed from the minutes keep room for 00") << "1234567890hII9B" << "1234567890|h00"
                                                                   << " +" << false << false;
    QTest::newRow("twelve digits at most in overtype too") << "M123456789012@0,0h3" << "123456789012.|"
                                                           << " +" << true << true;
    QTest::newRow("leading zero stays, hours") << "05" << "05|h00" << " +" << false << false;
    QTest::newRow("leading zero stays, decimal") << "M05" << "05|" << " +" << false << false;
    // The result 1h00 - 2h00 is -1h00, which leaves the sign box at " -". The next operand typed
    // after "=" keeps that negative sign.
    QTest::newRow("negative result, new operand stays negative") << "1-2=4" << "4|h00" << " -" << false
                                                                  << false;
    QTest::newRow("backspace takes the separator") << "7hB" << "7|h00" << " +" << false << false;
    QTest::newRow("backspace to a selected zero") << "7hBB" << "[0]h00" << " +" << false << true;
    QTest::newRow("backspace a minutes digit") << "7h3B" << "7h|" << " +" << true << false;
    QTest::newRow("backspace in decimal takes the point") << "M12.B" << "12|" << " +" << false << false;
    QTest::newRow("backspace on mouse selection resets") << "7h30@0,4B" << "[0]h00" << " +" << false
                                                        << true;
    // 12+3 gives 15h00, and backspace then takes the last hours digit, which leaves 1.
    QTest::newRow("backspace on a result with overtype off") << "12+3=B" << "1|h00" << " +" << false
                                                            << false;
    QTest::newRow("backspace deletes overtyped digit") << "123<<B" << "13|h00" << " +" << false << false;
    QTest::newRow("sign toggle") << "7S" << "7|h00" << " -" << false << false;
    QTest::newRow("sign toggle twice") << "7SS" << "7|h00" << " +" << false << false;
    // A separator typed on a fresh zero keeps that 0 as the hours and moves entry into the
    // minutes.
    QTest::newRow("separator on fresh zero") << "h" << "0h|" << " +" << true << true;
    // After a result of twelve digits, a digit still starts a new operand.
    QTest::newRow("digit after 12-digit decimal result") << "M999999999999+0=5" << "5|" << " +" << false
                                                        << false;
    QTest::newRow("digit after 12-digit hours result") << "1234567890h12+0=5" << "5|h00" << " +"
                                                      << false << false;
}

// The four QTEST columns are checked first. The colour and error checks then apply to every row
// without a column of their own.
void TestEntryCommands::typing()
{
    CalculatorRig rig;
    QFETCH(QString, script);
    rig.run(script);
    QTEST(rig.shownDisplay(), "display");
    QTEST(rig.shown().signText, "sign");
    QTEST(rig.o().inFraction(), "inFraction");
    QTEST(rig.o().freshEntry(), "freshEntry");
    // The text colour must follow the operand's sign, so a sign toggle that does not recolour
    // fails here.
    QCOMPARE(rig.shown().colour, rig.o().positive() ? TextColour::Positive : TextColour::Negative);
    QVERIFY(!rig.calc.inError());
}

// Esc on an open tape line removes the line, resets the operand and clears the pending operation.
void TestEntryCommands::escCancelsPendingOperation()
{
    CalculatorRig rig;
    rig.run("2+");
    QCOMPARE(rig.tapeText(), QStringLiteral("2h00 + "));
    rig.run("E");
    // After "2+" the tape holds only the open line "2h00 + ". Once that line is dropped, tapeLast
    // must report -1.
    QCOMPARE(rig.tape().tapeLast(), -1);
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
    QVERIFY(!rig.calc.opPending());
    // The last call the view received must be exactly this tape refresh, so the view is told about
    // the dropped line.
    QCOMPARE(rig.view.tapeCalls().last(), QStringLiteral("tape 0 -1 +0 sel -1"));
}

// "2x" switches the operand to a factor, shown as a plain 0 with the duration button off. Esc must
// restore the hours form.
void TestEntryCommands::escAfterFactorReturnsToHours()
{
    CalculatorRig rig;
    rig.run("2x");
    QCOMPARE(rig.shown().displayText, QStringLiteral("0"));
    QVERIFY(!rig.shown().durationEnabled);
    rig.run("E");
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
    QVERIFY(rig.shown().durationEnabled);
    // A chain after it computes in hours from an hours operand.
    rig.run("1h30+1=");
    // The sum 1h30 + 1h00 = 2h30 stays in hours, which proves the factor form did not survive Esc.
    QCOMPARE(rig.tapeText(), QStringLiteral("1h30 + 1h00 = 2h30"));
}

// The mouse selection "@0,4" spans the whole "2h00", and backspace on it resets the operand to a
// selected zero. The pending "+" survives, so 1 + 3 = 4h00.
void TestEntryCommands::backspaceOnWholeSelectionKeepsPendingOperation()
{
    CalculatorRig rig;
    rig.run("1+2@0,4B");
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
    QVERIFY(rig.calc.opPending());
    rig.run("3=");
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 + 3h00 = 4h00"));
}

// A double-click on the sign box toggles the sign. Calling changeSignBox between the two clicks
// simulates text edited inside the box.
void TestEntryCommands::signBoxDoubleClickToggles()
{
    CalculatorRig rig;
    rig.run("7");
    rig.calc.run(Command::SignBoxDoubleClick);
    QCOMPARE(rig.shown().signText, QStringLiteral(" -"));
    QVERIFY(!rig.o().positive());
    // Text typed into the box is not read; the next refresh shows the sign again.
    rig.calc.changeSignBox();
    rig.calc.run(Command::SignBoxDoubleClick);
    QCOMPARE(rig.shown().signText, QStringLiteral(" +"));
    QVERIFY(rig.o().positive());
}

// confirmDuration presets the dialog's answer as 9h30 with its label, and "U" leaves that duration
// waiting.
void TestEntryCommands::digitClearsWaitingDuration()
{
    CalculatorRig rig;
    rig.dialogs.confirmDuration(9, 30, QStringLiteral("[8h00=>17h30=9h30]"));
    rig.run("U");
    QVERIFY(rig.calc.waitingDuration());
    // The digit 5 cancels the waiting duration and edits its value. The tape therefore records
    // 95h30 rather than the label.
    rig.run("5+");
    QVERIFY(!rig.calc.waitingDuration());
    QCOMPARE(rig.tapeText(), QStringLiteral("95h30 + "));
}

QTEST_GUILESS_MAIN(TestEntryCommands)
#include "tst_entrycommands.moc"
