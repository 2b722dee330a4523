// Values added up on the tape under a title, as the week sheet sends its days: what the tape holds,
// the one undo step, and what the window and the listeners hear.
#include "calculatorrig.h"

#include <QTest>

// Each row first runs a calculator script on a CalculatorRig, then calls addUpOnTape or
// averageOnTape and compares the tape, the display and the undo history.
class TestAddUp : public QObject
{
    Q_OBJECT

private slots:
    void tapeHolds_data();
    void tapeHolds();
    void oneUndoTakesItAllBack_data();
    void oneUndoTakesItAllBack();
    void oneViewAndOneTapeChange();
    void refusedChangesNothing_data();
    void refusedChangesNothing();
    void journalGetsTitleAndChain();
    void averageIsOneMoreLineOfTheSameStep_data();
    void averageIsOneMoreLineOfTheSameStep();
};

namespace {

// "7h45 8h10" as the keys that type each value.
QList<PastedValue> values(const QString &text)
{
    // Each word is split at 'h' into hours and minutes, so "7h45" gives "7" and "45"; every word
    // must hold an 'h', or parts[1] is out of range.
    QList<PastedValue> values;
    for (const QString &value : text.split(u' ', Qt::SkipEmptyParts)) {
        const QStringList parts = value.split(u'h');
        values.append(PastedValue{parts[0], true, parts[1], false});
    }
    return values;
}

QString state(const CalculatorRig &rig)
{
    // One line for tape, selection, pending operation, mode and display, so that two states can be
    // compared with a single QCOMPARE.
    return QStringLiteral("%1 / sel %2 / pending %3 / mode %4 / display %5")
        .arg(rig.tapeText())
        .arg(rig.tape().selected())
        .arg(rig.calc.opPending())
        .arg(rig.o().hoursMode())
        .arg(rig.shownDisplay());
}

const QString week = QStringLiteral("Semaine 51 du 14/12/2026 au 20/12/2026");

} // namespace

// Each value is added to the running total on a new line after the title: 7h45 + 8h10 = 15h55,
// then 15h55 + 7h30 = 23h25. A pending operation in "before" is finished first, as "2h00+3"
// becoming "2h00 + 3h00 = 5h00". A single value is typed into the display without making a line.
void TestAddUp::tapeHolds_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("tape");
    QTest::addColumn<QString>("display");
    QTest::newRow("a week on an empty tape")
        << "" << week << "7h45 8h10 7h30"
        << week + " | 7h45 + 8h10 = 15h55 | 15h55 + 7h30 = 23h25" << "[23h25]";
    QTest::newRow("after a finished line")
        << "1h00+2h00=" << week << "7h45 8h10"
        << "1h00 + 2h00 = 3h00 | " + week + " | 7h45 + 8h10 = 15h55" << "[15h55]";
    QTest::newRow("a pending operation is completed first")
        << "2h00+3" << week << "7h45 8h10"
        << "2h00 + 3h00 = 5h00 | " + week + " | 7h45 + 8h10 = 15h55" << "[15h55]";
    QTest::newRow("a factor pending is completed first")
        << "2h00x3" << week << "7h45 8h10"
        << "2h00 x 3 = 6h00 | " + week + " | 7h45 + 8h10 = 15h55" << "[15h55]";
    QTest::newRow("a selected line does not move the title")
        << "1h00+2h00=3h00+4h00=r0" << week << "7h45 8h10"
        << "1h00 + 2h00 = 3h00 | 3h00 + 4h00 = 7h00 | " + week + " | 7h45 + 8h10 = 15h55" << "[15h55]";
    QTest::newRow("hours beyond a day")
        << "" << week << "23h59 23h59 10h01"
        << week + " | 23h59 + 23h59 = 47h58 | 47h58 + 10h01 = 57h59" << "[57h59]";
    QTest::newRow("one value: typed, no line of its own")
        << "" << week << "7h45" << week << "7h4[5]";
    QTest::newRow("without a title: goes on from the pending operation as a paste does")
        << "5h00+" << "" << "1h00 2h00" << "5h00 + 1h00 = 6h00 | 6h00 + 2h00 = 8h00" << "[8h00]";
}

void TestAddUp::tapeHolds()
{
    QFETCH(QString, before);
    QFETCH(QString, title);
    QFETCH(QString, values);
    QFETCH(QString, tape);
    QFETCH(QString, display);
    CalculatorRig rig;
    rig.run(before);
    QVERIFY(rig.calc.addUpOnTape(::values(values), title));
    QCOMPARE(rig.tapeText(), tape);
    QCOMPARE(rig.shownDisplay(), display);
    QVERIFY(!rig.calc.opPending());
    // The title is a title line.
    const int titleLine = rig.calc.tape().texts().indexOf(title);
    QCOMPARE(titleLine >= 0 && rig.calc.tapeLineIsTitle(titleLine), !title.isEmpty());
}

void TestAddUp::oneUndoTakesItAllBack_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("empty tape") << "";
    QTest::newRow("after a finished line") << "1h00+2h00=";
    QTest::newRow("pending operation with its second operand typed") << "1h00+2h00=5h00+3h1";
    QTest::newRow("a line selected") << "1h00+2h00=3h00+4h00=r0";
}

