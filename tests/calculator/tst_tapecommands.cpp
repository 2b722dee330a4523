// The tape's commands: recall, delete, Clear, the mode switch, titles and durations.
#include "calculatorrig.h"

#include <QTest>

namespace {
// Label the duration dialog is set to confirm in the duration tests. Its 9h30 matches the 9 hours
// and 30 minutes passed with it, so a tape line built from it reads like the dialog's own answer.
const QString durationLabel = QStringLiteral("[8h00=>17h30=9h30]");
}

// Each slot builds a fresh CalculatorRig and drives it by a key script or a direct call. It then
// checks the tape text, the shown display and the calculator's pending, waiting and error flags.
// Each _data slot feeds its namesake one row per case.
class TestTapeCommands : public QObject
{
    Q_OBJECT

private slots:
    void recall_data();
    void recall();
    void recallOfPendingLineRestartsSecondOperand();
    void recallIntoSecondOperand();
    void deleteLine_data();
    void deleteLine();
    void deletingPendingLineCancelsOperation();
    void deleteMovesValuesUp();
    void clearQuestion_data();
    void clearQuestion();
    void clearAfterPrintAsksAgainForNewLines();
    void clearWritesJournal();
    void clearKeepsTapeWhenJournalFails();
    void modeSwitch();
    void insertTitle_data();
    void insertTitle();
    void titlesInsertedWhilePendingStayInOrder();
    void titleAfterWaitingDivisionStaysAbovePendingLine();
    void editTitle_data();
    void editTitle();
    void duration_data();
    void duration();
    void durationLineHoldsItsValue();
    void cancelledDurationReentersWaitingOne();
};

// Columns: the key script, the display string expected afterwards, and whether an operation is
// expected to be left pending.
void TestTapeCommands::recall_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("pending");

    QTest::newRow("hours with minutes") << "6+1h05=r0" << "7h0[5]" << false;
    QTest::newRow("whole hours") << "6+1=r0" << "7|h00" << false;
    QTest::newRow("decimal") << "M11/4=r0" << "2.75|" << false;
    QTest::newRow("decimal without fraction") << "M1.5x2=r0" << "3|" << false;
    // The line computes 1h00 - 3h00, a negative result, yet the expected display string holds only
    // 2|h00.
    QTest::newRow("negative value") << "1-3=5r0" << "2|h00" << false;
    QTest::newRow("title line does nothing") << "T1+2=r0" << "[3h00]" << false;
    // Typing after a recall goes on from the recalled value, never past two minutes digits.
    QTest::newRow("minutes digit after recall") << "6+1h05=r0 3" << "7h0[3]" << false;
    QTest::newRow("hours digit after recall") << "6+1=r0 3" << "73|h00" << false;
    // A line computed in the other form is not recalled.
    QTest::newRow("hours line while typing a factor") << "1+2=5xr0" << "[0]" << true;
}

// The title is confirmed ahead because one row types T. The other rows type no T.
void TestTapeCommands::recall()
{
    CalculatorRig rig;
    rig.dialogs.confirmTitle(QStringLiteral("Lundi"));
    QFETCH(QString, script);
    rig.run(script);
    QTEST(rig.shownDisplay(), "display");
    QTEST(rig.calc.opPending(), "pending");
    // No row may leave the calculator in error.
    QVERIFY(!rig.calc.inError());
}

void TestTapeCommands::recallOfPendingLineRestartsSecondOperand()
{
    CalculatorRig rig;
    rig.run("1+2r0");
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
    QVERIFY(rig.calc.opPending());
    rig.run("3=");
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 + 3h00 = 4h00"));
}

void TestTapeCommands::recallIntoSecondOperand()
{
    CalculatorRig rig;
    rig.run("1+2=5+r0=");
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 + 2h00 = 3h00 | 5h00 + 3h00 = 8h00"));
    QVERIFY(rig.calc.titleAtSelection() == false);
}

// Deleting asks one message-box question. The columns give the queued answer, the line
// double-clicked, the tape expected and the selected index expected.
void TestTapeCommands::deleteLine_data()
{
    QTest::addColumn<bool>("answer");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("selected");
    QTest::newRow("yes, first line") << true << 0 << "3h00 + 4h00 = 7h00" << 0;
    // Deleting the last of two lines leaves no selection (-1), while deleting the first leaves
    // index 0.
    QTest::newRow("yes, last line") << true << 1 << "1h00 + 2h00 = 3h00" << -1;
    QTest::newRow("no") << false << 0 << "1h00 + 2h00 = 3h00 | 3h00 + 4h00 = 7h00" << 0;
}

