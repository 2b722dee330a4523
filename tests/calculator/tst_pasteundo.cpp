// Pasting into the calculator, and undoing and redoing deletions, titles, Clear and pasted columns.
#include "calculatorrig.h"

#include <QTest>

class TestPasteUndo : public QObject
{
    Q_OBJECT

private slots:
    void pasteOneValue_data();
    void pasteOneValue();
    void pasteColumnTypesChain_data();
    void pasteColumnTypesChain();
    void refusedPasteChangesNothing_data();
    void refusedPasteChangesNothing();
    void typingAfterRefusedPaste_data();
    void typingAfterRefusedPaste();
    void undoRestoresExactly_data();
    void undoRestoresExactly();
    void undoOfClearBringsBackLinesJournaledOnce();
    void redoOfClearWritesEachLineOnce_data();
    void redoOfClearWritesEachLineOnce();
    void undoAfterNewCalculationKeepsIt();
    void undoPastANewCalculationLeavesNoRedo();
    void historyKeepsHundredSteps();
    void copyTexts();
};

namespace {
// Everything an undo puts back, in one comparable text.
QString state(const CalculatorRig &rig)
{
    // One string holding the tape text, sign, selection, pending flag, mode and display, so that a
    // single QCOMPARE fails if an undo or a refused paste leaves any of these different.
    return QStringLiteral("%1 / sign %2 / sel %3 / pending %4 / mode %5 / display %6")
        .arg(rig.tapeText(), rig.shown().signText)
        .arg(rig.tape().selected())
        .arg(rig.calc.opPending())
        .arg(rig.o().hoursMode())
        .arg(rig.shownDisplay());
}
}

// Each row gives a script run first, the clipboard text, and the display and sign expected after
// pasting it; every row pastes a single value.
void TestPasteUndo::pasteOneValue_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("sign");
    QTest::newRow("hours") << "" << "7:30" << "7h3[0]" << " +";
    // Surrounding spaces are ignored and the comma counts as a decimal point: 8.5 hours is 8 hours
    // and 0.5 × 60 = 30 minutes, so the display shows 8h30.
    QTest::newRow("decimal hours") << "" << " 8,5 " << "8h3[0]" << " +";
    // A zero keeps the plus sign even when the pasted text carries a minus.
    QTest::newRow("zero has no sign") << "" << "-0:00" << "0h0[0]" << " +";
    QTest::newRow("zero has no sign in decimals") << "M" << "-0,0" << "0.0|" << " +";
    // The digits "12" typed first are dropped: the pasted 9h15 takes their place rather than being
    // added to them.
    QTest::newRow("replaces what was typed") << "12" << "9h15" << "9h1[5]" << " +";
    QTest::newRow("negative") << "" << "-3:00" << "3h0[0]" << " -";
    // The last result is -1h00 (1h00 - 2h00), yet the pasted 4 starts a new operand with a plus
    // sign and is read as 4 hours.
    QTest::newRow("after a negative result") << "1h00-2h00=" << "4" << "4|h00" << " +";
    QTest::newRow("decimal") << "M" << "12,5" << "12.5|" << " +";
    // After x the pasted value is a factor, so it stays a plain decimal, 1.5, even though the
    // calculator is in hours mode.
    QTest::newRow("factor after x") << "2h00x" << "1.5" << "1.5|" << " +";
}

void TestPasteUndo::pasteOneValue()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, display);
    QFETCH(QString, sign);
    CalculatorRig rig;
    rig.run(before);
    // The tape as it was before the paste: a single value only replaces the operand and must add
    // no line.
    const QString tape = rig.tapeText();
    QVERIFY(rig.calc.paste(text));
    QCOMPARE(rig.shownDisplay(), display);
    QCOMPARE(rig.shown().signText, sign);
    QCOMPARE(rig.tapeText(), tape);
    QVERIFY(!rig.calc.canUndo()); // typing is no step
}

// Each row pairs a multi-line clipboard text with the key script that must give the same tape.
// Blank lines are skipped, "-0:30" matches 0h30 followed by S, and "0:10:30" matches 0h11, so 30
// seconds take the minute up.
void TestPasteUndo::pasteColumnTypesChain_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");   // the same chain typed key by key
    QTest::newRow("hours") << "" << "7:30\n1:45\n\n0:15\n" << "7h30+1h45+0h15=";
    QTest::newRow("negative and seconds") << "" << "2:00\n-0:30\n0:10:30" << "2h00+0h30S+0h11=";
    QTest::newRow("decimal") << "M" << "1.5\n2,25" << "1.5+2.25=";
    // With "5h00+" pending, the first pasted value completes that operation and the other values
    // chain on from its result.
    QTest::newRow("goes on from a pending operation") << "5h00+" << "1:00\n2:00" << "1h00+2h00=";
}

