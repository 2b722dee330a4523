// The display's characters, editing keys and clicks.
#include "calculatorrig.h"

#include "virtualkey.h"

#include <QTest>

namespace {
using namespace VirtualKey;

// Sends each character as a key-press; false when one was left unconsumed.
bool type(CalculatorRig &rig, const QString &characters)
{
    // displayKeyPress takes the code by reference and sets it to 0 when it consumes the character;
    // one unconsumed character makes the result false, yet the rest are still sent.
    bool consumed = true;
    for (const QChar c : characters) {
        int code = c.unicode();
        rig.calc.displayKeyPress(code);
        consumed = consumed && code == 0;
    }
    return consumed;
}

// Returns the key as the calculator left it: 0 when the calculator handled it, the key itself when
// the display is left to.
int keyDown(CalculatorRig &rig, int key)
{
    rig.calc.displayKeyDown(key);
    return key;
}
}

class TestDisplayKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void characters_data();
    void characters();
    void durationKeyOnlyWhileEnabled_data();
    void durationKeyOnlyWhileEnabled();
    void editingKeys_data();
    void editingKeys();
    void otherKeysAreLeftToTheDisplay();
    void clicks_data();
    void clicks();
    void errorLock();
};

void TestDisplayKeyboard::characters_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("tape");
    // Each separator character shows as h in hours mode, so these six rows give the same display.
    QTest::newRow("h") << "7h30" << "7h3[0]" << "";
    QTest::newRow("H") << "7H30" << "7h3[0]" << "";
    QTest::newRow("colon") << "7:30" << "7h3[0]" << "";
    QTest::newRow("comma") << "7,30" << "7h3[0]" << "";
    QTest::newRow("semicolon") << "7;30" << "7h3[0]" << "";
    QTest::newRow("point") << "7.30" << "7h3[0]" << "";
    // The Enter character finishes the calculation like the equals sign.
    QTest::newRow("Enter") << "2+3\r" << "[5h00]" << "2h00 + 3h00 = 5h00";
    QTest::newRow("equals sign") << "2+3=" << "[5h00]" << "2h00 + 3h00 = 5h00";
    QTest::newRow("asterisk") << "2*3=" << "[6h00]" << "2h00 x 3 = 6h00";
    QTest::newRow("x") << "2x3=" << "[6h00]" << "2h00 x 3 = 6h00";
    QTest::newRow("X") << "2X3=" << "[6h00]" << "2h00 x 3 = 6h00";
    QTest::newRow("slash") << "8/2=" << "[4h00]" << "8h00 / 2 = 4h00";
    // The display shows 2h00 while the tape shows -2h00: the sign is shown apart from the digits.
    QTest::newRow("minus") << "5-7=" << "[2h00]" << "5h00 - 7h00 = -2h00";
    QTest::newRow("a letter does nothing") << "7a" << "7|h00" << "";
    // The backspace character is consumed but edits nothing; only the Backspace key erases.
    QTest::newRow("backspace character does nothing") << "78\b" << "78|h00" << "";
    QTest::newRow("Esc") << "7+\x1b" << "[0]h00" << "";
    QTest::newRow("c clears") << "1+2=c" << "[0]h00" << "";
    QTest::newRow("C clears") << "1+2=C" << "[0]h00" << "";
    // The character above Latin-1 is consumed and ignored, and the 7 after it is typed.
    QTest::newRow("above Latin-1") << QString(QChar(0x20ac)) + u'7' << "7|h00" << "";
}

void TestDisplayKeyboard::characters()
{
    CalculatorRig rig;
    QFETCH(QString, typed);
    QVERIFY(type(rig, typed));
    QTEST(rig.shownDisplay(), "display");
    QTEST(rig.tapeText(), "tape");
}

void TestDisplayKeyboard::durationKeyOnlyWhileEnabled_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("opens");
    QTest::newRow("D in hours") << "" << "D" << true;
    QTest::newRow("d in hours") << "" << "d" << true;
    // In decimal mode the key is still consumed, but no duration dialog opens.
    QTest::newRow("d in decimal mode") << "M" << "d" << false;
    // After x the operand being typed is a factor, so the dialog stays closed in hours mode too.
    QTest::newRow("D while typing a factor") << "2x" << "D" << false;
}