// "1+2=3+4=" leaves two lines. Whatever the answer, tapeLast must still point at the last
// remaining line.
void TestTapeCommands::deleteLine()
{
    CalculatorRig rig;
    rig.run("1+2=3+4=");
    QFETCH(bool, answer);
    QFETCH(int, line);
    rig.boxes.answers << answer;
    rig.calc.doubleClickTapeLine(line);
    QCOMPARE(rig.boxes.questions.size(), 1);
    QCOMPARE(rig.boxes.questions[0].first, QStringLiteral("Dezozodevo Vexaro"));
    QCOMPARE(rig.boxes.questions[0].second, QStringLiteral("supprimer la ligne ?"));
    QTEST(rig.tapeText(), "tape");
    QTEST(rig.tape().selected(), "selected");
    QCOMPARE(rig.tape().tapeLast(), rig.tape().lineCount() - 1);
}

void TestTapeCommands::deletingPendingLineCancelsOperation()
{
    CalculatorRig rig;
    rig.run("1+2=5x");
    rig.calc.doubleClickTapeLine(1);
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 + 2h00 = 3h00"));
    QVERIFY(!rig.calc.opPending());
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));   // back to the hours form
    rig.run("4=");
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 + 2h00 = 3h00"));
}

void TestTapeCommands::deleteMovesValuesUp()
{
    CalculatorRig rig;
    rig.run("1+2=3+4h30=");
    rig.calc.doubleClickTapeLine(0);
    QCOMPARE(rig.tape().tapeWhole(0), 7.0);
    QCOMPARE(rig.tape().tapeFrac(0), 30.0);
    rig.run("r0");
    QCOMPARE(rig.shown().displayText, QStringLiteral("7h30"));
}

// Columns: the script before the Clear, the queued answers, the number of questions expected and
// the tape left.
void TestTapeCommands::clearQuestion_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QList<bool>>("answers");
    QTest::addColumn<int>("questions");
    QTest::addColumn<QString>("tape");
    // A single line is cleared without asking. Two lines raise one question, and only No keeps
    // them.
    QTest::newRow("one line, no question") << "1+2=" << QList<bool>() << 0 << "";
    QTest::newRow("two lines, yes") << "1+2=3+4=" << QList<bool>{true} << 1 << "";
    QTest::newRow("two lines, no") << "1+2=3+4=" << QList<bool>{false} << 1
                                   << "1h00 + 2h00 = 3h00 | 3h00 + 4h00 = 7h00";
}

void TestTapeCommands::clearQuestion()
{
    CalculatorRig rig;
    QFETCH(QString, script);
    QFETCH(QList<bool>, answers);
    // A 7 is typed after every script, so an operand is being entered when C comes. Every row, No
    // included, must end with the display back at [0]h00.
    rig.run(script + u'7');
    rig.boxes.answers = answers;
    rig.run("C");
    QTEST(int(rig.boxes.questions.size()), "questions");
    if (!rig.boxes.questions.isEmpty()) {
        QCOMPARE(rig.boxes.questions[0].first, QStringLiteral("Dezozodevo vexaro"));
        QCOMPARE(rig.boxes.questions[0].second, QStringLiteral("Ok pour RAZ affichage ?"));
    }
    QTEST(rig.tapeText(), "tape");
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
}

void TestTapeCommands::clearAfterPrintAsksAgainForNewLines()
{
    CalculatorRig rig;
    rig.run("1+2=3+4=");
    // tapePrinted() counts both lines as printed (2).
    rig.calc.tapePrinted();
    QCOMPARE(rig.calc.printedCount(), 2);
    // Of the three lines, only the one from "5+6=" is unprinted. As with a single line in
    // clearQuestion, C then asks nothing, and the printed count returns to 0.
    rig.run("5+6=C");
    QCOMPARE(rig.boxes.questions.size(), 0);
    QCOMPARE(rig.calc.printedCount(), 0);
    // After a Clear, the count starts again: two new lines are asked about.
    rig.run("1+2=3+4=C");
    QCOMPARE(rig.boxes.questions.size(), 1);
}

// With the journal on, C writes every tape line, the pending "3h00 x " included. It then empties
// the tape, drops the operation and puts the operand back in hours.
void TestTapeCommands::clearWritesJournal()
{
    CalculatorRig rig;
    rig.journal.on = true;
    rig.run("1+2=3x");
    rig.run("C");
    QCOMPARE(rig.journal.written, QStringList({"1h00 + 2h00 = 3h00", "3h00 x "}));
    QCOMPARE(rig.tape().lineCount(), 0);
    QVERIFY(!rig.calc.opPending());
    QVERIFY(rig.o().operandHours());
}