// Two separate rigs, one pasted and one keyed, must end with the same tape and display; unlike a
// single value, a pasted column is an undoable step.
void TestPasteUndo::pasteColumnTypesChain()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, typed);
    CalculatorRig pasted;
    pasted.run(before);
    QVERIFY(pasted.calc.paste(text));
    CalculatorRig keyed;
    keyed.run(before + typed);
    QCOMPARE(pasted.tapeText(), keyed.tapeText());
    QCOMPARE(pasted.shownDisplay(), keyed.shownDisplay());
    QVERIFY(pasted.calc.canUndo());
}

void TestPasteUndo::refusedPasteChangesNothing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    // Both messages take the clipboard line number and that line's text.
    const QString unreadable = QStringLiteral("Le presse-papiers ne contient pas une valeur lisible à la ligne %1 : « %2 »");
    const QString tooLong = QStringLiteral("Le total de la colonne ne tient plus dans l'affichage à la ligne %1 : « %2 »");
    QTest::newRow("unreadable line") << "1h00+2h00=5" << "1:00\n2:00\nTotal 3:00" << unreadable.arg(3).arg("Total 3:00");
    // 9999999999:00 plus 0:59 still fits the display, and adding the third line, 1:00, takes the
    // total past it.
    QTest::newRow("total outgrows the display")
        << "1h00+2h00=5" << "9999999999:00\n0:59\n1:00\n5:00" << tooLong.arg(3).arg("1:00");
    QTest::newRow("counted with blank lines and a heading")
        << "" << "Durée\n\n9999999999:00\r\n\r\n 1:00 \n" << tooLong.arg(5).arg("1:00");
    QTest::newRow("a hundred of the largest value")
        << "" << QStringLiteral("9999999999:59\n").repeated(100) << tooLong.arg(2).arg("9999999999:59");
    QTest::newRow("the pending operation with the first value")
        << "9999999999h00+" << "0:59\n0:01\n1:00" << tooLong.arg(2).arg("0:01");
    QTest::newRow("a pending factor") << "9999999999h00x" << "2\n1:00" << tooLong.arg(1).arg("2");
    // In decimal mode the first two lines still fit, and the third is the one that takes the total
    // past the display.
    QTest::newRow("decimal total") << "M" << "999999999999\n0,4\n1" << tooLong.arg(3).arg("1");
    // One value over maxPastedValues is refused with a count message that names no line.
    QTest::newRow("too many values")
        << "1h00+" << QStringLiteral("1:00\n").repeated(maxPastedValues + 1)
        << "Le presse-papiers contient plus de 10 000 valeurs : une copie en prend au plus 10 000.";
}

void TestPasteUndo::refusedPasteChangesNothing()
{
    QFETCH(QString, before);
    QFETCH(QString, text);
    QFETCH(QString, message);
    CalculatorRig rig;
    rig.run(before);
    const QString stateBefore = state(rig);
    // Calls made by the setup script are dropped, so tapeCalls() can show only what the refused
    // paste did to the tape's view.
    rig.view.calls.clear();
    QVERIFY(!rig.calc.paste(text));
    QCOMPARE(state(rig), stateBefore);
    QVERIFY(!rig.calc.inError());
    QCOMPARE(rig.view.tapeCalls(), QStringList());
    // Exactly one message box, the refusal; the calculator is not locked in error and keeps no
    // undo step.
    QCOMPARE(rig.boxes.messages.size(), 1);
    QCOMPARE(rig.boxes.messages[0].second, message);
    QVERIFY(!rig.calc.canUndo());
}

// The keys are typed after a paste refused at its second line, "abc"; each expected tape shows no
// trace of the first value, 1:00.
void TestPasteUndo::typingAfterRefusedPaste_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("tape");
    QTest::newRow("clear, then equals") << "" << "C=1h00+2h00=" << "1h00 + 2h00 = 3h00";
    QTest::newRow("equals twice") << "" << "==1h00+2h00=" << "1h00 + 2h00 = 3h00";
    QTest::newRow("after a line") << "1h00+2h00=" << "E=4h00+1h00=" << "1h00 + 2h00 = 3h00 | 4h00 + 1h00 = 5h00";
    QTest::newRow("decimal") << "M" << "C=1+2=" << "1 + 2 = 3";
    // The expected first line keeps the 0 typed before "=" as "01h00".
    QTest::newRow("a zero typed first stays") << "" << "0=1h00+2h00=" << "01h00 + 2h00 = 3h00";
}

