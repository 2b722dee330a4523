/*
 * Checks translateKey, which maps a Qt key code, its modifiers and the event's text to a KeyStroke
 * holding a keyDown virtual-key code and a keyPress character code. Each row fixes both halves, so
 * a change to either mapping shows up as one failing row named after the key.
 */
#include "keystrokes.h"
#include "virtualkey.h"

#include <QTest>

class TestKeyStrokes : public QObject
{
    Q_OBJECT

private slots:
    void translate_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("keyDown");
        QTest::addColumn<int>("keyPress");
        // Modifiers are kept as plain ints in the table and turned back into Qt::KeyboardModifiers
        // at the call.
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const int shift = Qt::ShiftModifier;
        const int noCharacter = CharacterCode::NoCharacter;
        // The keypad modifier alone switches a key from its main-keyboard virtual code to the
        // numpad one, while keyPress stays the same character.
        QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << VirtualKey::digit(7) << int('7');
        QTest::newRow("keypad digit") << int(Qt::Key_7) << keypad << "7" << VirtualKey::numpad(7) << int('7');
        // keyDown names the physical letter key, the same for h and H, while keyPress follows the
        // case of the event text.
        QTest::newRow("letter h") << int(Qt::Key_H) << none << "h" << VirtualKey::letter('H') << int('h');
        QTest::newRow("letter H") << int(Qt::Key_H) << shift << "H" << VirtualKey::letter('H') << int('H');
        // Qt's own minus and period values collide with Insert and Delete: they must not leak through.
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << int(VirtualKey::Minus) << int('-');
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << "-" << int(VirtualKey::Subtract) << int('-');
        QTest::newRow("period") << int(Qt::Key_Period) << none << "." << int(VirtualKey::Period) << int('.');
        QTest::newRow("keypad period") << int(Qt::Key_Period) << keypad << "." << int(VirtualKey::Decimal) << int('.');
        QTest::newRow("keypad star") << int(Qt::Key_Asterisk) << keypad << "*" << int(VirtualKey::Multiply) << int('*');
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << "+" << int(VirtualKey::Add) << int('+');
        QTest::newRow("keypad slash") << int(Qt::Key_Slash) << keypad << "/" << int(VirtualKey::Divide) << int('/');
        // A colon typed with Shift reports the virtual key it shares, Semicolon.
        QTest::newRow("colon") << int(Qt::Key_Colon) << shift << ":" << int(VirtualKey::Semicolon) << int(':');
        QTest::newRow("equals") << int(Qt::Key_Equal) << none << "=" << int(VirtualKey::Equals) << int('=');
        // Insert, Delete, Tab, the arrows, Home and PageDown give NoCharacter, even where Qt
        // supplies text for them. Only Backspace, Enter and Escape become character codes.
        QTest::newRow("insert") << int(Qt::Key_Insert) << none << "" << int(VirtualKey::Insert) << noCharacter;
        QTest::newRow("delete has no character")
            << int(Qt::Key_Delete) << none << "\x7f" << int(VirtualKey::Delete) << noCharacter;
        QTest::newRow("backspace")
            << int(Qt::Key_Backspace) << none << "\b" << int(VirtualKey::Backspace) << int(CharacterCode::Backspace);
        QTest::newRow("return")
            << int(Qt::Key_Return) << none << "\r" << int(VirtualKey::Enter) << int(CharacterCode::Enter);
        // Return and the keypad Enter both report the same Enter virtual key.
        QTest::newRow("keypad enter")
            << int(Qt::Key_Enter) << keypad << "\r" << int(VirtualKey::Enter) << int(CharacterCode::Enter);
        QTest::newRow("escape")
            << int(Qt::Key_Escape) << none << "\x1b" << int(VirtualKey::Escape) << int(CharacterCode::Escape);
        QTest::newRow("tab has no character")
            << int(Qt::Key_Tab) << none << "\t" << int(VirtualKey::Tab) << noCharacter;
        QTest::newRow("arrows") << int(Qt::Key_Left) << keypad << "" << int(VirtualKey::Left) << noCharacter;
        QTest::newRow("home") << int(Qt::Key_Home) << none << "" << int(VirtualKey::Home) << noCharacter;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << none << "" << int(VirtualKey::PageDown) << noCharacter;
        // Keys with no virtual code of their own report VirtualKey::None and take keyPress from
        // the text: é gives 233 and € gives 0x20ac.
        QTest::newRow("accented letter") << int(Qt::Key_Eacute) << none << "é" << int(VirtualKey::None) << 233;
        QTest::newRow("beyond Latin-1") << int(Qt::Key_unknown) << none << "€" << int(VirtualKey::None) << 0x20ac;
        // With Control held the text is a control code, so keyPress is NoCharacter while keyDown
        // still names the letter.
        QTest::newRow("control letter yields none")
            << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03" << VirtualKey::letter('C') << noCharacter;
    }
    void translate()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        const KeyStroke stroke = translateKey(qtKey, Qt::KeyboardModifiers(modifiers), text);
        QTEST(stroke.keyDown, "keyDown");
        QTEST(stroke.keyPress, "keyPress");
    }
};

QTEST_GUILESS_MAIN(TestKeyStrokes)
#include "tst_keystrokes.moc"
