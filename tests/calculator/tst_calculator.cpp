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
};

void TestCalculator::startsInHoursModeAtZero()
{
    CalculatorRig rig;
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
    QCOMPARE(rig.calc.signBoxText(), QStringLiteral(" +"));
    QCOMPARE(rig.calc.colour(), TextColour::Positive);
    QCOMPARE(rig.calc.labelText(), QStringLiteral("0.00"));
    QVERIFY(rig.calc.labelVisible());
    QVERIFY(rig.calc.durationEnabled());
    QCOMPARE(rig.tape().tapeLast(), -1);
    QCOMPARE(rig.tape().tapeCapacity(), 100);
    QCOMPARE(rig.handOver.tapeKind.size(), 101);
    QVERIFY(rig.boxes.questions.isEmpty());
    QCOMPARE(rig.handOver.printedCount, 0);
    QVERIFY(!rig.handOver.titleAtSelection);
}

void TestCalculator::typicalCalculation_data()
{
    QTest::addColumn<QString>("script");    // every step so far
    QTest::addColumn<QString>("parts");     // Texte/Textv/Textd
    QTest::addColumn<QString>("display");   // with its selection
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<bool>("pending");
    QTest::addColumn<bool>("freshEntry");

    QTest::newRow("2") << "2" << "2/h/00" << "2|h00" << "2.00" << "" << false << false;
    QTest::newRow("h") << "2h" << "2/h/" << "2h|" << "2.00" << "" << false << false;
    QTest::newRow("3") << "2h3" << "2/h/3" << "2h3|" << "2.50" << "" << false << false;
    QTest::newRow("0") << "2h30" << "2/h/30" << "2h3[0]" << "2.50" << "" << false << true;
    QTest::newRow("+") << "2h30+" << "0/h/00" << "[0]h00" << "0.00" << "2h30 + " << true << true;
    QTest::newRow("1") << "2h30+1" << "1/h/00" << "1|h00" << "1.00" << "2h30 + " << true << false;
    QTest::newRow("h again") << "2h30+1h" << "1/h/" << "1h|" << "1.00" << "2h30 + " << true << false;
    QTest::newRow("4") << "2h30+1h4" << "1/h/4" << "1h4|" << "1.67" << "2h30 + " << true << false;
    QTest::newRow("5") << "2h30+1h45" << "1/h/45" << "1h4[5]" << "1.75" << "2h30 + " << true << true;
    QTest::newRow("=") << "2h30+1h45=" << "4/h/15" << "[4h15]" << "4.25" << "2h30 + 1h45 = 4h15"
                       << false << true;
}

void TestCalculator::typicalCalculation()
{
    QFETCH(QString, script);
    CalculatorRig rig;
    rig.run(script);
    const Operand &o = rig.o();
    QTEST(o.Texte().text() + u'/' + o.Textv().text() + u'/' + o.Textd().text(), "parts");
    QTEST(rig.shownDisplay(), "display");
    QTEST(rig.calc.labelText(), "label");
    QTEST(rig.tapeText(), "tape");
    QTEST(rig.calc.opPending(), "pending");
    QTEST(o.freshEntry(), "freshEntry");
    QVERIFY(!o.inError());
}

void TestCalculator::resultIsStoredWithItsLine()
{
    CalculatorRig rig;
    rig.run("2h30+1h45=");
    QCOMPARE(rig.tape().tapeWhole(0), 4.0);
    QCOMPARE(rig.tape().tapeFrac(0), 15.0);
    QVERIFY(rig.tape().tapeSign(0));
    QCOMPARE(rig.tape().tapeKind(0), 0);
    QCOMPARE(rig.tape().lineForm(0), LineForm::Hours);
    // The result is the next first operand.
    QCOMPARE(rig.calc.pending().first.whole, 4.0);
    QCOMPARE(rig.calc.pending().first.frac, 15.0);
    // The whole part is selected along with the display, so that a digit replaces the result.
    QCOMPARE(rig.o().Texte().selLength(), 1);
    QVERIFY(rig.calc.durationEnabled());
}

void TestCalculator::focusMovesOnlyOnceShown()
{
    HandOver handOver;
    ScriptedMessageBoxes boxes;
    FakeJournal journal;
    ScriptedDialogs dialogs(handOver);
    RecordingView view;
    CountingBeeper beeper;
    Calculator calc(handOver, boxes, journal, dialogs, view, beeper);
    calc.start();
    QCOMPARE(view.focusMoves, 0);
    calc.setShown(true);
    calc.run(Command::Digit7);
    QVERIFY(view.focusMoves > 0);
}

QTEST_GUILESS_MAIN(TestCalculator)
#include "tst_calculator.moc"
