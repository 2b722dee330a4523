// Pasted text read as values: what is a value, in which form, and the first line that is not.
#include "pasteparser.h"

#include <QTest>

// These tests call parsePaste and pasteRefusal directly on text, without a calculator.
class TestPasteParser : public QObject
{
    Q_OBJECT

private slots:
    void values_data();
    void values();
    void refused_data();
    void refused();
    void tooManyLines();
    void hugeTextRefusedWhereItPassesTheLimit();
    void refusalMessage();
    void linesOfValues();
};

namespace {
// The values as typed: "-7h30" for a negative value with its separator; the separator written "h".
QString typedKeys(const PasteParse &parse)
{
    QStringList typed;
    for (const PastedValue &value : parse.values)
        typed << (value.negative ? QStringLiteral("-") : QString()) + value.whole
                     + (value.separator ? QStringLiteral("h") : QString()) + value.fraction;
    // Each value is written in typed notation and the values are joined with single spaces, so one
    // string compares the whole parse.
    return typed.join(u' ');
}
}

// In the hours form, colon, semicolon, point, comma and "h" are accepted as input. The expected
// column writes every separator as "h", a sign only for negatives, and the minutes exactly as
// stored.
void TestPasteParser::values_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hours");
    QTest::addColumn<QString>("typed");
    QTest::newRow("hours with h") << "7h30" << true << "7h30";
    QTest::newRow("colon, semicolon, point") << "7:30\n2;05\n3.40" << true << "7h30 2h05 3h40";
    QTest::newRow("hours and separator alone") << "7:\n7h" << true << "7h 7h";
    QTest::newRow("blanks around, CRLF, blank lines") << "  9:15\t\r\n\r\n \n-3:00 \r\n" << true << "9h15 -3h00";
    // U+00A0 and U+202F around a value are trimmed just like blanks.
    QTest::newRow("no-break spaces around") << QString(QChar(0xA0)) + "1:00" + QChar(0x202F) << true << "1h00";
    QTest::newRow("hours alone") << "12" << true << "12";
    QTest::newRow("minutes alone") << ":45" << true << "h45";
    QTest::newRow("ten hour digits") << "1234567890:59" << true << "1234567890h59";
    QTest::newRow("leading zero kept as typed") << "08:30" << true << "08h30";
    // Seconds round to the nearest minute with halves up: 29 seconds drop and 30 seconds add a
    // minute.
    QTest::newRow("seconds below half") << "7:30:29" << true << "7h30";
    QTest::newRow("seconds half up") << "7:30:30" << true << "7h31";
    // 7:59:30 rounds to 7h60, which carries to 8h00. 23:59:59 becomes 24h00, since hours do not
    // wrap at a day.
    QTest::newRow("seconds carry to the hour") << "7:59:30\n23:59:59" << true << "8h00 24h00";
    QTest::newRow("negative with seconds") << "-0:00:45" << true << "-0h01";
    // A comma means decimal hours. 8,5 is 0.5 x 60 = 30 minutes, giving 8h30, and ",75" gives 45
    // minutes with no hours digits.
    QTest::newRow("decimal hours with a comma") << "8,5\n7,25\n9,25\n8,50\n,75" << true << "8h30 7h15 9h15 8h30 h45";
    // 7,58 gives 34.8 minutes, rounded to 35. 0,025 gives 1.5, rounded up to 2. 0,0083 gives
    // 0.498, rounded down to 0. 1,01 gives 0.6, rounded to 1.
    QTest::newRow("decimal hours rounded halves up") << "7,58\n0,025\n0,0083\n-1,01" << true << "7h35 0h02 0h00 -1h01";
    // 9999999998,9999 rounds up to 60 minutes, which carries to 9999999999h00, still within ten
    // hours digits.
    QTest::newRow("decimal hours carry to the hour") << "7,999\n9999999998,9999" << true << "8h00 9999999999h00";
    QTest::newRow("decimal hours, fifteen decimals") << "8,333333333333333" << true << "8h20";
    // Any value that reads as zero loses its minus sign but keeps its written shape, so "-0" gives
    // "0" and "-:00" gives "h00".
    QTest::newRow("zero has no sign") << "-0:00\n-0\n-:00\n-0,001\n-0:00:29" << true << "0h00 0 h00 0h00 0h00";
    QTest::newRow("zero has no sign in decimals") << "-0\n-0,0\n-0.000" << false << "0 0h0 0h000";
    // A first line with no digit is skipped as a heading, including one with accented letters.
    QTest::newRow("heading skipped") << "Résultat\n7h30\n-3h15" << true << "7h30 -3h15";
    QTest::newRow("heading after blank lines") << "\n  Heures décimales \n9,25" << true << "9h15";
    QTest::newRow("heading of an operand column") << "Opérande 1\n12h30" << true << "12h30";
    // A "Minutes" heading makes plain integers count as minutes: 555 is 9h15 and -601 is -10h01.
    QTest::newRow("minutes column") << "Minutes\n555\n-601\n0\n59" << true << "9h15 -10h01 0h00 0h59";
    QTest::newRow("minutes column in decimals") << "Minutes\n555" << false << "555";
    // A duration label is read as the total after its last "=". A minus before the bracket makes
    // that total negative.
    QTest::newRow("duration label") << "[22h00=>6h00=8h00]\n-[8h15=>17h30=9h15]" << true << "8h00 -9h15";
    // In decimals, a single digit after the separator is allowed, unlike in hours, so "1:5" is
    // read as 1h5.
    QTest::newRow("decimal") << "12.5\n-0,25\n7\n1:5" << false << "12h5 -0h25 7 1h5";
    QTest::newRow("twelve decimal digits") << "123456.789012" << false << "123456h789012";
    QTest::newRow("factor first, hours next") << "2.5\n1:30" << false << "2h5 1h30";
}

