// The tape's storage: lines with their values, growth, moves, and the per-line notifications.
#include "calculatorrig.h"
#include "tape.h"

#include <QTest>

namespace {
void Fill(Tape &tape, int lines)
{
    for (int i = 0; i < lines; ++i) {
        tape.AppendLine(QStringLiteral("line %1").arg(i), 0);
        tape.SetNumbers(i, i, 0.5, i % 2 == 0, LineForm::Decimal);
    }
}
}

class TestTape : public QObject
{
    Q_OBJECT

private slots:
    void growsByHundredKeepingValues();
    void growsPastSixteenBitIndices();
    void operatorLinesGrowTheArrays();
    void removeMovesEntriesUpAndLeavesTheLastCopy();
    void insertMovesEntriesDown();
    void droppingLastLineLeavesItsValues();
    void clearStartsAfresh();
    void notificationsArePerLine();
};

void TestTape::growsByHundredKeepingValues()
{
    RecordingView view;
    QList<int> kinds;
    Tape tape(kinds);
    tape.addListener(view);
    QCOMPARE(tape.tapeCapacity(), 100);
    Fill(tape, 101);
    QCOMPARE(tape.tapeCapacity(), 100);   // indices 0 to 100
    Fill(tape, 1);                         // line 101
    QCOMPARE(tape.tapeCapacity(), 200);
    QCOMPARE(kinds.size(), 201);
    QCOMPARE(tape.tapeWhole(100), 100.0);
    QVERIFY(tape.tapeSign(100));
    QCOMPARE(tape.lineForm(100), LineForm::Decimal);
}

void TestTape::growsPastSixteenBitIndices()
{
    RecordingView view;
    QList<int> kinds;
    Tape tape(kinds);
    tape.addListener(view);
    const int lines = 33000;
    for (int i = 0; i < lines; ++i)
        tape.AppendLine(QString(), 0);
    tape.SetNumbers(lines - 1, 7, 0.25, false, LineForm::Decimal);
    QCOMPARE(tape.tapeLast(), lines - 1);
    QVERIFY(tape.tapeCapacity() >= lines - 1);
    QCOMPARE(tape.tapeFrac(lines - 1), 0.25);
    tape.RemoveLine(0);
    QCOMPARE(tape.tapeWhole(lines - 2), 7.0);
}

void TestTape::operatorLinesGrowTheArrays()
{
    CalculatorRig rig;
    for (int i = 0; i < 102; ++i)
        rig.run("1+1=");
    QCOMPARE(rig.tape().tapeLast(), 101);
    QCOMPARE(rig.tape().tapeCapacity(), 200);
    QCOMPARE(rig.handOver.tapeKind.size(), 201);
    QCOMPARE(rig.tape().tapeWhole(0), 2.0);
    QCOMPARE(rig.tape().tapeWhole(100), 2.0);
    QCOMPARE(rig.tape().tapeWhole(101), 2.0);
}

void TestTape::removeMovesEntriesUpAndLeavesTheLastCopy()
{
    RecordingView view;
    QList<int> kinds;
    Tape tape(kinds);
    tape.addListener(view);
    Fill(tape, 3);
    kinds[2] = -1;
    tape.Select(0);
    tape.RemoveLine(0);
    QCOMPARE(tape.lines(), QStringList({"line 1", "line 2"}));
    QCOMPARE(tape.tapeWhole(0), 1.0);
    QCOMPARE(tape.tapeWhole(1), 2.0);
    QCOMPARE(tape.tapeKind(1), -1);
    QCOMPARE(tape.tapeWhole(2), 2.0);   // past the last line the old entry stays
    QCOMPARE(tape.selected(), 0);
}

void TestTape::insertMovesEntriesDown()
{
    RecordingView view;
    QList<int> kinds;
    Tape tape(kinds);
    tape.addListener(view);
    Fill(tape, 3);
    tape.Select(1);
    tape.InsertLine(1, QStringLiteral("title"), -1);
    QCOMPARE(tape.lines(), QStringList({"line 0", "title", "line 1", "line 2"}));
    QCOMPARE(tape.tapeKind(1), -1);
    QCOMPARE(tape.tapeWhole(2), 1.0);
    QCOMPARE(tape.tapeWhole(3), 2.0);
    QVERIFY(!tape.tapeSign(2));
    QCOMPARE(tape.selected(), 2);   // the selection stays on its line
}

void TestTape::droppingLastLineLeavesItsValues()
{
    RecordingView view;
    QList<int> kinds;
    Tape tape(kinds);
    tape.addListener(view);
    Fill(tape, 2);
    tape.Select(1);
    tape.DropLastLine();
    QCOMPARE(tape.tapeLast(), 0);
    QCOMPARE(tape.tapeWhole(1), 1.0);
    QCOMPARE(tape.selected(), -1);
}

void TestTape::clearStartsAfresh()
{
    RecordingView view;
    QList<int> kinds;
    Tape tape(kinds);
    tape.addListener(view);
    Fill(tape, 150);
    kinds[3] = -1;
    tape.Clear();
    QCOMPARE(tape.tapeLast(), -1);
    QCOMPARE(tape.tapeCapacity(), 100);
    QCOMPARE(kinds.size(), 101);
    QCOMPARE(kinds[3], 0);
    QCOMPARE(tape.tapeWhole(3), 0.0);
    QCOMPARE(view.calls.last(), QStringLiteral("reset"));
}

void TestTape::notificationsArePerLine()
{
    CalculatorRig rig;
    rig.view.calls.clear();
    rig.run("1+2=");
    QCOMPARE(rig.view.calls, QStringList({"insert 0", "select 0", "change 0", "change 0"}));
    rig.view.calls.clear();
    rig.run("3+E");
    QCOMPARE(rig.view.calls, QStringList({"insert 1", "select 1", "remove 1", "select -1"}));
}

QTEST_GUILESS_MAIN(TestTape)
#include "tst_tape.moc"