void TestPasteUndo::typingAfterRefusedPaste()
{
    QFETCH(QString, before);
    QFETCH(QString, keys);
    QFETCH(QString, tape);
    CalculatorRig rig;
    rig.run(before);
    QVERIFY(!rig.calc.paste(QStringLiteral("1:00\nabc")));
    rig.run(keys);
    QCOMPARE(rig.tapeText(), tape);
}

void TestPasteUndo::undoRestoresExactly_data()
{
    QTest::addColumn<QString>("before");
    // The before script must leave no undo step, because the test expects canUndo to be false
    // after a single undo.
    QTest::addColumn<QString>("step");   // the undoable command, in script letters; P pastes a column
    QTest::newRow("delete a line") << "1h00+2h00=3h00+4h00=r0" << "k0";
    QTest::newRow("delete the pending line") << "1h00+2h00=5h00+" << "k1";
    QTest::newRow("insert a title") << "1h00+2h00=r0" << "T";
    QTest::newRow("Clear") << "1h00+2h00=3h00x2=4h00+" << "C";
    QTest::newRow("mode switch") << "1h00+2h00=3h00x2=7h3" << "M";
    QTest::newRow("paste a column") << "1h00+2h00=5h00+" << "P";
    QTest::newRow("paste on an empty tape") << "" << "P";
}

void TestPasteUndo::undoRestoresExactly()
{
    QFETCH(QString, before);
    QFETCH(QString, step);
    CalculatorRig rig;
    rig.dialogs.confirmTitle(QStringLiteral("Lundi"));
    rig.dialogs.confirmTitle(QStringLiteral("Lundi"));
    rig.run(before);
    const QString stateBefore = state(rig);
    // "P" is not a script key here: it pastes a fixed two-value column instead.
    if (step == u"P")
        QVERIFY(rig.calc.paste(QStringLiteral("0:30\n0:45")));
    else
        rig.run(step);
    const QString stateAfter = state(rig);
    // The step must change the state, or every comparison below would pass without testing the
    // undo.
    QVERIFY(stateAfter != stateBefore);
    // Undo, redo and undo again are each compared with the full state string.
    rig.calc.run(Command::Undo);
    QCOMPARE(state(rig), stateBefore);
    QVERIFY(!rig.calc.canUndo());
    rig.calc.run(Command::Redo);
    QCOMPARE(state(rig), stateAfter);
    rig.calc.run(Command::Undo);
    QCOMPARE(state(rig), stateBefore);
    // The restored calculator goes on as it would have.
    CalculatorRig untouched;
    untouched.dialogs.confirmTitle(QStringLiteral("Lundi"));
    untouched.run(before);
    rig.run("1h00=");
    untouched.run("1h00=");
    QCOMPARE(state(rig), state(untouched));
}

// The Clear writes both lines to the journal. After the undo the lines come back still marked as
// written, so the second Clear adds only the new line: 3 entries rather than 5. Undoing and
// redoing that second Clear writes nothing further.
void TestPasteUndo::undoOfClearBringsBackLinesJournaledOnce()
{
    CalculatorRig rig;
    rig.journal.on = true;
    rig.run("1h00+2h00=3h00+4h00=C");
    QCOMPARE(rig.journal.written.size(), 2);
    rig.calc.run(Command::Undo);
    QCOMPARE(rig.tape().lineCount(), 2);
    rig.run("5h00+1h00=C");
    QCOMPARE(rig.journal.written, QStringList({"1h00 + 2h00 = 3h00", "3h00 + 4h00 = 7h00", "5h00 + 1h00 = 6h00"}));
    // Undone and redone, the Clear writes nothing more either.
    rig.calc.run(Command::Undo);
    rig.calc.run(Command::Redo);
    QCOMPARE(rig.journal.written.size(), 3);
    QCOMPARE(rig.tape().lineCount(), 0);
}

// A Clear redone with the journal on writes the lines the journal does not hold yet, and marks
// them: undone and redone again, or cleared once more, they are not written twice. A journal that
// fails at the redo leaves the tape and the redo as they were.
void TestPasteUndo::redoOfClearWritesEachLineOnce_data()
{
    QTest::addColumn<bool>("onAtClear");
    QTest::addColumn<bool>("failsAtRedo");
    QTest::addColumn<int>("linesAfterRedo");
    // Journal on at the Clear: the lines were written then, and the redo must not write them
    // again.
    QTest::newRow("journal on throughout") << true << false << 0;
    QTest::newRow("journal switched on before the redo") << false << false << 0;
    // The journal refuses the write, so the redo is not done: the tape keeps its 2 lines and the
    // redo stays available.
    QTest::newRow("journal failing at the redo") << false << true << 2;
}

