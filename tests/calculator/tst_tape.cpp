// The tape's storage: lines with their values, moves, the selection, and the account of what
// changed that the calculator hands to the tape's listeners.
#include "calculatorrig.h"
#include "tape.h"

#include <QTest>

namespace {
// Decimal line i with a fraction of 0.5; sign is true for even i only. The text "line i" lets the
// tests check order through texts().
TapeLine line(int i)
{
    return TapeLine{.text = QStringLiteral("line %1").arg(i), .whole = double(i), .frac = 0.5, .sign = i % 2 == 0,
                    .form = LineForm::Decimal};
}

void fill(Tape &tape, int lines)
{
    for (int i = 0; i < lines; ++i)
        tape.appendLine(line(i));
}

// The change as the rig's view writes it: "first -removed +inserted sel selected".
QString written(const std::optional<TapeChange> &change)
{
    if (!change)
        return QStringLiteral("none");
    return QStringLiteral("%1 -%2 +%3 sel %4")
        .arg(change->first).arg(change->removed).arg(change->inserted).arg(change->selected);
}
}

class TestTape : public QObject
{
    Q_OBJECT

private slots:
    void growsPastSixteenBitIndices();
    void operatorLinesKeepTheirValues();
    void removeMovesLinesUp();
    void insertMovesLinesDown();
    void droppingLastLineDropsTheSelection();
    void takenLinesComeBackWhole();
    void changeIsOneSplice_data();
    void changeIsOneSplice();
    void journaledMarksFollowTheirLines();
};

void TestTape::growsPastSixteenBitIndices()
{
    Tape tape;
    const int lines = 33000;
    for (int i = 0; i < lines; ++i)
        tape.appendLine(TapeLine());
    tape.replaceLine(lines - 1, TapeLine{.text = QString(), .whole = 7, .frac = 0.25, .sign = false, .form = LineForm::Decimal});
    QCOMPARE(tape.tapeLast(), lines - 1);
    QCOMPARE(tape.tapeFrac(lines - 1), 0.25);
    tape.removeLine(0);
    QCOMPARE(tape.tapeWhole(lines - 2), 7.0);
}

// Each "1+1=" adds a line whose whole part is 2; the first, the 100th and the last of the 102
// lines are checked.
void TestTape::operatorLinesKeepTheirValues()
{
    CalculatorRig rig;
    for (int i = 0; i < 102; ++i)
        rig.run("1+1=");
    QCOMPARE(rig.tape().tapeLast(), 101);
    QCOMPARE(rig.tape().tapeWhole(0), 2.0);
    QCOMPARE(rig.tape().tapeWhole(100), 2.0);
    QCOMPARE(rig.tape().tapeWhole(101), 2.0);
}

void TestTape::removeMovesLinesUp()
{
    Tape tape;
    fill(tape, 3);
    tape.replaceLine(2, TapeLine{.text = QStringLiteral("title"), .kind = -1});
    tape.select(0);
    tape.removeLine(0);
    QCOMPARE(tape.texts(), QStringList({"line 1", "title"}));
    QCOMPARE(tape.tapeWhole(0), 1.0);
    QVERIFY(tape.isTitle(1));
    QCOMPARE(tape.selected(), 0);
}

void TestTape::insertMovesLinesDown()
{
    Tape tape;
    fill(tape, 3);
    tape.select(1);
    tape.insertLine(1, TapeLine{.text = QStringLiteral("title"), .kind = -1});
    QCOMPARE(tape.texts(), QStringList({"line 0", "title", "line 1", "line 2"}));
    QVERIFY(tape.isTitle(1));
    QCOMPARE(tape.tapeWhole(2), 1.0);
    QCOMPARE(tape.tapeWhole(3), 2.0);
    QVERIFY(!tape.tapeSign(2));
    QCOMPARE(tape.selected(), 2);   // the selection stays on its line
}

void TestTape::droppingLastLineDropsTheSelection()
{
    Tape tape;
    fill(tape, 2);
    tape.select(1);
    tape.removeLine(1);
    QCOMPARE(tape.tapeLast(), 0);
    QCOMPARE(tape.selected(), -1);
}

