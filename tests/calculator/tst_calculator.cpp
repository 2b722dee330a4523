// The typical calculation 2h30 + 1h45 = 4h15, step by step through the whole calculator.
#include "calculatorrig.h"

#include <QTest>

class TestCalculator : public QObject
{
    Q_OBJECT

private slots:
    void startsInHoursModeAtZero();
    void typicalCalculation_data();
    void typicalCalculation();
    void resultIsStoredWithItsLine();
    void focusMovesOnlyOnceShown();
    void negativeSignPaintsDisplayAndSignBox();
    void oneCommandTellsOnce_data();
    void oneCommandTellsOnce();
    void aWholeCalculationTellsOncePerKey();
};

void TestCalculator::startsInHoursModeAtZero()
{
    CalculatorRig rig;
    // Brackets mark the selection and a bar the caret: the new operand shows 0 selected, so the
    // first digit replaces it.
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
    QCOMPARE(rig.shown().signText, QStringLiteral(" +"));
    QCOMPARE(rig.shown().colour, TextColour::Positive);
    QCOMPARE(rig.shown().decimalLabel, QStringLiteral("0.00"));
    QVERIFY(rig.shown().decimalLabelVisible);
    QVERIFY(rig.shown().durationEnabled);
    // An empty tape reports -1 as its last line; no question has been asked, nothing printed and
    // no title selected.
    QCOMPARE(rig.tape().tapeLast(), -1);
    QVERIFY(rig.boxes.questions.isEmpty());
    QCOMPARE(rig.calc.printedCount(), 0);
    QVERIFY(!rig.calc.titleAtSelection());
}

void TestCalculator::typicalCalculation_data()
{
    QTest::addColumn<QString>("script");    // every step so far
    QTest::addColumn<QString>("parts");     // whole part/separator/fraction
    QTest::addColumn<QString>("display");   // with its selection
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("freshEntry");

    // Each row replays its whole script on a new rig, so the rows need no order among themselves.
    QTest::newRow("2") << "2" << "2/h/00" << "2|h00" << "2.00" << "" << false << false;
    // Once the separator is typed the minutes stay empty until entered, where before it they
    // showed 00.
    QTest::newRow("h") << "2h" << "2/h/" << "2h|" << "2.00" << "" << false << false;
    // A lone minute digit counts as tens: 2h3 is 2h30, so the label already reads 2.50.
    QTest::newRow("3") << "2h3" << "2/h/3" << "2h3|" << "2.50" << "" << false << false;
    // The second minute digit completes the entry: it stays selected and freshEntry turns true.
    QTest::newRow("0") << "2h30" << "2/h/30" << "2h3[0]" << "2.50" << "" << false << true;
    // The operator writes the first operand and itself to the tape and resets the operand to a
    // selected 0h00.
    QTest::newRow("+") << "2h30+" << "0/h/00" << "[0]h00" << "0.00" << "2h30 + " << true << true;
    QTest::newRow("1") << "2h30+1" << "1/h/00" << "1|h00" << "1.00" << "2h30 + " << true << false;
    QTest::newRow("h again") << "2h30+1h" << "1/h/" << "1h|" << "1.00" << "2h30 + " << true << false;
    // 1h4 is read as 1h40; 40/60 is 0.666..., shown as 1.67.
    QTest::newRow("4") << "2h30+1h4" << "1/h/4" << "1h4|" << "1.67" << "2h30 + " << true << false;
    QTest::newRow("5") << "2h30+1h45" << "1/h/45" << "1h4[5]" << "1.75" << "2h30 + " << true << true;
    // Equals completes the tape line, selects the whole result and leaves no operation pending.
    QTest::newRow("=") << "2h30+1h45=" << "4/h/15" << "[4h15]" << "4.25" << "2h30 + 1h45 = 4h15"
                       << false << true;
}

void TestCalculator::typicalCalculation()
{
    QFETCH(QString, script);
    CalculatorRig rig;
    rig.run(script);
    const Operand &o = rig.o();
    // The three parts are joined with slashes, so a wrong split shows which part differs.
    QTEST(o.wholePart().text() + u'/' + o.separatorPart().text() + u'/' + o.fractionPart().text(), "parts");
    QTEST(rig.shownDisplay(), "display");
    QTEST(rig.shown().decimalLabel, "label");
    QTEST(rig.tapeText(), "tape");
    QTEST(rig.calc.opPending(), "pending");
    QTEST(o.freshEntry(), "freshEntry");
    QVERIFY(!o.inError());
}

void TestCalculator::resultIsStoredWithItsLine()
{
    CalculatorRig rig;
    rig.run("2h30+1h45=");
    // The tape keeps minutes as a count: 15, not 0.25.
    QCOMPARE(rig.tape().tapeWhole(0), 4.0);
    QCOMPARE(rig.tape().tapeFrac(0), 15.0);
    QVERIFY(rig.tape().tapeSign(0));
    QVERIFY(!rig.tape().isTitle(0));
    QCOMPARE(rig.tape().lineForm(0), LineForm::Hours);
    // The result is the next first operand.
    QCOMPARE(rig.calc.pending().first.whole, 4.0);
    QCOMPARE(rig.calc.pending().first.frac, 15.0);
    // The whole part is selected along with the display, so that a digit replaces the result.
    QCOMPARE(rig.o().wholePart().selLength(), 1);
    QVERIFY(rig.shown().durationEnabled);
}

