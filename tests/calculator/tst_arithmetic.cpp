// The arithmetic alone: two values and an operator give a result rounded as it is shown, or none
// that fits; a kept value is written back in an operand's digits.
#include "arithmetic.h"
#include "numbertext.h"

#include <QTest>

#include <memory>

namespace {
// "7h30", "-2h30", "31.9" or "3": the value as an operand holding that text gives it.
Quantity read(QString text)
{
    Quantity value;
    // A leading minus only sets the sign and is then stripped, so "-2h30" is read as 2h30 with
    // positive false.
    value.positive = !text.startsWith(u'-');
    if (!value.positive)
        text.remove(0, 1);
    const qsizetype h = text.indexOf(u'h');
    value.hours = h >= 0;
    // An h makes the value hours and marks where the minutes start, otherwise the point does; with
    // neither, separator is -1, so left(-1) gives the whole text and the fraction text is empty.
    const qsizetype separator = value.hours ? h : text.indexOf(u'.');
    const QString fraction = separator < 0 ? QString() : text.mid(separator + 1);
    value.whole = leadingValue(text.left(separator));
    // Minutes are read as a count ("7h30" gives frac 30), while decimals get their point back
    // ("31.9" reads ".9"), matching kept values such as "9 15" and "2 0.5" in the table.
    value.frac = value.hours ? leadingValue(fraction) : leadingValue(u'.' + fraction);
    return value;
}

Operator readOperator(const QString &symbol)
{
    // Tries the four operators in turn against operatorSymbol, so the table must spell each one as
    // the calculator writes it, with "x" for multiplication.
    for (const Operator op : {Operator::Multiply, Operator::Divide, Operator::Plus, Operator::Minus}) {
        if (operatorSymbol(op) == symbol)
            return op;
    }
    // An unknown symbol ends the whole test run, not just the row.
    qFatal("no operator %s", qPrintable(symbol));
}

// The result as the display and the sign box show it, or why there is none.
QString shown(const Outcome &result)
{
    // Only a negative result gets a prefix; a positive one shows no plus.
    const QString sign = result.written.positive ? QString() : QStringLiteral("-");
    switch (result.fit) {
    case Fit::Fits: return sign + result.written.text();
    // A result too long for the display is still written behind the prefix, so the table checks
    // the digits that would not fit.
    case Fit::TooLong: return QStringLiteral("does not fit: ") + sign + result.written.text();
    case Fit::Undefined: break;
    }
    return QStringLiteral("undefined");
}

// The value kept with the tape line: whole part and minutes or decimal fraction.
QString kept(const Outcome &result)
{
    // The sign is not part of it: 1h00 - 2h30 shows "-1h30" but keeps "1 30".
    return plainDigits(result.whole) + u' ' + plainDigits(result.frac);
}
}

class TestArithmetic : public QObject
{
    Q_OBJECT

private slots:
    void calculate_data();
    void calculate();
    void recall_data();
    void recall();
};

void TestArithmetic::calculate_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("op");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("hoursResult");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("kept");   // only for results that fit

    // The minutes carry: 30 + 45 is 75 minutes, so 7h + 1h + 1h15 gives 9h15.
    QTest::newRow("7h30 + 1h45") << "7h30" << "+" << "1h45" << true << "9h15" << "9 15";
    QTest::newRow("2h30 x 3") << "2h30" << "x" << "3" << true << "7h30" << "7 30";
    // 7h30 is 450 minutes; divided by 4 that is 112.5, or 1h52.5, and the half minute rounds up to
    // 1h53.
    QTest::newRow("halves of a minute round up") << "7h30" << "/" << "4" << true << "1h53" << "1 53";
    QTest::newRow("whole hours keep 00") << "2h00" << "x" << "1.5" << true << "3h00" << "3 0";
    QTest::newRow("negative hours") << "1h00" << "-" << "2h30" << true << "-1h30" << "1 30";
    QTest::newRow("negative first operand") << "-2h30" << "x" << "3" << true << "-7h30" << "7 30";
    // Two negative operands give a positive result.
    QTest::newRow("negative by negative") << "-2h00" << "x" << "-3" << true << "6h00" << "6 0";
    QTest::newRow("decimal 10 / 4") << "10" << "/" << "4" << false << "2.5" << "2 0.5";
    // The display holds twelve digits including the leading zero, so 1/3 shows eleven threes.
    QTest::newRow("1 / 3 to twelve places") << "1" << "/" << "3" << false << "0.33333333333"
                                           << "0 0.33333333333";
    QTest::newRow("0.33333333333 x 3") << "0.33333333333" << "x" << "3" << false << "0.99999999999"
                                      << "0 0.99999999999";
    // In binary floating point 0.57 x 100 comes out just under 57; rounding to the shown digits
    // gives exactly 57 and a zero fraction.
    QTest::newRow("0.57 x 100 shows no binary noise") << "0.57" << "x" << "100" << false << "57" << "57 0";
    QTest::newRow("6 / 2 has no separator") << "6" << "/" << "2" << false << "3" << "3 0";
    QTest::newRow("751 x 31.9") << "751" << "x" << "31.9" << false << "23956.9" << "23956 0.9";
    QTest::newRow("8243.2 + 0") << "8243.2" << "+" << "0" << false << "8243.2" << "8243 0.2";
    QTest::newRow("decimal negative") << "1" << "-" << "3.5" << false << "-2.5" << "2 0.5";
    // 123456789012.5 already fills twelve whole digits, so no fraction fits and the half rounds
    // the last digit up.
    QTest::newRow("twelve whole digits round to a whole number")
        << "123456789012" << "+" << "0.5" << false << "123456789013" << "123456789013 0";
    // 99999999999.6 + 0.5 is 100000000000.1: the carry makes twelve whole digits, which still fit,
    // and the fraction is dropped.
    QTest::newRow("twelve whole digits after a carry")
        << "99999999999.6" << "+" << "0.5" << false << "100000000000" << "100000000000 0";
    // Thirteen digits do not fit; the kept column stays empty because calculate never compares it
    // for such rows.
    QTest::newRow("999999999999 + 1") << "999999999999" << "+" << "1" << false
                                      << "does not fit: 1000000000000" << "";
    // 999999999900 hours is twelve digits, but the two minute digits count as well, making
    // fourteen.
    QTest::newRow("hours beyond twelve digits") << "9999999999h00" << "x" << "100" << true
                                                << "does not fit: 999999999900h00" << "";
    // At 10^15 the whole part is written in exponent form, still followed by the minutes.
    QTest::newRow("hours of 10^15") << "1000000000h00" << "x" << "1000000" << true
                                    << "does not fit: 1E+15h00" << "";
    QTest::newRow("decimal 10^15") << "1000000000" << "x" << "1000000" << false << "does not fit: 1E+15" << "";
    QTest::newRow("division by zero") << "5" << "/" << "0" << false << "undefined" << "";
}

