/*
 * Checks which key presses typed while a keypad key, the tape or one of the window's own buttons
 * has focus are passed on to the display, and which make the focused button act. Each data row
 * gives a key code, its modifiers as an int, the text the key event carries and the expected
 * answers. The test slots fetch each row and ask keyGoesToDisplay and keyPressesButton with each
 * FocusedControl kind in turn. Only plain values are passed, so no widget is built.
 */
#include "keypadkeys.h"

#include <QTest>

class TestKeypadKeys : public QObject
{
    Q_OBJECT

private slots:
    // The goes column is the answer with a keypad key focused, and fromTape the answer with the
    // tape focused. Space, Tab, the arrows and Ctrl or Alt combinations stay with the focused
    // widget or the window in both cases, so button activation, focus moves, shortcuts and
    // mnemonics keep working. Ctrl+P carries the control character that such a press produces.
    void keysThatGoToTheDisplay_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("goes");
        QTest::addColumn<bool>("fromTape");
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7" << true << true;
        QTest::newRow("keypad digit") << int(Qt::Key_7) << int(Qt::KeypadModifier) << "7" << true << true;
        QTest::newRow("comma") << int(Qt::Key_Comma) << 0 << "," << true << true;
        QTest::newRow("star") << int(Qt::Key_Asterisk) << int(Qt::ShiftModifier) << "*" << true << true;
        QTest::newRow("D") << int(Qt::Key_D) << int(Qt::ShiftModifier) << "D" << true << true;
        QTest::newRow("c") << int(Qt::Key_C) << 0 << "c" << true << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << true << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "\x1b" << true << true;
        QTest::newRow("Backspace") << int(Qt::Key_Backspace) << 0 << "\b" << true << true;
        QTest::newRow("Delete") << int(Qt::Key_Delete) << 0 << "" << true << false;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << true << false;
        QTest::newRow("Insert") << int(Qt::Key_Insert) << 0 << "" << true << false;
        QTest::newRow("Space presses the button") << int(Qt::Key_Space) << 0 << " " << false << false;
        QTest::newRow("Tab moves on") << int(Qt::Key_Tab) << 0 << "\t" << false << false;
        QTest::newRow("arrow moves on") << int(Qt::Key_Left) << 0 << "" << false << false;
        QTest::newRow("Ctrl+P is a shortcut") << int(Qt::Key_P) << int(Qt::ControlModifier) << "\x10" << false << false;
        QTest::newRow("Alt+letter is a mnemonic") << int(Qt::Key_A) << int(Qt::AltModifier) << "a" << false << false;
    }
    // Neither focus kind reports a button press for any of these rows, so the negative check is
    // made for every key rather than read from a column.
    void keysThatGoToTheDisplay()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QTEST(keyGoesToDisplay(key, Qt::KeyboardModifiers(modifiers), text, FocusedControl::KeypadKey), "goes");
        QVERIFY(!keyPressesButton(key, Qt::KeyboardModifiers(modifiers), FocusedControl::KeypadKey));
        // On the tape, Enter recalls the line, Delete deletes it and Insert does nothing.
        QTEST(keyGoesToDisplay(key, Qt::KeyboardModifiers(modifiers), text, FocusedControl::Tape), "fromTape");
        QVERIFY(!keyPressesButton(key, Qt::KeyboardModifiers(modifiers), FocusedControl::Tape));
    }

    // On a button of the window's own, Enter presses the button; the other keys go as on a key.
    void keysOnAButtonOfItsOwn_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("goes");
        QTest::addColumn<bool>("presses");
        QTest::newRow("Enter") << int(Qt::Key_Return) << 0 << "\r" << false << true;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "\r" << false << true;
        // Ctrl+Enter neither presses the button nor reaches the display, so Enter's handling
        // depends on the modifiers as well as the key.
        QTest::newRow("Ctrl+Enter") << int(Qt::Key_Return) << int(Qt::ControlModifier) << "\r" << false << false;
        QTest::newRow("digit") << int(Qt::Key_7) << 0 << "7" << true << false;
        QTest::newRow("Esc") << int(Qt::Key_Escape) << 0 << "\x1b" << true << false;
        QTest::newRow("Space is the button's own") << int(Qt::Key_Space) << 0 << " " << false << false;
    }
    void keysOnAButtonOfItsOwn()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        QTEST(keyGoesToDisplay(key, Qt::KeyboardModifiers(modifiers), text, FocusedControl::OwnCommand), "goes");
        QTEST(keyPressesButton(key, Qt::KeyboardModifiers(modifiers), FocusedControl::OwnCommand), "presses");
    }
};

// QTEST_GUILESS_MAIN runs the slots under a QCoreApplication, with no window system.
QTEST_GUILESS_MAIN(TestKeypadKeys)
#include "tst_keypadkeys.moc"