void TestPasteUndo::redoOfClearWritesEachLineOnce()
{
    QFETCH(bool, onAtClear);
    QFETCH(bool, failsAtRedo);
    CalculatorRig rig;
    rig.journal.on = onAtClear;
    // The lines are made, cleared and the Clear undone, leaving 2 lines on the tape before the
    // redo.
    rig.run("1h00+2h00=3h00+4h00=CZ");
    rig.journal.on = true;
    rig.journal.writes = !failsAtRedo;
    rig.run("Y");
    QTEST(rig.tape().lineCount(), "linesAfterRedo");
    QCOMPARE(rig.calc.canRedo(), failsAtRedo);
    rig.journal.writes = true;
    // With the journal writing again, further redos, undos and one more Clear must leave each of
    // the two lines in the journal only once, whichever row ran.
    rig.run("YZYZC");
    QCOMPARE(rig.journal.written, QStringList({"1h00 + 2h00 = 3h00", "3h00 + 4h00 = 7h00"}));
    QCOMPARE(rig.tape().lineCount(), 0);
}

// Undoing the k0 deletion after "9h00+" was typed brings the deleted line back at the top, while
// "9h00 + " stays last and still pending. No redo is left, and finishing the operation completes
// that same line, now at row 2.
void TestPasteUndo::undoAfterNewCalculationKeepsIt()
{
    CalculatorRig rig;
    rig.run("1h00+2h00=3h00+4h00=k0");
    rig.run("9h00+");
    rig.calc.run(Command::Undo);
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 + 2h00 = 3h00 | 3h00 + 4h00 = 7h00 | 9h00 + "));
    QVERIFY(rig.calc.opPending());
    QVERIFY(!rig.calc.canRedo());
    rig.run("1h00=");
    QCOMPARE(rig.tape().text(2), QStringLiteral("9h00 + 1h00 = 10h00"));
}

// A title inserted after the calculation began, undone exactly and so redoable, then an older
// title undone on the newer tape: nothing may be redone any more, or the redo would put the newer
// title back on a tape it no longer fits.
void TestPasteUndo::undoPastANewCalculationLeavesNoRedo()
{
    CalculatorRig rig;
    rig.dialogs.confirmTitle(QStringLiteral("Lundi"));
    rig.run("T");
    rig.run("1h00-");
    rig.dialogs.confirmTitle(QStringLiteral("Mardi"));
    rig.run("TZZ");
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 - "));
    QVERIFY(!rig.calc.canRedo());
    // With no redo available, Y must change neither the tape nor its view.
    rig.view.calls.clear();
    rig.run("Y");
    QCOMPARE(rig.tapeText(), QStringLiteral("1h00 - "));
    QCOMPARE(rig.view.tapeCalls(), QStringList());
}

// 150 title insertions, each an undo step; only UndoHistory::maxSteps of them can be undone, and
// the 50 lines left show by arithmetic that this limit is 100 (150 - 100).
void TestPasteUndo::historyKeepsHundredSteps()
{
    CalculatorRig rig;
    for (int i = 0; i < 150; ++i) {
        rig.dialogs.confirmTitle(QStringLiteral("T%1").arg(i));
        rig.run("T");
    }
    int undone = 0;
    while (rig.calc.canUndo()) {
        rig.calc.run(Command::Undo);
        ++undone;
    }
    QCOMPARE(undone, UndoHistory::maxSteps);
    QCOMPARE(rig.tape().lineCount(), 50);
}

// 1h00 - 4h15 gives -3h15, which is -3.25 hours (15 / 60) with a comma in the decimal text. The
// whole-tape text ends every line with a newline, and the negative result starts the second line
// as -3h15.
void TestPasteUndo::copyTexts()
{
    CalculatorRig rig;
    rig.run("1h00-4h15=");
    QCOMPARE(rig.calc.displayValueText(), QStringLiteral("-3h15"));
    QCOMPARE(rig.calc.decimalHoursText(), QStringLiteral("-3,25"));
    rig.run("+2h00=");
    QCOMPARE(rig.calc.wholeTapeText(), QStringLiteral("1h00 - 4h15 = -3h15\n-3h15 + 2h00 = -1h15\n"));
}

QTEST_GUILESS_MAIN(TestPasteUndo)
#include "tst_pasteundo.moc"
