/*
 * Table tests for the number-text helpers. leadingValue reads the number at the head of a string.
 * plainDigits writes a double with at most fifteen significant digits and uses exponent form from
 * 10^15. blankSignedDigits puts a blank where a minus would go. wholePart, wholeLength and
 * fractionLength split a string at its first lower-case 'h' or point. Built with
 * VEXARO_TABLE_ONLY, the file hands its test object to another main instead of running one of its
 * own.
 */
#include "numbertext.h"

#include <QTest>

#include <memory>

#include <cmath>

class TestNumberText : public QObject
{
    Q_OBJECT

private slots:
    void leadingValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("lone minus") << "-" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
        QTest::newRow("plain") << "12" << 12.0;
        // Blanks, tabs and line feeds are skipped anywhere in the number, but a carriage return
        // ends it, so "3\r4" gives 3.
        QTest::newRow("blanks inside") << " 1 2" << 12.0;
        QTest::newRow("tab and line feed") << "\t3\n4" << 34.0;
        QTest::newRow("carriage return ends") << "3\r4" << 3.0;
        QTest::newRow("plus sign") << "+7" << 7.0;
        QTest::newRow("minus sign") << "-7.5" << -7.5;
        QTest::newRow("sign after blanks") << "  -2" << -2.0;
        // Only one sign is read, and only before the first digit, so a second minus ends the text
        // before any digit and gives 0.
        QTest::newRow("second sign ends") << "--2" << 0.0;
        QTest::newRow("sign after digit ends") << "5-2" << 5.0;
        QTest::newRow("second point ends") << "1.2.3" << 1.2;
        QTest::newRow("comma ends") << "1,5" << 1.0;
        QTest::newRow("letter ends") << "7h30" << 7.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("leading zeros") << "05" << 5.0;
        // No exponent is read: reading stops at the E, giving 1.
        QTest::newRow("no exponent form") << "1E3" << 1.0;
    }
    void leadingValue()
    {
        QFETCH(QString, text);
        QTEST(::leadingValue(text), "value");
    }

    void plainDigits_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << 0.0 << "0";
        // Negative zero is written without its sign.
        QTest::newRow("negative zero") << -0.0 << "0";
        QTest::newRow("integer") << 7050.0 << "7050";
        QTest::newRow("negative") << -90.0 << "-90";
        QTest::newRow("fraction") << 2.75 << "2.75";
        QTest::newRow("small fraction") << 0.00001 << "0.00001";
        // In binary 0.1 + 0.2 is 0.30000000000000004; rounding to fifteen significant digits gives
        // "0.3".
        QTest::newRow("binary noise dropped") << 0.1 + 0.2 << "0.3";
        QTest::newRow("fifteen digits") << 123456789012345.0 << "123456789012345";
        QTest::newRow("rounded to fifteen") << 1.23456789012345678 << "1.23456789012346";
        // From 10^15 the exponent form is used, with an explicit '+', while 999999999999999 just
        // below it still gets plain digits.
        QTest::newRow("exponent from 10^15") << 1e15 << "1E+15";
        QTest::newRow("exponent with fraction") << 1.5e16 << "1.5E+16";
        QTest::newRow("negative exponent form") << -2e20 << "-2E+20";
        QTest::newRow("just below 10^15") << 999999999999999.0 << "999999999999999";
    }
    void plainDigits()
    {
        QFETCH(double, value);
        QTEST(::plainDigits(value), "text");
    }

    void blankSigned()
    {
        QCOMPARE(blankSignedDigits(9), QStringLiteral(" 9"));
        QCOMPARE(blankSignedDigits(0), QStringLiteral(" 0"));
        QCOMPARE(blankSignedDigits(-3), QStringLiteral("-3"));
    }

    void parts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<int>("fractionLength");
        QTest::newRow("hours and minutes") << "12h30" << "12" << 2;
        QTest::newRow("no separator") << "45" << "45" << 0;
        // The fraction is what follows the first separator, less any separators among it: "2h3"
        // counts 2.
        QTest::newRow("separators not counted") << "1h2h3" << "1" << 2;
        QTest::newRow("decimal point") << "-3.25" << "-3" << 2;
        // A separator at index 0 gives an empty whole part and a wholeLength of 0.
        QTest::newRow("separator first") << "h5" << "" << 1;
        QTest::newRow("separator last") << "7h" << "7" << 0;
        QTest::newRow("upper-case H is no separator") << "7H30" << "7H30" << 0;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void parts()
    {
        QFETCH(QString, text);
        QFETCH(QString, whole);
        QTEST(wholePart(text), "whole");
        // wholeLength is checked against the size of the expected whole part, so the two helpers
        // must agree on every row.
        QCOMPARE(wholeLength(text), whole.size());
        QTEST(fractionLength(text), "fractionLength");
    }
};

// tst_commalocale runs this table again under a comma-decimal C locale, with a main of its own.
#ifndef VEXARO_TABLE_ONLY
QTEST_GUILESS_MAIN(TestNumberText)
#else
std::unique_ptr<QObject> numberTextTable()
{
    // The caller owns the returned object through the unique_ptr and runs its slots under its own
    // main.
    return std::make_unique<TestNumberText>();
}
#endif
#include "tst_numbertext.moc"
