/*
 * Checks EditBuffer's caret and selection rules. Setting new text puts the caret back at the
 * start. Positions are clamped to the text, and negative positions are refused. Moving the caret
 * empties the selection. replaceSelection swaps the selected span and leaves the caret just after
 * the inserted text. Each data row runs on a fresh buffer built from that row's text.
 */
#include "editbuffer.h"

#include <QTest>

class TestEditBuffer : public QObject
{
    Q_OBJECT

private slots:
    void settingTextPutsCaretAtStart()
    {
        EditBuffer buffer(QStringLiteral("abc"));
        buffer.setSelStart(2);
        buffer.setSelLength(1);
        buffer.setText(QStringLiteral("7h30"));
        QCOMPARE(buffer.selStart(), 0);
        QCOMPARE(buffer.selLength(), 0);
    }

    void positionsAreClampedAndNegativesRefused_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("expectedStart");
        QTest::addColumn<int>("expectedLength");
        // The buffer holds "7h30" with the caret at 1 and one character selected before each row.
        QTest::newRow("inside") << 2 << 2 << 2 << 2;
        // Start 9 is clamped to the length 4, which leaves no room after it, so length 1 becomes
        // 0.
        QTest::newRow("caret past the end") << 9 << 1 << 4 << 0;
        // From start 3 only one character of "7h30" remains, so length 5 is cut to 1.
        QTest::newRow("length past the end") << 3 << 5 << 3 << 1;
        // The refused start leaves the caret at 1, and the length 1 set afterwards applies from
        // there.
        QTest::newRow("negative caret refused") << -1 << 1 << 1 << 1;
        // setSelStart(2) has already emptied the selection, so the refused -1 leaves length 0, not
        // the earlier 1.
        QTest::newRow("negative length refused") << 2 << -1 << 2 << 0;
    }
    void positionsAreClampedAndNegativesRefused()
    {
        QFETCH(int, start);
        QFETCH(int, length);
        EditBuffer buffer(QStringLiteral("7h30"));
        // A non-empty selection made beforehand shows whether a refused value keeps the old one.
        buffer.setSelStart(1);
        buffer.setSelLength(1);
        buffer.setSelStart(start);
        buffer.setSelLength(length);
        QTEST(buffer.selStart(), "expectedStart");
        QTEST(buffer.selLength(), "expectedLength");
    }

    void settingCaretEmptiesSelection()
    {
        EditBuffer buffer(QStringLiteral("1234"));
        buffer.setSelLength(3);
        buffer.setSelStart(1);
        QCOMPARE(buffer.selLength(), 0);
    }

    void replaceSelection_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        QTest::addColumn<QString>("replacement");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("caret");
        // Replacing the "5" at 3 with "9" puts the caret at 3 + 1 = 4, after the new character.
        QTest::newRow("overtype one") << "7h35" << 3 << 1 << "9" << "7h39" << 4;
        QTest::newRow("insert at caret") << "12" << 1 << 0 << "9" << "192" << 2;
        QTest::newRow("delete selection") << "1284" << 1 << 2 << "" << "14" << 1;
        QTest::newRow("append to empty") << "" << 0 << 0 << "5" << "5" << 1;
    }
    void replaceSelection()
    {
        QFETCH(QString, text);
        QFETCH(int, start);
        QFETCH(int, length);
        QFETCH(QString, replacement);
        EditBuffer buffer(text);
        buffer.setSelStart(start);
        buffer.setSelLength(length);
        const QString selected = buffer.selectedText();
        // selectedText is expected to be exactly the span that start and length mark out.
        QCOMPARE(selected, text.mid(start, length));
        buffer.replaceSelection(replacement);
        QTEST(buffer.text(), "expected");
        QTEST(buffer.selStart(), "caret");
        QCOMPARE(buffer.selLength(), 0);
    }
};

QTEST_GUILESS_MAIN(TestEditBuffer)
#include "tst_editbuffer.moc"