void TestDisplayKeyboard::durationKeyOnlyWhileEnabled()
{
    CalculatorRig rig;
    QFETCH(QString, before);
    rig.run(before);
    QFETCH(QString, key);
    QVERIFY(type(rig, key));
    QTEST(rig.dialogs.durationRuns > 0, "opens");
}

void TestDisplayKeyboard::editingKeys_data()
{
    QTest::addColumn<QString>("script");   // see CalculatorRig; < > I X K are the keys
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("freshEntry");
    QTest::addColumn<bool>("inFraction");
    // From the selected second minute, Left selects the first.
    QTest::newRow("Left from the second minute") << "7h35<" << "7h[3]5" << true << true;
    QTest::newRow("Left into the hours") << "7h35<<" << "[7]h35" << true << true;
    QTest::newRow("Left stops on the first digit") << "7h35<<<" << "[7]h35" << true << true;
    QTest::newRow("Left from a caret after minutes") << "7h3<" << "7h[3]" << true << true;
    QTest::newRow("Right enters the minutes of 7h00") << "7>" << "7h[0]0" << true << true;
    QTest::newRow("then 4 replaces the first 0") << "7>4" << "7h4[0]" << true << true;
    // The refused digit leaves the first minute digit selected as before.
    QTest::newRow("but 7 is refused") << "7>7" << "7h[0]0" << true << true;
    // "@0,0" clicks at the start, selecting the 1; each Right then selects the next digit,
    // stepping over the point.
    QTest::newRow("Right walks the decimals") << "M12.5@0,0>" << "1[2].5" << true << true;
    QTest::newRow("Right passes the point") << "M12.5@0,0>>" << "12.[5]" << true << true;
    // Past the last digit Right leaves a caret, and freshEntry turns false.
    QTest::newRow("Right leaves a caret at the end") << "M12.5@0,0>>>" << "12.5|" << false << true;
    QTest::newRow("Right at the end reselects the minute") << "7h35<>>" << "7h3[5]" << true << true;
    // Insert turns the selection into a caret before the selected digit, so the next digit is
    // inserted instead of replacing it.
    QTest::newRow("Insert drops to a caret") << "M12.5@1,0I" << "1|2.5" << false << true;
    QTest::newRow("Insert, then a digit is inserted") << "M12.5@1,0I9" << "192.5|" << false << true;
    // Inside the minutes Insert leaves the selection as it was.
    QTest::newRow("Insert inside the minutes does nothing") << "7h35I" << "7h3[5]" << true << true;
    QTest::newRow("Insert selects the last digit again") << "78I" << "7[8]h00" << true << false;
    // 123 then two Lefts select the 2; Delete erases it and leaves a caret, giving 13.
    QTest::newRow("Delete with overtype erases") << "123<<X" << "13|h00" << false << false;
    // With only a caret, Delete redraws the display and removes nothing.
    QTest::newRow("Delete without overtype refreshes") << "123X" << "123|h00" << false << false;
    // K is the Backspace key and removes the digit before the caret.
    QTest::newRow("Backspace key") << "123K" << "12|h00" << false << false;
}

void TestDisplayKeyboard::editingKeys()
{
    CalculatorRig rig;
    QFETCH(QString, script);
    rig.run(script);
    QTEST(rig.shownDisplay(), "display");
    QTEST(rig.o().freshEntry(), "freshEntry");
    QTEST(rig.o().inFraction(), "inFraction");
}