void TestArithmetic::calculate()
{
    QFETCH(QString, first);
    QFETCH(QString, op);
    QFETCH(QString, second);
    QFETCH(bool, hoursResult);
    // The result mode comes from the row, not from the operands: "2h30 x 3" mixes an hours value
    // with a plain factor.
    const Outcome result = ::calculate(read(first), readOperator(op), read(second), hoursResult);
    QTEST(shown(result), "shown");
    // Rows that don't fit or are undefined stop here, so their kept column is never read.
    if (result.fit == Fit::Fits)
        QTEST(kept(result), "kept");
}

void TestArithmetic::recall_data()
{
    QTest::addColumn<double>("whole");
    // Minutes when hours is true, a decimal fraction otherwise, as read() produces them.
    QTest::addColumn<double>("frac");
    QTest::addColumn<bool>("hours");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("hasFraction");

    QTest::newRow("hours with minutes") << 7.0 << 5.0 << true << "7h05" << true;
    QTest::newRow("whole hours") << 7.0 << 0.0 << true << "7h00" << false;
    QTest::newRow("decimal") << 2.0 << 0.75 << false << "2.75" << true;
    QTest::newRow("decimal without fraction") << 3.0 << 0.0 << false << "3" << false;
    // 12345 takes five of the twelve digits, so 0.123456789 is rounded to seven places, 0.1234568.
    QTest::newRow("decimals cut to twelve digits") << 12345.0 << 0.123456789 << false << "12345.1234568" << true;
    QTest::newRow("thirteen whole digits") << 1e12 << 0.0 << false << "does not fit: 1000000000000" << false;
    // 99999999999 hours alone would fit, but the two minute digits of 30 make thirteen.
    QTest::newRow("hours and minutes beyond twelve digits") << 99999999999.0 << 30.0 << true
                                                           << "does not fit: 9999999999930" << false;
}

void TestArithmetic::recall()
{
    QFETCH(double, whole);
    QFETCH(double, frac);
    QFETCH(bool, hours);
    // Every row recalls with the sign false, so each must come back negative.
    const Outcome recalled = recallValue(whole, frac, false, hours);
    QVERIFY(!recalled.written.positive);
    QFETCH(QString, shown);
    if (recalled.fit == Fit::Fits)
        QCOMPARE(recalled.written.text(), shown);
    else   // the display keeps its separator: only the digits are written
        QCOMPARE(QStringLiteral("does not fit: ") + recalled.written.whole + recalled.written.fraction, shown);
    // The too-long rows are also expected to report no fraction.
    QTEST(recalled.written.hasFraction, "hasFraction");
}

// tst_commalocale runs this table again under a comma-decimal C locale, with a main of its own.
#ifndef VEXARO_TABLE_ONLY
QTEST_GUILESS_MAIN(TestArithmetic)
#else
std::unique_ptr<QObject> arithmeticTable()
{
    // The caller owns the table and runs it with QTest::qExec under the comma locale.
    return std::make_unique<TestArithmetic>();
}
#endif
#include "tst_arithmetic.moc"
