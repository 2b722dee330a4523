#include "keyfilter.h"

#include "fakes.h"

#include <QTest>

class TestKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    void filterKey_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("beeps");
        QTest::newRow("H: point becomes h") << 46 << "H" << 0 << "h" << 0;
        QTest::newRow("H: H becomes h") << 72 << "H" << 0 << "h" << 0;
        QTest::newRow("H: h kept") << 104 << "H" << 0 << "h" << 0;
        QTest::newRow("H: digit") << 55 << "H" << 0 << "7" << 0;
        QTest::newRow("H: minus") << 45 << "H" << 0 << "-" << 0;
        QTest::newRow("H: letter refused") << 97 << "H" << 0 << "" << 1;
        QTest::newRow("N: h refused") << 104 << "N" << 0 << "" << 1;
        QTest::newRow("N: H refused") << 72 << "N" << 0 << "" << 1;
        QTest::newRow("N: comma refused") << 44 << "N" << 0 << "" << 1;
        QTest::newRow("N: slash refused") << 47 << "N" << 0 << "" << 1;
        QTest::newRow("N: point kept") << 46 << "N" << 0 << "." << 0;
        QTest::newRow("N: plus") << 43 << "N" << 0 << "+" << 0;
        QTest::newRow("other letter filtered as N") << 56 << "Z" << 0 << "8" << 0;
        QTest::newRow("other letter refuses h") << 104 << "Z" << 0 << "" << 1;
        QTest::newRow("Enter is no character") << 13 << "m" << 0 << "" << 0;
        QTest::newRow("Enter in a number") << 13 << "H" << 0 << "" << 0;
        QTest::newRow("code 0 is no character") << 0 << "N" << 0 << "" << 0;
        QTest::newRow("DEL is no character") << 127 << "m" << 0 << "" << 0;
        QTest::newRow("159 is no character") << 159 << "m" << 0 << "" << 0;
        QTest::newRow("160 is a character") << 160 << "m" << 0 << QString(QChar(160)) << 0;
        QTest::newRow("D: day cannot start with 4") << 52 << "D" << 0 << "" << 1;
        QTest::newRow("D: day tens 3") << 51 << "D" << 0 << "3" << 0;
        QTest::newRow("D: month tens 1") << 49 << "D" << 3 << "1" << 0;
        QTest::newRow("D: month tens 2 refused") << 50 << "D" << 3 << "" << 1;
        QTest::newRow("D: year cannot start with 0") << 48 << "D" << 6 << "" << 1;
        QTest::newRow("D: year starts with 2") << 50 << "D" << 6 << "2" << 0;
        QTest::newRow("D: any digit further on") << 57 << "D" << 7 << "9" << 0;
        QTest::newRow("D: slash refused") << 47 << "D" << 1 << "" << 1;
        QTest::newRow("M: upper case") << 97 << "M" << 0 << "A" << 0;
        QTest::newRow("M: accented upper case") << 233 << "M" << 0 << QStringLiteral("É") << 0;
        QTest::newRow("M: sharp s has no single upper case") << 223 << "M" << 0 << QStringLiteral("ß") << 0;
        QTest::newRow("m: as typed") << 97 << "m" << 0 << "a" << 0;
        QTest::newRow("m: accented") << 233 << "m" << 0 << QStringLiteral("é") << 0;
        QTest::newRow("m: beyond Latin-1") << 0x20AC << "m" << 0 << QStringLiteral("€") << 0;
        QTest::newRow("n: accented refused") << 233 << "n" << 0 << "" << 1;
        QTest::newRow("n: space") << 32 << "n" << 0 << " " << 0;
        QTest::newRow("n: slash") << 47 << "n" << 0 << "/" << 0;
        QTest::newRow("n: colon refused") << 58 << "n" << 0 << "" << 1;
        QTest::newRow("N: beyond Latin-1 refused") << 0x20AC << "N" << 0 << "" << 1;
        QTest::newRow("D: beyond Latin-1 refused") << 0x0663 << "D" << 7 << "" << 1;
    }
    void filterKey()
    {
        QFETCH(int, code);
        QFETCH(QString, kind);
        QFETCH(int, position);
        CountingBeeper beeper;
        QTEST(FilterKey(code, kind, position, beeper), "character");
        QTEST(beeper.beeps, "beeps");
    }

    void deleteCharAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("fractionWidth");
        QTest::addColumn<QString>("result");
        QTest::newRow("first minutes digit") << "7h35" << 2 << 3 << "7h5";
        QTest::newRow("7 would lead the minutes") << "7h37" << 2 << 3 << "7h";
        QTest::newRow("6 would lead the minutes") << "7h36" << 2 << 3 << "7h";
        QTest::newRow("separator takes the fraction") << "7h30" << 1 << 3 << "7";
        QTest::newRow("point takes the decimals") << "12.5" << 2 << 2 << "12";
        QTest::newRow("no fraction width") << "12.5" << 1 << 0 << "1.5";
        QTest::newRow("separator without fraction width") << "7h30" << 1 << 0 << "730";
        QTest::newRow("past the end") << "7h30" << 9 << 3 << "7h30";
        QTest::newRow("at the end") << "7h30" << 4 << 3 << "7h30";
        QTest::newRow("negative position") << "7h30" << -1 << 3 << "7h30";
        QTest::newRow("last character") << "7h30" << 3 << 3 << "7h3";
        QTest::newRow("whole digit") << "12h30" << 0 << 3 << "2h30";
        QTest::newRow("empty") << "" << 0 << 3 << "";
    }
    void deleteCharAt()
    {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, fractionWidth);
        QTEST(DeleteCharAt(text, position, fractionWidth), "result");
    }

    void parts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("whole");
        QTest::addColumn<int>("fractionLength");
        QTest::newRow("hours and minutes") << "12h30" << "12" << 2;
        QTest::newRow("no separator") << "45" << "45" << 0;
        QTest::newRow("separators not counted") << "1h2h3" << "1" << 2;
        QTest::newRow("decimal point") << "-3.25" << "-3" << 2;
        QTest::newRow("separator first") << "h5" << "" << 1;
        QTest::newRow("separator last") << "7h" << "7" << 0;
        QTest::newRow("upper-case H is no separator") << "7H30" << "7H30" << 0;
        QTest::newRow("empty") << "" << "" << 0;
    }
    void parts()
    {
        QFETCH(QString, text);
        QFETCH(QString, whole);
        QTEST(WholePart(text), "whole");
        QCOMPARE(WholeLength(text), whole.size());
        QTEST(FractionLength(text), "fractionLength");
    }
};

QTEST_GUILESS_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"
