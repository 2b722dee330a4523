/*
 * Checks ProportionalLayout on set numbers. With the 6930 by 4230 client, place() returns the
 * design rectangles unchanged. Any other client scales each rectangle, with each axis scaled on
 * its own. clampToMinimum() raises any axis under 3600 by 2200 to that value and keeps larger
 * ones.
 */
#include "proportionallayout.h"

#include <QTest>

class TestProportionalLayout : public QObject
{
    Q_OBJECT

private slots:
    void controlsFollowTheWindowSize_data()
    {
        QTest::addColumn<QSizeF>("client");
        QTest::addColumn<QRectF>("expected");
        // The design control is 3180,780 3735 x 2655 (the tape's frame).
        QTest::newRow("design size") << QSizeF(6930, 4230) << QRectF(3180, 780, 3735, 2655);
        QTest::newRow("twice as large") << QSizeF(13860, 8460) << QRectF(6360, 1560, 7470, 5310);
        // Only the width grows here, by 10395 / 6930 = 1.5. So x goes from 3180 to 4770 and the
        // width from 3735 to 5602.5, while y and the height keep their design values.
        QTest::newRow("wider only") << QSizeF(10395, 4230) << QRectF(4770, 780, 5602.5, 2655);
    }
    void controlsFollowTheWindowSize()
    {
        QFETCH(QSizeF, client);
        // Two design rectangles go in, and placed must keep one entry for each. Only the second,
        // the tape's frame, is compared.
        const ProportionalLayout layout({QRect(0, 0, 3135, 795), QRect(3180, 780, 3735, 2655)});
        const QList<QRectF> placed = layout.place(client);
        QCOMPARE(placed.size(), 2);
        QTEST(placed[1], "expected");
    }

    void smallWindowsComeBackToTheMinimum_data()
    {
        QTest::addColumn<QSizeF>("outer");
        QTest::addColumn<QSizeF>("expected");
        QTest::newRow("too narrow") << QSizeF(1000, 4635) << QSizeF(3600, 4635);
        QTest::newRow("too low") << QSizeF(7050, 2199) << QSizeF(7050, 2200);
        QTest::newRow("both") << QSizeF(15, 15) << QSizeF(3600, 2200);
        QTest::newRow("at the minimum") << QSizeF(3600, 2200) << QSizeF(3600, 2200);
    }
    void smallWindowsComeBackToTheMinimum()
    {
        QFETCH(QSizeF, outer);
        QTEST(ProportionalLayout::clampToMinimum(outer), "expected");
    }
};

QTEST_GUILESS_MAIN(TestProportionalLayout)
#include "tst_proportionallayout.moc"