void TestDisplayKeyboard::otherKeysAreLeftToTheDisplay()
{
    CalculatorRig rig;
    rig.run("7h3");
    // The calculator handles each of these keys itself and zeroes it.
    for (const int key : {Backspace, Left, Up, Right, Down, Insert, Delete})
        QCOMPARE(keyDown(rig, key), 0);
    // Home is returned unchanged and left to the display.
    QCOMPARE(keyDown(rig, Home), Home);
    // The display's own caret moves are recorded without changing the parts.
    const Operand before = rig.o();
    // The display's own caret move is recorded in the shown state only, without touching the
    // operand.
    rig.calc.moveDisplaySelection(0, 0);
    QCOMPARE(rig.shown().displaySelStart, 0);
    QCOMPARE(rig.o().wholePart(), before.wholePart());
    QCOMPARE(rig.o().fractionPart(), before.fractionPart());
}

void TestDisplayKeyboard::clicks_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("display");
    QTest::addColumn<bool>("freshEntry");
    // "@start,length" selects display text: covering exactly the h leaves a caret after the single
    // minute digit.
    QTest::newRow("drag over exactly the h") << "7h3@1,1" << "7h3|" << false;
    // With two minutes digits the caret at the end selects the second one again.
    QTest::newRow("drag over the h of 7h30") << "7h30@1,1" << "7h3[0]" << true;
    QTest::newRow("click before the h") << "7h30@1,0" << "7h[3]0" << true;
    QTest::newRow("click after the h") << "7h30@2,0" << "7h[3]0" << true;
    // A click past the last minute selects that minute.
    QTest::newRow("click past the last minute") << "7h3@3,1" << "7h[3]" << true;
    // A click on minutes not yet entered leaves the caret after the hours.
    QTest::newRow("click on minutes not entered") << "7@3,0" << "7|h00" << false;
    QTest::newRow("click on an hours digit") << "1284@1,0" << "1[2]84h00" << true;
    // A digit on the selected hours digit replaces it and leaves a caret after the hours.
    QTest::newRow("then a digit replaces it") << "1284@1,0 9" << "1984|h00" << false;
    QTest::newRow("drag over two characters") << "7h30@0,2" << "[7h30]" << true;
    // A selection over several characters is replaced whole, so the digit starts a new value.
    QTest::newRow("then a digit starts anew") << "7h30@0,2 5" << "5|h00" << false;
    QTest::newRow("click at the end selects the second minute") << "7h35@3,1@4,0" << "7h3[5]" << true;
    // In decimal mode a click at the end leaves a caret, unlike the hours case just above.
    QTest::newRow("click at the end of decimals does nothing") << "M12.5@4,0" << "12.5|" << false;
}

void TestDisplayKeyboard::clicks()
{
    CalculatorRig rig;
    QFETCH(QString, script);
    rig.run(script);
    QTEST(rig.shownDisplay(), "display");
    QTEST(rig.o().freshEntry(), "freshEntry");
    QVERIFY(!rig.o().dropSelection());
}

void TestDisplayKeyboard::errorLock()
{
    CalculatorRig rig;
    // 999999999999 + 1 needs thirteen digits, which puts the calculator in error.
    rig.run("M999999999999+1=");
    QVERIFY(rig.calc.inError());
    const QString locked = rig.shownDisplay();
    // In error every typed character is still consumed, but none of them changes the result.
    QVERIFY(type(rig, "5h+=x\r"));
    for (const int key : {Backspace, Left, Right, Insert, Delete})
        QCOMPARE(keyDown(rig, key), key);
    // A click in error moves only the display's own caret; the text stays the too-long result.
    rig.calc.clickDisplay(1, 0);
    QCOMPARE(rig.shown().displayText, QStringLiteral("1000000000000"));
    QVERIFY(rig.calc.inError());
    QVERIFY(rig.shownDisplay() != locked);   // only the display's own caret moved
    // Esc leaves the error, and so does c after a new error; the calculator then works normally.
    QVERIFY(type(rig, "\x1b"));
    QVERIFY(!rig.calc.inError());
    rig.run("M999999999999+1=");
    QVERIFY(type(rig, "c"));
    QVERIFY(!rig.calc.inError());
    QVERIFY(type(rig, "4+4="));
    QCOMPARE(rig.shown().displayText, QStringLiteral("8"));
}

QTEST_GUILESS_MAIN(TestDisplayKeyboard)
#include "tst_displaykeyboard.moc"