void TestPasteParser::values()
{
    QFETCH(QString, text);
    QFETCH(bool, hours);
    QFETCH(QString, typed);
    const ValueForm form = hours ? ValueForm::Hours : ValueForm::Decimal;
    // A factor typed after "x" in hours: only the first value is read as a decimal.
    const ValueForm rest = QByteArray(QTest::currentDataTag()).startsWith("factor") ? ValueForm::Hours : form;
    const PasteParse parse = parsePaste(text, form, rest);
    QVERIFY2(parse.ok(), qPrintable(parse.badText));
    QCOMPARE(typedKeys(parse), typed);
}

// The line column is the 1-based number of the first refused line, blank lines included. The shown
// column is that line as the message displays it.
void TestPasteParser::refused_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hours");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("shown");
    QTest::newRow("empty") << "" << true << 1 << "";
    QTest::newRow("blanks only") << " \n\t\n" << true << 1 << "";
    QTest::newRow("word") << "7:30\nTotal\n1:00" << true << 2 << "Total";
    // A heading with no value after it is refused at the heading's own line.
    QTest::newRow("heading alone") << "\nTotal" << true << 2 << "Total";
    // Only one heading line is skipped; a second one is refused.
    QTest::newRow("a second heading") << "Total\nRésultat\n1:00" << true << 2 << "Résultat";
    QTest::newRow("first line with a digit is no heading") << "Semaine 51\n1:00" << true << 1 << "Semaine 51";
    QTest::newRow("one minutes digit") << "7:5" << true << 1 << "7:5";
    QTest::newRow("one minutes digit after h") << "1:00\n7h5" << true << 2 << "7h5";
    QTest::newRow("one minutes digit after a point") << "3.4" << true << 1 << "3.4";
    QTest::newRow("comma and colon") << "7,5:30" << true << 1 << "7,5:30";
    QTest::newRow("sixteen decimals of an hour") << "8,3333333333333333" << true << 1 << "8,3333333333333333";
    // 0.999 hours is 59.94 minutes, which rounds to 60 and carries to 10000000000h00, past ten
    // hours digits.
    QTest::newRow("decimal hours carry past ten hour digits") << "9999999999,999" << true << 1 << "9999999999,999";
    QTest::newRow("minutes column with a separator") << "Minutes\n7:30" << true << 2 << "7:30";
    QTest::newRow("minutes past ten hour digits") << "Minutes\n600000000000" << true << 2 << "600000000000";
    QTest::newRow("label in decimals") << "[22h00=>6h00=8h00]" << false << 1 << "[22h00=>6h00=8h00]";
    QTest::newRow("several cells") << "1:00\n\n2:00\t3:00" << true << 3 << QString("2:00") + QChar(0x21E5) + "3:00";
    QTest::newRow("blank inside") << "7 30" << true << 1 << "7 30";
    QTest::newRow("minutes from 60") << "7:60" << true << 1 << "7:60";
    QTest::newRow("three minutes digits") << "7:305" << true << 1 << "7:305";
    QTest::newRow("eleven hour digits") << "12345678901" << true << 1 << "12345678901";
    QTest::newRow("seconds on one digit") << "7:30:5" << true << 1 << "7:30:5";
    QTest::newRow("minutes on one digit before seconds") << "1:00\n7:5:30" << true << 2 << "7:5:30";
    QTest::newRow("no minutes before seconds") << "7::30" << true << 1 << "7::30";
    QTest::newRow("three minutes digits before seconds") << "7:305:30" << true << 1 << "7:305:30";
    QTest::newRow("seconds from 60") << "7:30:60" << true << 1 << "7:30:60";
    QTest::newRow("carry past ten hour digits") << "9999999999:59:30" << true << 1 << "9999999999:59:30";
    QTest::newRow("sign alone") << "-" << true << 1 << "-";
    QTest::newRow("separator alone") << ":" << true << 1 << ":";
    QTest::newRow("plus sign") << "+1:00" << true << 1 << "+1:00";
    QTest::newRow("two decimal separators") << "1.2.3" << false << 1 << "1.2.3";
    QTest::newRow("thirteen decimal digits") << "1234567.890123" << false << 1 << "1234567.890123";
    QTest::newRow("other digits") << QString::fromUtf8("\u0661:00") << true << 1 << QString::fromUtf8("\u0661:00");
    // The explicit length keeps the control bytes in the string. They are shown as replacement
    // characters.
    QTest::newRow("binary") << QString::fromLatin1("1:00\n\x01\x02PNG", 10) << true << 2
                            << QString(2, QChar(QChar::ReplacementCharacter)) + "PNG";
    // A 50-character line is shown as its first 40 characters followed by U+2026.
    QTest::newRow("long line shortened") << QString(50, u'7') << true << 1 << QString(40, u'7') + QChar(0x2026);
}