void TestCalculator::focusMovesOnlyOnceShown()
{
    // Built by hand rather than through the rig, so that nothing marks the calculator shown before
    // the first check.
    ScriptedMessageBoxes boxes;
    FakeJournal journal;
    ScriptedDialogs dialogs;
    RecordingView view;
    CountingBeeper beeper;
    Calculator calc(boxes, journal, dialogs, beeper);
    calc.setView(view);
    calc.start();
    // start() alone moves no focus while the window is not shown.
    QCOMPARE(view.focusMoves, 0);
    calc.setShown(true);
    calc.run(Command::Digit7);
    QVERIFY(view.focusMoves > 0);
}

void TestCalculator::negativeSignPaintsDisplayAndSignBox()
{
    CalculatorRig rig;
    // After 2 is entered and made negative both the display colour and the sign box change; Esc
    // (E) then brings back the positive zero.
    rig.run("2S");
    QCOMPARE(rig.shown().colour, TextColour::Negative);
    QCOMPARE(rig.shown().signText, QStringLiteral(" -"));
    rig.run("E");
    QCOMPARE(rig.shown().colour, TextColour::Positive);
    QCOMPARE(rig.shown().signText, QStringLiteral(" +"));
}

// What the window and the tape's listeners hear of one command: one state to show at its end, and
// one change of the tape when it touched the tape ("tape first -removed +inserted sel selected").
void TestCalculator::oneCommandTellsOnce_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("command");   // a script, or "paste:" and the text, or "undo"
    QTest::addColumn<QStringList>("calls");

    QTest::newRow("a digit") << "" << "7" << QStringList{"view"};
    QTest::newRow("an operator") << "7h30" << "+" << QStringList{"tape 0 -0 +1 sel 0", "view"};
    // Equals replaces the operation's line instead of adding one.
    QTest::newRow("equals") << "7h30+1h45" << "=" << QStringList{"tape 0 -1 +1 sel 0", "view"};
    QTest::newRow("an operator after a result") << "1+2=" << "+" << QStringList{"tape 1 -0 +1 sel 1", "view"};
    // Esc removes the pending operation's line and leaves no line selected.
    QTest::newRow("Esc drops the operation's line") << "7+" << "E" << QStringList{"tape 0 -1 +0 sel -1", "view"};
    QTest::newRow("a display key") << "72" << "<" << QStringList{"view"};
    QTest::newRow("one pasted value") << "" << "paste:7:30" << QStringList{"view"};
    QTest::newRow("a pasted column") << "" << "paste:7:30\n1:45\n0:15"
                                     << QStringList{"tape 0 -0 +2 sel 1", "view"};
    QTest::newRow("a recalled line") << "1+2=3+4=" << "r0" << QStringList{"tape 0 -0 +0 sel 0", "view"};
    // The tape is cleared after its question, which the user answers looking at the state so far.
    QTest::newRow("Clear") << "1+2=3+4=" << "C"
                           << QStringList{"view", "tape 0 -2 +0 sel -1", "view"};
    QTest::newRow("the undo of a Clear") << "1+2=3+4=C" << "undo" << QStringList{"tape 0 -0 +2 sel 1", "view"};
    // A mode switch reports a tape change with nothing removed or inserted, flagged decimal.
    QTest::newRow("a switch to decimal") << "" << "M" << QStringList{"tape 0 -0 +0 sel -1 decimal", "view"};
}

void TestCalculator::oneCommandTellsOnce()
{
    QFETCH(QString, before);
    QFETCH(QString, command);
    CalculatorRig rig;
    rig.run(before);
    // Calls made by the setup script are discarded, so only those of the command itself are
    // compared.
    rig.view.calls.clear();
    // Each literal backslash-n in the pasted text is also turned into a line break before paste.
    if (command.startsWith(u"paste:"))
        rig.calc.paste(command.mid(6).replace(QStringLiteral("\\n"), QStringLiteral("\n")));
    else if (command == u"undo")
        rig.calc.run(Command::Undo);
    else
        rig.run(command);
    QTEST(rig.view.calls, "calls");
}

void TestCalculator::aWholeCalculationTellsOncePerKey()
{
    CalculatorRig rig;
    rig.view.calls.clear();
    rig.run("7h30+1h45=");
    // "7h30+1h45=" is ten keys, so ten view updates.
    QCOMPARE(rig.view.calls.count(QStringLiteral("view")), 10);
    QCOMPARE(rig.view.tapeCalls(), QStringList({"tape 0 -0 +1 sel 0", "tape 0 -1 +1 sel 0"}));
    QCOMPARE(rig.shown().displayText, QStringLiteral("9h15"));
}

QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
