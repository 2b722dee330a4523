/*
 * Drives the page primitives against a recording fake surface and checks where and how they draw,
 * in page units: placed and fitted text, filled rectangles, framed tables and the printed rule
 * width. Each test builds a fresh RecordingSurface, sets whatever surface state the case needs,
 * and calls one primitive. It then reads back the recorded texts, rectangles or lines, together
 * with the state the surface is left in. The data rows fit a column pitch of 144 units starting at
 * x 10, and a row pitch of 242 starting at y 100 for text.
 */
#include "pageprimitives.h"
#include "printingfakes.h"

#include <QLineF>
#include <QTest>

namespace {

// Turns the recorded lines into QLineF so a whole drawing, in its order, can be compared with one
// QTEST against the expected list.
QList<QLineF> linesOf(const RecordingSurface &surface)
{
    QList<QLineF> result;
    for (const DrawnLine &l : surface.lines)
        result.append(QLineF(l.x1, l.y1, l.x2, l.y2));
    return result;
}

} // namespace

class TestPagePrimitives : public QObject
{
    Q_OBJECT

private slots:
    void placesText_data()
    {
        QTest::addColumn<QString>("primitive");
        QTest::addColumn<int>("lig");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        // Row 5 column 26 traces as x = 144 × 25 + 10 = 3610 and y = 100 + 4 × 242 = 1068.
        QTest::newRow("left at row 1 column 1") << "pprint" << 1 << 1 << 0 << "abc" << 10.0 << 100.0;
        QTest::newRow("left at row 5 column 26") << "pprint" << 5 << 26 << 0 << "+" << 3610.0 << 1068.0;
        // Right-aligned text ends at 144 × (c1 − 1) − 10, here 3158. Subtracting six characters at
        // 115 units (690) gives 2468, so the trailing blank takes width like any other character.
        QTest::newRow("right, trailing blank counts") << "pprintd" << 2 << 23 << 0 << "12h30 " << 2468.0 << 342.0;
        // Nothing clamps the start: column 2 ends at 134, and 134 − 690 = −556.
        QTest::newRow("right, too wide goes negative") << "pprintd" << 1 << 2 << 0 << "abcdef" << -556.0 << 100.0;
        // The centred rows fit x = 144 × (c1 − 1) + 82 + (144 × (c2 − c1) − width) / 2 rounded
        // down; here 1378 + (8784 − 575) / 2 = 1378 + 4104 = 5482.
        QTest::newRow("centred, rounded down") << "pprintc" << 3 << 10 << 71 << "Titre" << 5482.0 << 584.0;
        // The same rule with a negative half gap: 226 + (144 − 690) / 2 = −47.
        QTest::newRow("centred, wider than the span") << "pprintc" << 1 << 2 << 3 << "abcdef" << -47.0 << 100.0;
    }
    // Only pprintc reads c2; the rows for the other two primitives carry 0 there.
    void placesText()
    {
        QFETCH(QString, primitive);
        QFETCH(int, lig);
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(QString, text);
        RecordingSurface surface;
        if (primitive == "pprint")
            pprint(surface, lig, c1, text);
        else if (primitive == "pprintd")
            pprintd(surface, lig, c1, text);
        else
            pprintc(surface, lig, c1, c2, text);
        QCOMPARE(surface.texts.size(), 1);
        QCOMPARE(surface.texts[0].text, text);   // nothing is cut
        QTEST(surface.texts[0].x, "x");
        QTEST(surface.texts[0].y, "y");
    }