void TestAddUp::oneUndoTakesItAllBack()
{
    QFETCH(QString, before);
    CalculatorRig rig;
    rig.run(before);
    const QString stateBefore = state(rig);
    // canUndo tells only whether some step exists, so it is reduced to 0 or 1.
    const int stepsBefore = rig.calc.canUndo() ? 1 : 0;
    QVERIFY(rig.calc.addUpOnTape(values("7h45 8h10 7h30"), week));
    const QString stateAfter = state(rig);
    rig.calc.run(Command::Undo);
    QCOMPARE(state(rig), stateBefore);
    QCOMPARE(rig.calc.canUndo() ? 1 : 0, stepsBefore);
    rig.calc.run(Command::Redo);
    QCOMPARE(state(rig), stateAfter);
    // What was restored goes on as it would have.
    rig.calc.run(Command::Undo);
    // Carrying on with "1h00=" from the undone state and from a rig that never added up must
    // agree, which checks state that the snapshot does not show.
    CalculatorRig untouched;
    untouched.run(before);
    rig.run("1h00=");
    untouched.run("1h00=");
    QCOMPARE(state(rig), state(untouched));
}

void TestAddUp::oneViewAndOneTapeChange()
{
    CalculatorRig rig;
    rig.run("1h00+2h00=5h00+");
    // Cleared so that only the calls made by the add-up are compared.
    rig.view.calls.clear();
    QVERIFY(rig.calc.addUpOnTape(values("7h45 8h10 7h30"), week));
    // From the pending line (1) on: that line replaced, then the title and two calculations.
    QCOMPARE(rig.view.calls, QStringList({"tape 1 -1 +4 sel 4", "view"}));
    QVERIFY(rig.shown().canUndo);
    rig.view.calls.clear();
    rig.calc.run(Command::Undo);
    // Undo reports the reverse change: the four lines go and the pending line comes back,
    // selected.
    QCOMPARE(rig.view.calls, QStringList({"tape 1 -4 +1 sel 1", "view"}));
}

void TestAddUp::refusedChangesNothing_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("values");
    QTest::newRow("no value") << "1h00+2h00=" << "";
    QTest::newRow("error lock") << "9999999999h00x99=" << "7h45 8h10";
    QTest::newRow("a division by zero waits") << "5h00/0" << "7h45 8h10";
    QTest::newRow("the operation in progress would not fit") << "9999999999h00x99" << "7h45 8h10";
}

void TestAddUp::refusedChangesNothing()
{
    QFETCH(QString, before);
    QFETCH(QString, values);
    CalculatorRig rig;
    rig.run(before);
    const QString stateBefore = state(rig);
    const bool couldUndo = rig.calc.canUndo();
    rig.view.calls.clear();
    // Only the tape calls must be absent; a "view" call may still come.
    QVERIFY(!rig.calc.addUpOnTape(::values(values), week));
    QCOMPARE(state(rig), stateBefore);
    QCOMPARE(rig.calc.canUndo(), couldUndo);
    QCOMPARE(rig.view.tapeCalls(), QStringList());
}

void TestAddUp::journalGetsTitleAndChain()
{
    CalculatorRig rig;
    rig.journal.on = true;
    QVERIFY(rig.calc.addUpOnTape(values("7h45 8h10 7h30"), week));
    // The journal receives the lines only when the tape is cleared, title first and in tape order,
    // and the tape is then empty.
    rig.run("C");
    QCOMPARE(rig.journal.written, QStringList({week, "7h45 + 8h10 = 15h55", "15h55 + 7h30 = 23h25"}));
    QCOMPARE(rig.tape().lineCount(), 0);
}

void TestAddUp::averageIsOneMoreLineOfTheSameStep_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("values");
    QTest::addColumn<QString>("tape");
    // The average divides the sum by the number of values: 23h45 is 1425 minutes, and 1425 / 3 =
    // 475, which is 7h55. In the second row, 1 minute / 2 gives 0.5, which is rounded to 0h01.
    QTest::newRow("three days")
        << "" << "7h45 8h10 7h50" << "7h45 + 8h10 = 15h55 | 15h55 + 7h50 = 23h45 | 23h45 / 3 = 7h55";
    QTest::newRow("rounded to the minute as a division is")
        << "1h00+2h00=" << "0h01 0h00"
        << "1h00 + 2h00 = 3h00 | 0h01 + 0h00 = 0h01 | 0h01 / 2 = 0h01";
}

void TestAddUp::averageIsOneMoreLineOfTheSameStep()
{
    QFETCH(QString, before);
    QFETCH(QString, values);
    CalculatorRig rig;
    rig.run(before);
    const QString stateBefore = state(rig);
    QVERIFY(rig.calc.averageOnTape(::values(values)));
    QTEST(rig.tapeText(), "tape");
    // A single undo removes the sums and the average line together.
    rig.calc.run(Command::Undo);
    QCOMPARE(state(rig), stateBefore);
}

QTEST_GUILESS_MAIN(TestAddUp)
#include "tst_addup.moc"
