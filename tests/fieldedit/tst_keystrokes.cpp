#include "keystrokes.h"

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
        const int none = Qt::NoModifier;
        const int keypad = Qt::KeypadModifier;
        const int shift = Qt::ShiftModifier;
        QTest::newRow("digit") << int(Qt::Key_7) << none << "7" << 55 << 55;
        QTest::newRow("keypad digit") << int(Qt::Key_7) << keypad << "7" << 103 << 55;
        QTest::newRow("letter h") << int(Qt::Key_H) << none << "h" << 72 << 104;
        QTest::newRow("letter H") << int(Qt::Key_H) << shift << "H" << 72 << 72;
        // Qt's own minus and period values collide with Insert and Delete: they must not leak through.
        QTest::newRow("minus") << int(Qt::Key_Minus) << none << "-" << 189 << 45;
        QTest::newRow("keypad minus") << int(Qt::Key_Minus) << keypad << "-" << 109 << 45;
        QTest::newRow("period") << int(Qt::Key_Period) << none << "." << 190 << 46;
        QTest::newRow("keypad period") << int(Qt::Key_Period) << keypad << "." << 110 << 46;
        QTest::newRow("keypad star") << int(Qt::Key_Asterisk) << keypad << "*" << 106 << 42;
        QTest::newRow("keypad plus") << int(Qt::Key_Plus) << keypad << "+" << 107 << 43;
        QTest::newRow("keypad slash") << int(Qt::Key_Slash) << keypad << "/" << 111 << 47;
        QTest::newRow("colon") << int(Qt::Key_Colon) << shift << ":" << 186 << 58;
        QTest::newRow("equals") << int(Qt::Key_Equal) << none << "=" << 187 << 61;
        QTest::newRow("insert") << int(Qt::Key_Insert) << none << "" << 45 << -1;
        QTest::newRow("delete has no character") << int(Qt::Key_Delete) << none << "\x7f" << 46 << -1;
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << none << "\b" << 8 << 8;
        QTest::newRow("return") << int(Qt::Key_Return) << none << "\r" << 13 << 13;
        QTest::newRow("keypad enter") << int(Qt::Key_Enter) << keypad << "\r" << 13 << 13;
        QTest::newRow("escape") << int(Qt::Key_Escape) << none << "\x1b" << 27 << 27;
        QTest::newRow("tab has no character") << int(Qt::Key_Tab) << none << "\t" << 9 << -1;
        QTest::newRow("arrows") << int(Qt::Key_Left) << keypad << "" << 37 << -1;
        QTest::newRow("home") << int(Qt::Key_Home) << none << "" << 36 << -1;
        QTest::newRow("page down") << int(Qt::Key_PageDown) << none << "" << 34 << -1;
        QTest::newRow("accented letter") << int(Qt::Key_Eacute) << none << "é" << 0 << 233;
        QTest::newRow("beyond Latin-1") << int(Qt::Key_unknown) << none << "€" << 0 << 0x20ac;
        QTest::newRow("control letter yields none") << int(Qt::Key_C) << int(Qt::ControlModifier) << "\x03" << 67 << -1;
    }
    void translate()
    {
        QFETCH(int, qtKey);
        QFETCH(int, modifiers);
        QFETCH(QString, text);
        const KeyStroke stroke = TranslateKey(qtKey, Qt::KeyboardModifiers(modifiers), text);
        QTEST(stroke.keyDown, "keyDown");
        QTEST(stroke.keyPress, "keyPress");
    }
};

QTEST_GUILESS_MAIN(TestKeyStrokes)
#include "tst_keystrokes.moc"
