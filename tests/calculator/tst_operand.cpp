// The operand's display refresh, its reset and the decimal-hours label, on an operand alone.
#include "operand.h"

#include <QTest>

namespace {
// This builds a WrittenValue from its parts, with its first field always set to true.
WrittenValue written(const QString &whole, const QString &separator, const QString &fraction, bool inFraction)
{
    return {true, whole, separator, fraction, inFraction};
}

// This returns an operand holding the given hours and minutes with "h" as the separator, without
// refreshing its display.
Operand hoursOperand(const QString &whole, const QString &fraction, bool inFraction)
{
    Operand o;
    o.setValue(written(whole, QStringLiteral("h"), fraction, inFraction));
    return o;
}
}

class TestOperand : public QObject
{
    Q_OBJECT

private slots:
    void decimalHoursLabel_data();
    void decimalHoursLabel();
    void caretToEndStopsAfterHoursWhileTypingThem();
    void secondMinutesDigitIsSelectedAfterTyping();
    void droppedSelectionShowsPlainCaret();
    void resetInDecimalForm();
};

// The label gives the value as decimal hours to two places. For example, 7h05 is 7 + 5/60 = 7.083,
// shown as 7.08, and 10h20 is 10 + 20/60 = 10.33. A lone "3" counts as 30 minutes, giving 7.50.
void TestOperand::decimalHoursLabel_data()
{
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("fraction");
    QTest::addColumn<QString>("label");
    QTest::newRow("12h00") << "12" << "h" << "00" << "12.00";
    QTest::newRow("lone digit is tens") << "7" << "h" << "3" << "7.50";
    QTest::newRow("no minutes yet") << "7" << "h" << "" << "7.00";
    QTest::newRow("7h05") << "7" << "h" << "05" << "7.08";
    QTest::newRow("7h59") << "7" << "h" << "59" << "7.98";
    QTest::newRow("10h20") << "10" << "h" << "20" << "10.33";
    // A decimal factor typed in hours mode is read as minutes too, and carried once.
    QTest::newRow("factor 1.99") << "1" << "." << "99" << "2.65";
    QTest::newRow("factor 2.5") << "2" << "." << "5" << "2.83";
}

void TestOperand::decimalHoursLabel()
{
    Operand o;
    QFETCH(QString, whole);
    QFETCH(QString, separator);
    QFETCH(QString, fraction);
    o.setValue(written(whole, separator, fraction, true));
    o.refreshDisplay();
    QTEST(o.decimalLabel(), "label");
}

// Because the value is not in its fraction, the caret stops at 2, after the hours, rather than at
// the end of "12h00".
void TestOperand::caretToEndStopsAfterHoursWhileTypingThem()
{
    Operand o = hoursOperand(QStringLiteral("12"), QStringLiteral("00"), false);
    o.caretToEndOnRefresh();
    o.refreshDisplay();
    QCOMPARE(o.display().text(), QStringLiteral("12h00"));
    QCOMPARE(o.display().selStart(), 2);
    QCOMPARE(o.display().selLength(), 0);
    QCOMPARE(o.caretDisplay(), 2);
    QCOMPARE(o.decimalLabel(), QStringLiteral("12.00"));
}

void TestOperand::secondMinutesDigitIsSelectedAfterTyping()
{
    // Typed as 7h3, then 5.
    Operand o = hoursOperand(QStringLiteral("7"), QStringLiteral("3"), true);
    o.caretToEndOnRefresh();
    o.refreshDisplay();
    // settleEntry clears freshEntry, so the check after typing shows that the new digit set it
    // again.
    o.settleEntry();
    QVERIFY(!o.freshEntry());
    // The 5 becomes the second minutes digit, giving 7h35, and is shown selected at index 3.
    QVERIFY(o.enterDigit(5));
    o.refreshDisplay();
    QCOMPARE(o.display().selStart(), 3);
    QCOMPARE(o.display().selLength(), 1);
    QVERIFY(o.freshEntry());
    QCOMPARE(o.caretDisplay(), 3);
}

// A click selects one whole-part digit. After overtype is toggled, dropSelection leaves a plain
// caret at 1 in the display while the whole part keeps its one-character selection.
void TestOperand::droppedSelectionShowsPlainCaret()
{
    Operand o = hoursOperand(QStringLiteral("1284"), QStringLiteral("00"), false);
    o.refreshDisplay();
    QCOMPARE(o.selectAtClick(1, 0), Operand::ClickEffect::Refresh);
    o.refreshDisplay();
    QVERIFY(o.toggleOvertype());
    QVERIFY(o.dropSelection());
    o.refreshDisplay();
    QCOMPARE(o.display().selStart(), 1);
    QCOMPARE(o.display().selLength(), 0);
    QCOMPARE(o.wholePart().selLength(), 1);
    // A second drop returns false because there is no selection left to drop.
    QVERIFY(!o.dropSelection());
}

// expectFactor followed by zero resets the operand to the decimal form, with a selected 0 and no
// separator, minutes or duration.
void TestOperand::resetInDecimalForm()
{
    Operand o = hoursOperand(QStringLiteral("7"), QStringLiteral("3"), true);
    o.refreshDisplay();
    QCOMPARE(o.decimalLabel(), QStringLiteral("7.50"));
    o.expectFactor();
    o.zero();
    QCOMPARE(o.display().text(), QStringLiteral("0"));
    QCOMPARE(o.display().selLength(), 1);
    QCOMPARE(o.wholePart().selLength(), 1);
    QVERIFY(o.separatorPart().text().isEmpty());
    QVERIFY(o.fractionPart().text().isEmpty());
    QVERIFY(!o.acceptsDuration());
    QVERIFY(!o.inFraction());
    QVERIFY(o.freshEntry());
    // zero does not recompute the label, so it still shows the hours value from before the reset.
    QCOMPARE(o.decimalLabel(), QStringLiteral("7.50"));   // the label is left alone
}

QTEST_GUILESS_MAIN(TestOperand)
#include "tst_operand.moc"