    void fitsText_data()
    {
        QTest::addColumn<bool>("dots");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("c2");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("sizeBefore");
        QTest::addColumn<QString>("written");
        QTest::addColumn<double>("writtenSize");
        // The span is 144 units a column; a character is 115 units at 10 points, 92 at 8.
        QTest::newRow("fits unchanged") << false << 1 << 11 << "Bonjour" << 10.0 << "Bonjour" << 10.0;
        // Seven characters fit the 1440-unit span of columns 1 to 11, and a size above 10 set by
        // the caller is kept as it is.
        QTest::newRow("fits at 12 points") << false << 1 << 11 << "Bonjour" << 12.0 << "Bonjour" << 12.0;
        // Seven characters take 805 units, over the 720 of columns 1 to 6; without the leading
        // blanks, four take 460, so no shrinking is needed.
        QTest::newRow("only the blanks were too many") << false << 1 << 6 << "   abcd" << 10.0 << "abcd" << 10.0;
        // Ten characters need 1150 units at 10 points and still 920 at 8, both over 720; cut to
        // seven they take 644, while eight would take 736.
        QTest::newRow("smaller then cut") << false << 1 << 6 << "abcdefghij" << 10.0 << "abcdefg" << 8.0;
        QTest::newRow("blanks dropped, smaller, cut") << false << 1 << 6 << "  abcdefghij" << 10.0 << "abcdefg" << 8.0;
        // A span from a column to itself is 0 units wide, so the size drops to 8 and everything is
        // cut, leaving an empty text.
        QTest::newRow("empty span") << false << 4 << 4 << "abc" << 10.0 << "" << 8.0;
        // A backward span writes an empty text without touching the size.
        QTest::newRow("backward span") << false << 5 << 4 << "abc" << 10.0 << "" << 10.0;
        // Dots pad up to the last whole character: six characters take 690 of the 720 units, while
        // seven would take 805.
        QTest::newRow("dots to the end") << true << 1 << 6 << "ab" << 10.0 << "ab...." << 10.0;
        // Twelve characters take 1380 units at 10 points, over the 1296 of columns 1 to 10, and
        // 1104 at 8.
        QTest::newRow("dot measured before shrinking") << true << 1 << 10 << "abcdefghijkl" << 10.0 << "abcdefghijkl." << 8.0;
        QTest::newRow("dots, backward span") << true << 5 << 4 << "abc" << 10.0 << "" << 10.0;
    }
    // Each row starts from sizeBefore and is checked for position, written size, restored size and
    // the width of what was written.
    void fitsText()
    {
        QFETCH(bool, dots);
        QFETCH(int, c1);
        QFETCH(int, c2);
        QFETCH(QString, text);
        QFETCH(double, sizeBefore);
        RecordingSurface surface;
        surface.setFontSize(sizeBefore);
        if (dots)
            pprintp(surface, 2, c1, c2, text);
        else
            pprintl(surface, 2, c1, c2, text);
        QTEST(text, "written");   // the caller's text holds the fitted text
        QCOMPARE(surface.texts.size(), 1);
        QTEST(surface.texts[0].text, "written");
        QTEST(surface.texts[0].size, "writtenSize");
        // Fitted text is left-aligned at the column's text origin, 144 × (c1 − 1) + 10, on row 2
        // (y 342).
        QCOMPARE(surface.texts[0].x, 144.0 * (c1 - 1) + 10);
        QCOMPARE(surface.texts[0].y, 342.0);
        // Whatever size the text was written at, the surface is back at 10 points afterwards, even
        // when it started at 12.
        QCOMPARE(surface.fontSize(), 10.0);
        // The surface is set to the written size so that textWidth measures the text as it was
        // drawn.
        surface.setFontSize(surface.texts[0].size);
        // A backward span gives a negative width; taking the max with 0 keeps the bound at 0,
        // which the empty text meets.
        QVERIFY(surface.textWidth(text) <= std::max(0, 144 * (c2 - c1)));
    }

    void fillsRectangle()
    {
        RecordingSurface surface;
        surface.setOutlineColour(0x123456);
        surface.setTransparentText(true);
        // Draws one rectangle whose outline and fill take the given colour, with opaque text, then
        // puts the caller's outline colour and text mode back.
        remplir(surface, 2, 3, 4, 5, 0xff0000);
        QCOMPARE(surface.rectangles.size(), 1);
        const DrawnRectangle &r = surface.rectangles[0];
        // Column 3 row 2 maps to 298 + 72 = 370 across and 342 + 120 = 462 down, and column 5 row
        // 4 to 658 and 946. These are the same offsets from the text origins that the table
        // corners use below.
        QCOMPARE(QLineF(r.x1, r.y1, r.x2, r.y2), QLineF(370, 462, 658, 946));
        QCOMPARE(r.outline, 0xff0000u);
        QCOMPARE(r.fill, DrawingSurface::FillStyle::Solid);
        QCOMPARE(r.fillColour, 0xff0000u);
        QCOMPARE(r.transparentText, false);
        QCOMPARE(surface.outlineColour(), 0x123456u);
        // The fill style is found Transparent afterwards, although this test never set it.
        QCOMPARE(surface.fillStyle(), DrawingSurface::FillStyle::Transparent);
        QCOMPARE(surface.transparentText(), true);
    }

    void fillsNothing_data()
    {
        QTest::addColumn<int>("l1");
        QTest::addColumn<int>("c1");
        QTest::addColumn<int>("l2");
        QTest::addColumn<int>("c2");
        QTest::addColumn<quint32>("colour");
        // A black rectangle, a zero-height one and a zero-width one each draw nothing.
        QTest::newRow("black") << 2 << 3 << 4 << 5 << 0u;
        QTest::newRow("equal rows") << 2 << 3 << 2 << 5 << 0xff0000u;
        QTest::newRow("equal columns") << 2 << 3 << 4 << 3 << 0xff0000u;
    }
    void fillsNothing()
    {
        QFETCH(int, l1);
        QFETCH(int, c1);
        QFETCH(int, l2);
        QFETCH(int, c2);
        QFETCH(quint32, colour);
        RecordingSurface surface;
        surface.setOutlineColour(0x123456);
        surface.setFillStyle(DrawingSurface::FillStyle::Solid);
        surface.setFillColour(0x00ff00);
        surface.setTransparentText(false);
        // Nothing is drawn, and none of the four settings made above is altered.
        remplir(surface, l1, c1, l2, c2, colour);
        QVERIFY(surface.rectangles.isEmpty());
        QCOMPARE(surface.outlineColour(), 0x123456u);
        QCOMPARE(surface.fillStyle(), DrawingSurface::FillStyle::Solid);
        QCOMPARE(surface.fillColour(), 0x00ff00u);
        QCOMPARE(surface.transparentText(), false);
    }