void TestTapeCommands::clearKeepsTapeWhenJournalFails()
{
    CalculatorRig rig;
    rig.journal.on = true;
    // The journal is on but its writes fail. C after "5" then keeps both lines and the printed
    // count of 2, yet still resets the display.
    rig.journal.writes = false;
    rig.run("1+2=3+4=");
    rig.calc.tapePrinted();
    rig.run("5C");
    QCOMPARE(rig.tape().lineCount(), 2);
    QCOMPARE(rig.calc.printedCount(), 2);
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
}

// A 0h30 duration is confirmed ahead, so "U" leaves a duration waiting.
void TestTapeCommands::modeSwitch()
{
    CalculatorRig rig;
    rig.dialogs.confirmDuration(0, 30, QStringLiteral("[8h00=>8h30=0h30]"));
    rig.run("U");
    QVERIFY(rig.calc.waitingDuration());
    // "M" leaves hours mode: it hides the decimal label, disables the duration command, drops the
    // waiting duration and shows "[0]".
    rig.run("M");
    QVERIFY(!rig.o().hoursMode());
    QVERIFY(!rig.shown().decimalLabelVisible);
    QVERIFY(!rig.shown().durationEnabled);
    QVERIFY(!rig.calc.waitingDuration());
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]"));
    // After "N", the decimal label and the duration command are back, with the display in the
    // hours form.
    rig.run("N");
    QVERIFY(rig.shown().decimalLabelVisible);
    QVERIFY(rig.shown().durationEnabled);
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]h00"));
    // Answering No keeps the tape and still resets the operand in the new mode.
    rig.run("1+2=3+4=5");
    // The queued No answers the question raised by "M" with two lines on the tape.
    rig.boxes.answers << false;
    rig.run("M");
    QCOMPARE(rig.tape().lineCount(), 2);
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]"));
    rig.run("r0");   // an hours line is not recalled into a decimal operand
    QCOMPARE(rig.shownDisplay(), QStringLiteral("[0]"));
}

// Columns: the keys before T, the tape expected and the selected index expected.
void TestTapeCommands::insertTitle_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<int>("selected");
    QTest::newRow("after a clicked first line") << "1+2=3+4=r0"
                                               << "Titre | 1h00 + 2h00 = 3h00 | 3h00 + 4h00 = 7h00" << 1;
    QTest::newRow("after equals, at the end") << "1+2=3+4="
                                             << "1h00 + 2h00 = 3h00 | 3h00 + 4h00 = 7h00 | Titre" << 1;
    QTest::newRow("above the pending line") << "1+2=3+" << "1h00 + 2h00 = 3h00 | Titre | 3h00 + " << 2;
    QTest::newRow("on an empty tape") << "" << "Titre" << -1;
}

// titlesShown must hold one empty string, so a new title opens its dialog with no text. The line
// holding "Titre" must then report itself a title.
void TestTapeCommands::insertTitle()
{
    CalculatorRig rig;
    QFETCH(QString, before);
    rig.run(before);
    rig.dialogs.confirmTitle(QStringLiteral("Titre"));
    rig.run("T");
    QCOMPARE(rig.dialogs.titlesShown, QStringList{QString()});
    QTEST(rig.tapeText(), "tape");
    QTEST(rig.tape().selected(), "selected");
    const int title = int(rig.tape().texts().indexOf(QStringLiteral("Titre")));
    QVERIFY(rig.calc.tapeLineIsTitle(title));
}

void TestTapeCommands::titlesInsertedWhilePendingStayInOrder()
{
    CalculatorRig rig;
    // Both titles go, in the order typed, above the pending "3h00 + ", which "4=" then completes
    // at index 3.
    rig.run("1+2=3+");
    rig.dialogs.confirmTitle(QStringLiteral("Un"));
    rig.dialogs.confirmTitle(QStringLiteral("Deux"));
    rig.run("TT4=");
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 + 2h00 = 3h00 | Un | Deux | 3h00 + 4h00 = 7h00"));
    // The values moved with their lines.
    QCOMPARE(rig.tape().tapeWhole(0), 3.0);
    QCOMPARE(rig.tape().tapeWhole(3), 7.0);
}

void TestTapeCommands::titleAfterWaitingDivisionStaysAbovePendingLine()
{
    CalculatorRig rig;
    // "M" switches to the decimal form.
    rig.run("M5/=");   // "=" waits on the zero divisor
    rig.dialogs.confirmTitle(QStringLiteral("Note"));
    rig.run("T2=");
    QCOMPARE(rig.tapeText(), QStringLiteral("Note | 5 / 2 = 2.5"));
    QVERIFY(rig.tape().isTitle(0));
    QVERIFY(!rig.tape().isTitle(1));
}