void TestPasteParser::refused()
{
    QFETCH(QString, text);
    QFETCH(bool, hours);
    QFETCH(int, line);
    QFETCH(QString, shown);
    const ValueForm form = hours ? ValueForm::Hours : ValueForm::Decimal;
    const PasteParse parse = parsePaste(text, form, form);
    QVERIFY(!parse.ok());
    // A refusal discards every value read before the bad line.
    QVERIFY(parse.values.isEmpty());
    QCOMPARE(parse.badLine, line);
    QCOMPARE(parse.badText, shown);
}

void TestPasteParser::tooManyLines()
{
    // A column of exactly maxPastedValues values is accepted, and lines holds 1-based line
    // numbers, so the last entry equals the count.
    QString column = QStringLiteral("0:01\n").repeated(maxPastedValues);
    const PasteParse most = parsePaste(column, ValueForm::Hours, ValueForm::Hours);
    QCOMPARE(most.values.size(), maxPastedValues);
    QCOMPARE(most.lines.last(), maxPastedValues);
    // The added blank line counts toward the line number, so the extra value is refused at
    // maxPastedValues + 2.
    column += QStringLiteral("\n0:01\n");
    const PasteParse parse = parsePaste(column, ValueForm::Hours, ValueForm::Hours);
    QVERIFY(parse.values.isEmpty());
    QCOMPARE(parse.refusal, PasteRefusal::TooMany);
    QCOMPARE(parse.badLine, maxPastedValues + 2);
    QCOMPARE(pasteRefusal(parse),
             QStringLiteral("Le presse-papiers contient plus de 10 000 valeurs : une copie en prend au plus 10 000."));
}

void TestPasteParser::hugeTextRefusedWhereItPassesTheLimit()
{
    // Millions of blank lines: refused at the line that passes the limit, not read to the end.
    const QString blanks(20'000'000, u'\n');
    // The text holds no value at all, yet the refusal must come within the first million lines.
    const PasteParse parse = parsePaste(blanks, ValueForm::Hours, ValueForm::Hours);
    QVERIFY(!parse.ok());
    QVERIFY(parse.badLine > maxPastedValues);
    QVERIFY(parse.badLine < 1'000'000);
}

void TestPasteParser::refusalMessage()
{
    const PasteParse parse = parsePaste(u"1:00\nabc", ValueForm::Hours, ValueForm::Hours);
    QCOMPARE(pasteRefusal(parse),
             QStringLiteral("Le presse-papiers ne contient pas une valeur lisible à la ligne 2 : « abc »"));
    // A spreadsheet's row copied whole: the tab is shown, and the message says what to copy.
    QCOMPARE(pasteRefusal(parsePaste(u"Alice\t8,5", ValueForm::Hours, ValueForm::Hours)),
             QStringLiteral("Le presse-papiers contient plusieurs colonnes à la ligne 1 : « Alice⇥8,5 ». Copiez une "
                            "seule colonne."));
    QCOMPARE(pasteRefusal(totalTooLong(u"1:00\r\n\r\n  2:00\t\n3:00", 3)),
             QStringLiteral("Le total de la colonne ne tient plus dans l'affichage à la ligne 3 : « 2:00 »"));
}

void TestPasteParser::linesOfValues()
{
    const PasteParse parse = parsePaste(u"Total\n\n1:00\r\n\r\n2:00\r3:00", ValueForm::Hours, ValueForm::Hours);
    QCOMPARE(parse.lines, QList<int>({3, 5, 6}));
}

QTEST_GUILESS_MAIN(TestPasteParser)
#include "tst_pasteparser.moc"