    void drawsTable_data()
    {
        QTest::addColumn<int>("l2");
        QTest::addColumn<bool>("bh");
        QTest::addColumn<bool>("bd");
        QTest::addColumn<bool>("bb");
        QTest::addColumn<bool>("bg");
        QTest::addColumn<QList<int>>("inner");   // v1…v5, h1…h3
        QTest::addColumn<QList<QLineF>>("lines");
        QTest::addColumn<int>("widthAfter");
        // Columns 9 and 20 are x 1234 and 2818; rows 3 and 10 are y 704 and 2398.
        const QLineF top(1234, 704, 2818, 704);
        const QLineF left(1234, 704, 1234, 2398);
        const QLineF right(2818, 704, 2818, 2398);
        const QLineF bottom(1234, 2398, 2818, 2398);
        const QList<int> none(8, 0);
        // Lines are compared in order: the top, then the sides and bottom, then the inner
        // verticals, then the inner horizontals.
        QTest::newRow("four borders") << 10 << true << true << true << true << none
                                      << QList<QLineF>{top, left, right, bottom} << 2;
        // The top rule is drawn even with all four flags false.
        QTest::newRow("top line whatever bh") << 10 << false << false << false << false << none
                                              << QList<QLineF>{top} << 2;
        // bg alone adds the left side after the top.
        QTest::newRow("left only") << 10 << true << false << false << true << none << QList<QLineF>{top, left} << 2;
        // v1 = 12 and v3 = 15 give x 1666 and 2098 (144 × 11 + 82 and 144 × 14 + 82); h1 = 5 gives
        // y 1188, row 5's text y of 1068 plus 120. Zero entries draw nothing.
        QTest::newRow("inner rules, zeros skipped")
            << 10 << true << true << true << true << QList<int>{12, 0, 15, 0, 0, 5, 0, 0}
            << QList<QLineF>{top, left, right, bottom, QLineF(1666, 704, 1666, 2398), QLineF(2098, 704, 2098, 2398),
                             QLineF(1234, 1188, 2818, 1188)}
            << 2;
        // When l2 equals l1 the table has no height, so only the top rule is drawn and the inner
        // positions are ignored.
        QTest::newRow("flat with bh: one rule") << 3 << true << true << true << true << QList<int>{12, 0, 0, 0, 0, 5, 0, 0}
                                                << QList<QLineF>{top} << 2;
        // With no height and bh false nothing is drawn, and the width set before the call stays at
        // 5; in every other row it ends at 2.
        QTest::newRow("flat without bh: nothing") << 3 << false << true << true << true << none << QList<QLineF>{} << 5;
    }
    void drawsTable()
    {
        QFETCH(int, l2);
        QFETCH(bool, bh);
        QFETCH(bool, bd);
        QFETCH(bool, bb);
        QFETCH(bool, bg);
        QFETCH(QList<int>, inner);
        RecordingSurface surface;
        // Width 5 is set beforehand so the test shows whether tabl changes it.
        surface.setLineWidth(5);
        // The arguments are the surface, l1 3, c1 9, l2, c2 20, the four border flags, then five
        // vertical and three horizontal inner positions, with 0 meaning none.
        tabl(surface, 3, 9, l2, 20, bh, bd, bb, bg, inner[0], inner[1], inner[2], inner[3], inner[4], inner[5],
             inner[6], inner[7]);
        QTEST(linesOf(surface), "lines");
        for (const DrawnLine &l : surface.lines)
            QCOMPARE(l.width, 2);
        QTEST(surface.lineWidth(), "widthAfter");
    }

    void ruleWidth_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<double>("width");
        // The rows fit max(pixels, dpi × 0.5 / 72): half a point in device pixels, but never less
        // than the width asked for.
        QTest::newRow("1200 dpi: half a point") << 2 << 1200 << 1200 * 0.5 / 72;
        QTest::newRow("300 dpi: half a point, just over 2 pixels") << 2 << 300 << 300 * 0.5 / 72;
        // At 96 dpi half a point is about 0.67 pixels, so the 2 pixels asked for win.
        QTest::newRow("screen: never thinner than asked") << 2 << 96 << 2.0;
        // Half a point at 1200 dpi is about 8.33 pixels, which is under the 12 asked for.
        QTest::newRow("wide rule kept") << 12 << 1200 << 12.0;
    }
    void ruleWidth()
    {
        QFETCH(int, pixels);
        QFETCH(int, dpi);
        QTEST(ruleWidthInDevicePixels(pixels, dpi), "width");
    }
};

QTEST_GUILESS_MAIN(TestPagePrimitives)
#include "tst_pageprimitives.moc"