// Columns: whether the title dialog is confirmed, the text confirmed and the tape expected.
void TestTapeCommands::editTitle_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("tape");
    QTest::newRow("renamed") << true << "Semaine 13" << "Semaine 13 | 1h00 + 2h00 = 3h00";
    // Confirming blank text removes the title line.
    QTest::newRow("blanked deletes it") << true << "" << "1h00 + 2h00 = 3h00";
    QTest::newRow("cancelled") << false << "" << "Semaine 12 | 1h00 + 2h00 = 3h00";
}

void TestTapeCommands::editTitle()
{
    CalculatorRig rig;
    rig.dialogs.confirmTitle(QStringLiteral("Semaine 12"));
    rig.run("T1+2=");
    QFETCH(bool, confirm);
    QFETCH(QString, text);
    if (confirm)
        rig.dialogs.confirmTitle(text);
    else
        rig.dialogs.cancelTitle();
    // Double-clicking a title line opens the title dialog on its current text. It asks no delete
    // question, unlike other lines.
    rig.calc.doubleClickTapeLine(0);
    QCOMPARE(rig.dialogs.titlesShown.last(), QStringLiteral("Semaine 12"));
    QVERIFY(rig.boxes.questions.isEmpty());
    QTEST(rig.tapeText(), "tape");
}

// Columns: the script, the tape expected and the displayText expected.
void TestTapeCommands::duration_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("display");
    // As a first operand the duration gets its own label line, and the sum follows it. As a second
    // operand, the label stands in place of the value: 1h00 + 9h30 = 10h30.
    QTest::newRow("first operand of +") << "U+1=" << "[8h00=>17h30=9h30] | 9h30 + 1h00 = 10h30" << "10h30";
    QTest::newRow("second operand") << "1+U=" << "1h00 + [8h00=>17h30=9h30] = 10h30" << "10h30";
    // For x the duration enters as plain 9h30 with no label: 9h30 x 2 = 19h00.
    QTest::newRow("no label for x") << "Ux2=" << "9h30 x 2 = 19h00" << "19h00";
    // E drops the duration, so only "1+1=" reaches the tape.
    QTest::newRow("dropped by Esc") << "UE1+1=" << "1h00 + 1h00 = 2h00" << "2h00";
    // S before U makes the operand -9h30. The label line stays unsigned, the line reads -9h30 -
    // 1h00 = -10h30, and the expected displayText is 10h30.
    QTest::newRow("negative duration operand") << "SU-1=" << "[8h00=>17h30=9h30] | -9h30 - 1h00 = -10h30"
                                               << "10h30";
}

// Every row confirms the 9h30 duration ahead, and no row may end with a duration still waiting.
void TestTapeCommands::duration()
{
    CalculatorRig rig;
    rig.dialogs.confirmDuration(9, 30, durationLabel);
    QFETCH(QString, script);
    rig.run(script);
    QTEST(rig.tapeText(), "tape");
    QTEST(rig.shown().displayText, "display");
    QVERIFY(!rig.calc.waitingDuration());
}

// A 0h05 duration keeps "05" as the operand's two minutes digits. Its label line stores whole 0
// and fraction 5 in the hours form, so r0 shows 0h05 again.
void TestTapeCommands::durationLineHoldsItsValue()
{
    CalculatorRig rig;
    rig.dialogs.confirmDuration(0, 5, QStringLiteral("[8h00=>8h05=0h05]"));
    rig.run("U");
    QCOMPARE(rig.shown().displayText, QStringLiteral("0h05"));
    QCOMPARE(rig.o().fractionPart().text(), QStringLiteral("05"));
    rig.run("+1=r0");
    QCOMPARE(rig.tape().tapeWhole(0), 0.0);
    QCOMPARE(rig.tape().tapeFrac(0), 5.0);
    QCOMPARE(rig.tape().lineForm(0), LineForm::Hours);
    QCOMPARE(rig.shown().displayText, QStringLiteral("0h05"));
}

void TestTapeCommands::cancelledDurationReentersWaitingOne()
{
    CalculatorRig rig;
    // With the dialog cancelled, "7U" leaves the typed 7h00 as it is.
    rig.dialogs.cancelDuration();
    rig.run("7U");
    QCOMPARE(rig.shown().displayText, QStringLiteral("7h00"));
    // Answers are queued in order: the first U takes 9h30 and the last U meets the cancel.
    rig.dialogs.confirmDuration(9, 30, durationLabel);
    rig.dialogs.cancelDuration();
    rig.run("U");
    rig.run("S");
    rig.run("U");   // cancelled, but the duration still waits: entered again
    QCOMPARE(rig.shown().displayText, QStringLiteral("9h30"));
    QVERIFY(rig.calc.waitingDuration());
}

// Runs the tests without a GUI application, since the tape tests use the rig and open no widgets.
QTEST_GUILESS_MAIN(TestTapeCommands)
#include "tst_tapecommands.moc"
