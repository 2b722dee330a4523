// The operand's display refresh, its reset and the decimal-hours label, on an operand alone.
#include "operand.h"

#include <QTest>

namespace {
WrittenValue Written(const QString &whole, const QString &separator, const QString &fraction, bool inFraction)
{
    return {true, whole, separator, fraction, inFraction};
}

Operand HoursOperand(const QString &whole, const QString &fraction, bool inFraction)
{
    Operand o;
    o.SetValue(Written(whole, QStringLiteral("h"), fraction, inFraction));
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
    void negativeSignPaintsBoth();
    void resetInDecimalForm();
};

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
    o.SetValue(Written(whole, separator, fraction, true));
    o.RefreshDisplay();
    QTEST(o.Label1(), "label");
}

void TestOperand::caretToEndStopsAfterHoursWhileTypingThem()
{
    Operand o = HoursOperand(QStringLiteral("12"), QStringLiteral("00"), false);
    o.CaretToEndOnRefresh();
    o.RefreshDisplay();
    QCOMPARE(o.Text2().text(), QStringLiteral("12h00"));
    QCOMPARE(o.Text2().selStart(), 2);
    QCOMPARE(o.Text2().selLength(), 0);
    QCOMPARE(o.caretDisplay(), 2);
    QCOMPARE(o.Label1(), QStringLiteral("12.00"));
}

void TestOperand::secondMinutesDigitIsSelectedAfterTyping()
{
    // Typed as 7h3, then 5.
    Operand o = HoursOperand(QStringLiteral("7"), QStringLiteral("3"), true);
    o.CaretToEndOnRefresh();
    o.RefreshDisplay();
    o.SettleEntry();
    QVERIFY(!o.freshEntry());
    QVERIFY(o.EnterDigit(5));
    o.RefreshDisplay();
    QCOMPARE(o.Text2().selStart(), 3);
    QCOMPARE(o.Text2().selLength(), 1);
    QVERIFY(o.freshEntry());
    QCOMPARE(o.caretDisplay(), 3);
}

void TestOperand::droppedSelectionShowsPlainCaret()
{
    Operand o = HoursOperand(QStringLiteral("1284"), QStringLiteral("00"), false);
    o.RefreshDisplay();
    QCOMPARE(o.SelectAtClick(1, 0), Operand::ClickEffect::Refresh);
    o.RefreshDisplay();
    QVERIFY(o.ToggleOvertype());
    QVERIFY(o.dropSelection());
    o.RefreshDisplay();
    QCOMPARE(o.Text2().selStart(), 1);
    QCOMPARE(o.Text2().selLength(), 0);
    QCOMPARE(o.Texte().selLength(), 1);
    QVERIFY(!o.dropSelection());
}

void TestOperand::negativeSignPaintsBoth()
{
    Operand o = HoursOperand(QStringLiteral("2"), QStringLiteral("00"), false);
    o.SetSign(false);
    o.RefreshDisplay();
    QCOMPARE(o.colour(), TextColour::Negative);
    QCOMPARE(o.Text1(), QStringLiteral(" -"));
    o.ResetOperand();
    QCOMPARE(o.colour(), TextColour::Positive);
    QCOMPARE(o.Text1(), QStringLiteral(" +"));
}

void TestOperand::resetInDecimalForm()
{
    Operand o = HoursOperand(QStringLiteral("7"), QStringLiteral("3"), true);
    o.RefreshDisplay();
    QCOMPARE(o.Label1(), QStringLiteral("7.50"));
    o.ExpectFactor();
    o.ResetOperand();
    QCOMPARE(o.Text2().text(), QStringLiteral("0"));
    QCOMPARE(o.Text2().selLength(), 1);
    QCOMPARE(o.Texte().selLength(), 1);
    QVERIFY(o.Textv().text().isEmpty());
    QVERIFY(o.Textd().text().isEmpty());
    QVERIFY(!o.Command5Enabled());
    QVERIFY(!o.inFraction());
    QVERIFY(o.freshEntry());
    QCOMPARE(o.Label1(), QStringLiteral("7.50"));   // the label is left alone
}

QTEST_GUILESS_MAIN(TestOperand)
#include "tst_operand.moc"
