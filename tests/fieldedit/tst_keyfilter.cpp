/*
 * Table-driven Qt tests for two free functions from keyfilter.h: filterKey, which turns a
 * character code typed into a field of a given kind at a given caret position into the text to
 * insert, and deleteCharAt, which removes the character at a position and may take more with it.
 * Each *_data slot builds rows that its matching slot reads back by column name, so column names
 * and types must match the QFETCH and QTEST calls exactly. A CountingBeeper from fakes.h records
 * refusals, so each row pins both the text returned and how many beeps the call cost.
 */
#include "keyfilter.h"

#include "fakes.h"
#include "virtualkey.h"

#include <QTest>

// Registering FieldKind as a metatype is what lets it serve as a data column and be read back by
// QFETCH.
Q_DECLARE_METATYPE(FieldKind)

class TestKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    // The rows give two kinds of empty result: a refused character returns an empty string with
    // one beep, while a code that is no character at all (Enter, 0, DEL, 159, a lone surrogate
    // half, anything past the last code point) returns empty without a beep.
    void filterKey_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("character");
        QTest::addColumn<int>("beeps");
        // Hours fields take '.', 'H' and 'h' as the same unit mark and store it as lower-case h,
        // while any other letter is refused.
        QTest::newRow("hours: point becomes h") << int('.') << FieldKind::Hours << 0 << "h" << 0;
        QTest::newRow("hours: H becomes h") << int('H') << FieldKind::Hours << 0 << "h" << 0;
        QTest::newRow("hours: h kept") << int('h') << FieldKind::Hours << 0 << "h" << 0;
        QTest::newRow("hours: digit") << int('7') << FieldKind::Hours << 0 << "7" << 0;
        QTest::newRow("hours: minus") << int('-') << FieldKind::Hours << 0 << "-" << 0;
        QTest::newRow("hours: letter refused") << int('a') << FieldKind::Hours << 0 << "" << 1;
        // Number fields refuse the unit marks, the comma and the slash but keep the point and the
        // signs; the NumberCharacters rows follow the same rules.
        QTest::newRow("number: h refused") << int('h') << FieldKind::Number << 0 << "" << 1;
        QTest::newRow("number: H refused") << int('H') << FieldKind::Number << 0 << "" << 1;
        QTest::newRow("number: comma refused") << int(',') << FieldKind::Number << 0 << "" << 1;
        QTest::newRow("number: slash refused") << int('/') << FieldKind::Number << 0 << "" << 1;
        QTest::newRow("number: point kept") << int('.') << FieldKind::Number << 0 << "." << 0;
        QTest::newRow("number: plus") << int('+') << FieldKind::Number << 0 << "+" << 0;
        QTest::newRow("number characters: filtered as a number")
            << int('8') << FieldKind::NumberCharacters << 0 << "8" << 0;
        QTest::newRow("number characters: h refused") << int('h') << FieldKind::NumberCharacters << 0 << "" << 1;
        QTest::newRow("Enter is no character") << int(CharacterCode::Enter) << FieldKind::Text << 0 << "" << 0;
        QTest::newRow("Enter in a number") << int(CharacterCode::Enter) << FieldKind::Hours << 0 << "" << 0;
        QTest::newRow("code 0 is no character") << 0 << FieldKind::Number << 0 << "" << 0;
        QTest::newRow("DEL is no character") << int(CharacterCode::Delete) << FieldKind::Text << 0 << "" << 0;
        // The 159 and 160 rows pin the exact edge between codes dropped silently and codes
        // returned as text.
        QTest::newRow("159 is no character") << 159 << FieldKind::Text << 0 << "" << 0;
        QTest::newRow("160 is a character") << 160 << FieldKind::Text << 0 << QString(QChar(160)) << 0;
        // Date rows depend on position: 0 is where the day starts, 3 the month and 6 the year. So
        // '3' may open the day but '4' may not, '1' may open the month but '2' may not, and the
        // year may not start with '0'. From position 7 on, any digit passes, and a slash typed at
        // position 1 is refused.
        QTest::newRow("date: day cannot start with 4") << int('4') << FieldKind::Date << 0 << "" << 1;
        QTest::newRow("date: day tens 3") << int('3') << FieldKind::Date << 0 << "3" << 0;
        QTest::newRow("date: month tens 1") << int('1') << FieldKind::Date << 3 << "1" << 0;
        QTest::newRow("date: month tens 2 refused") << int('2') << FieldKind::Date << 3 << "" << 1;
        QTest::newRow("date: year cannot start with 0") << int('0') << FieldKind::Date << 6 << "" << 1;
        QTest::newRow("date: year starts with 2") << int('2') << FieldKind::Date << 6 << "2" << 0;
        QTest::newRow("date: any digit further on") << int('9') << FieldKind::Date << 7 << "9" << 0;
        QTest::newRow("date: slash refused") << int('/') << FieldKind::Date << 1 << "" << 1;
        // Upper-case fields raise a letter when it has a single-character upper case; ß, which the
        // row says has none, goes through as typed.
        QTest::newRow("upper case: a letter raised") << int('a') << FieldKind::UpperCaseText << 0 << "A" << 0;
        QTest::newRow("upper case: accented upper case")
            << 233 << FieldKind::UpperCaseText << 0 << QStringLiteral("É") << 0;
        QTest::newRow("upper case: sharp s has no single upper case")
            << 223 << FieldKind::UpperCaseText << 0 << QStringLiteral("ß") << 0;
        QTest::newRow("text: as typed") << int('a') << FieldKind::Text << 0 << "a" << 0;
        QTest::newRow("text: accented") << 233 << FieldKind::Text << 0 << QStringLiteral("é") << 0;
        QTest::newRow("text: beyond Latin-1") << 0x20AC << FieldKind::Text << 0 << QStringLiteral("€") << 0;
        // In this kind a space and '/' pass, while an accented letter and ':' are refused with a
        // beep.
        QTest::newRow("digits and punctuation: accented refused")
            << 233 << FieldKind::DigitsAndPunctuation << 0 << "" << 1;
        QTest::newRow("digits and punctuation: space")
            << int(CharacterCode::Space) << FieldKind::DigitsAndPunctuation << 0 << " " << 0;
        QTest::newRow("digits and punctuation: slash") << int('/') << FieldKind::DigitsAndPunctuation << 0 << "/" << 0;
        QTest::newRow("digits and punctuation: colon refused")
            << int(':') << FieldKind::DigitsAndPunctuation << 0 << "" << 1;
        // Codes beyond Latin-1 are refused with a beep in number and date fields, but a Text field
        // takes them; an emoji comes back as its full surrogate pair.
        QTest::newRow("number: beyond Latin-1 refused") << 0x20AC << FieldKind::Number << 0 << "" << 1;
        QTest::newRow("date: beyond Latin-1 refused") << 0x0663 << FieldKind::Date << 7 << "" << 1;
        QTest::newRow("text: an emoji is one character")
            << 0x1F600 << FieldKind::Text << 0 << QString::fromUcs4(U"\U0001F600") << 0;
        QTest::newRow("half of a surrogate pair is no character") << 0xD83D << FieldKind::Text << 0 << "" << 0;
        QTest::newRow("past the last code point is no character") << 0x110000 << FieldKind::Text << 0 << "" << 0;
    }
    void filterKey()
    {
        QFETCH(int, code);
        QFETCH(FieldKind, kind);
        QFETCH(int, position);
        CountingBeeper beeper;
        // The beeper is created fresh for each row, so its count covers only this one call.
        QTEST(::filterKey(code, kind, position, beeper), "character");
        QTEST(beeper.beeps, "beeps");
    }

    // The rows trace the hours format. Deleting at position 2 of 7h35 leaves 7h5, but in 7h37 or
    // 7h36 the digit left behind would lead the minutes, so the whole fraction goes and only 7h
    // remains.
    void deleteCharAt_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("fractionWidth");
        QTest::addColumn<QString>("result");
        QTest::newRow("first minutes digit") << "7h35" << 2 << 3 << "7h5";
        QTest::newRow("7 would lead the minutes") << "7h37" << 2 << 3 << "7h";
        QTest::newRow("6 would lead the minutes") << "7h36" << 2 << 3 << "7h";
        // Deleting the separator itself, 'h' or '.', also removes everything after it when
        // fractionWidth is non-zero. With a width of 0 it is a plain one-character delete: 12.5 at
        // 1 gives 1.5, and 7h30 at 1 gives 730.
        QTest::newRow("separator takes the fraction") << "7h30" << 1 << 3 << "7";
        QTest::newRow("point takes the decimals") << "12.5" << 2 << 2 << "12";
        QTest::newRow("no fraction width") << "12.5" << 1 << 0 << "1.5";
        QTest::newRow("separator without fraction width") << "7h30" << 1 << 0 << "730";
        // Position 1 lands on the emoji's first UTF-16 unit, and both of its units go, leaving ab.
        QTest::newRow("an emoji goes whole") << QString::fromUcs4(U"a\U0001F600b") << 1 << 0 << "ab";
        // A position at or past the end, a negative position and an empty text all return the text
        // unchanged.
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
        QTEST(::deleteCharAt(text, position, fractionWidth), "result");
    }
};

QTEST_GUILESS_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"
