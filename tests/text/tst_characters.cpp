/*
 * Checks two text helpers against one table of strings: characterCount counts code points, so a
 * surrogate pair counts once and a lone half also counts once, and withoutLoneSurrogates drops
 * each unpaired half while keeping whole pairs.
 */
#include "characters.h"

#include <QTest>

class TestCharacters : public QObject
{
    Q_OBJECT

private slots:
    void charactersAreCodePoints_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("characters");
        QTest::addColumn<QString>("withoutLoneHalves");
        // A code point outside the 16-bit range is stored as two UTF-16 halves, so left(1) is the
        // high half and right(1) the low half.
        const QString emoji = QString::fromUcs4(U"\U0001F600");
        QTest::newRow("plain") << "abc" << 3 << "abc";
        QTest::newRow("an emoji counts once") << "a" + emoji + "b" << 3 << "a" + emoji + "b";
        QTest::newRow("a high half alone") << "a" + emoji.left(1) + "b" << 3 << "ab";
        QTest::newRow("a low half alone") << emoji.right(1) + "b" << 2 << "b";
        // A low half before a high half forms no pair, so both count and both are dropped, leaving
        // an empty string.
        QTest::newRow("halves in the wrong order") << emoji.right(1) + emoji.left(1) << 2 << "";
        QTest::newRow("a high half at the end") << "ab" + emoji.left(1) << 3 << "ab";
    }
    void charactersAreCodePoints()
    {
        QFETCH(QString, text);
        QTEST(characterCount(text), "characters");
        QTEST(withoutLoneSurrogates(text), "withoutLoneHalves");
    }
};

QTEST_GUILESS_MAIN(TestCharacters)
#include "tst_characters.moc"