// takeLines(0) empties both the tape and the selection. bringBackLines at 0 puts the 150 lines
// back ahead of the line appended meanwhile, which ends at index 150.
void TestTape::takenLinesComeBackWhole()
{
    Tape tape;
    fill(tape, 150);
    const QList<TapeLine> before = tape.lines();
    QList<TapeLine> taken = tape.takeLines(0);
    QCOMPARE(tape.tapeLast(), -1);
    QCOMPARE(tape.selected(), -1);
    tape.appendLine(line(999));
    tape.bringBackLines(0, std::move(taken));
    QCOMPARE(tape.lineCount(), 151);
    QCOMPARE(tape.lines().mid(0, 150), before);
    QCOMPARE(tape.text(150), QStringLiteral("line 999"));
}

// Whatever a command did, its listeners hear one splice: the untouched lines before and after it
// stay as they were, and the lines between are read again from the tape.
void TestTape::changeIsOneSplice_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<std::function<void(Tape &)>>("change");
    QTest::addColumn<QString>("told");

    // Rows read "first -removed +inserted sel selected". Inserting then removing still reports a
    // splice at 1 of nothing. A change at 3 and a removal at 0 of 5 lines merge into one splice
    // from 0: 4 old lines out, 3 new ones in.
    QTest::newRow("nothing") << 3 << std::function<void(Tape &)>([](Tape &) {}) << "none";
    QTest::newRow("a selection alone") << 3 << std::function<void(Tape &)>([](Tape &t) { t.select(2); })
                                       << "0 -0 +0 sel 2";
    QTest::newRow("an appended line") << 3 << std::function<void(Tape &)>([](Tape &t) { t.appendLine(line(3)); })
                                      << "3 -0 +1 sel -1";
    QTest::newRow("a changed text") << 3 << std::function<void(Tape &)>([](Tape &t) { t.setText(1, "x"); })
                                    << "1 -1 +1 sel -1";
    QTest::newRow("appended, then completed") << 3 << std::function<void(Tape &)>([](Tape &t) {
        t.appendLine(line(3));
        t.setText(3, QStringLiteral("line 3 = 3"));
    }) << "3 -0 +1 sel -1";
    QTest::newRow("inserted, then removed") << 3 << std::function<void(Tape &)>([](Tape &t) {
        t.insertLine(1, line(9));
        t.removeLine(1);
    }) << "1 -0 +0 sel -1";
    QTest::newRow("two inserted at one place") << 3 << std::function<void(Tape &)>([](Tape &t) {
        t.insertLine(1, line(8));
        t.insertLine(1, line(9));
    }) << "1 -0 +2 sel -1";
    QTest::newRow("changes far apart") << 5 << std::function<void(Tape &)>([](Tape &t) {
        t.setText(3, QStringLiteral("x"));
        t.removeLine(0);
    }) << "0 -4 +3 sel -1";
    QTest::newRow("a Clear") << 40 << std::function<void(Tape &)>([](Tape &t) { t.takeLines(0); })
                             << "0 -40 +0 sel -1";
    QTest::newRow("lines taken from the end") << 5 << std::function<void(Tape &)>([](Tape &t) { t.takeLines(3); })
                                              << "3 -2 +0 sel -1";
}

void TestTape::changeIsOneSplice()
{
    QFETCH(int, lines);
    QFETCH(std::function<void(Tape &)>, change);
    Tape tape;
    fill(tape, lines);
    // Drops the change made by fill, so that only the lambda's edits are reported.
    tape.takeChange();
    const QList<TapeLine> before = tape.lines();
    change(tape);
    const std::optional<TapeChange> told = tape.takeChange();
    QTEST(written(told), "told");
    if (told) {
        // The splice's edges hold exactly what they held.
        const int kept = tape.lineCount() - told->first - told->inserted;
        QCOMPARE(tape.lines().mid(0, told->first), before.mid(0, told->first));
        QCOMPARE(tape.lines().mid(tape.lineCount() - kept), before.mid(before.size() - kept));
        QCOMPARE(before.size() - told->removed, tape.lineCount() - told->inserted);
    }
    // Taking a change clears it, so a second take reports none.
    QCOMPARE(written(tape.takeChange()), QStringLiteral("none"));
}

// All three lines are marked as written; both the appended line and the one whose text changed
// count as unwritten again, and they are listed in tape order.
void TestTape::journaledMarksFollowTheirLines()
{
    Tape tape;
    fill(tape, 3);
    tape.markJournaled();
    tape.appendLine(line(3));
    tape.setText(0, QStringLiteral("changed"));
    QCOMPARE(tape.unjournaledTexts(), QStringList({"changed", "line 3"}));
}

QTEST_GUILESS_MAIN(TestTape)
#include "tst_tape.moc"
