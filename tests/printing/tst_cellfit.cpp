// Fitting a cell's text into its room: the size it keeps, the smaller size it takes, or the cut.
#include "cellfit.h"

#include <QTest>

namespace {

// Widths as a real font's: about in proportion to the size, plus what hinting adds whatever the
// size (here 11.5 units a character a point, and 200 units a text), so that the size in
// proportion to the room is often a little too large.
struct HintedSurface : DrawingSurface
{
    void writeText(const QString &) override {}
    double textWidth(const QString &text) const override
    {
        return text.isEmpty() ? 0 : text.size() * 11.5 * fontSize() + 200;
    }
    void drawLine(double, double, double, double) override {}
    void drawRectangle(double, double, double, double) override {}
};

} // namespace

class TestCellFit : public QObject
{
    Q_OBJECT

private slots:
    void fit_data();
    void fit();
};

void TestCellFit::fit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("room");
    QTest::addColumn<QString>("fitted");
    QTest::addColumn<double>("size");
    const QString ten = QStringLiteral("1234567890");
    // 1350 units at 10 points; in proportion 7 points, 1005 units: one step more, 947.5.
    QTest::newRow("smaller than the proportional guess") << ten << 1000.0 << ten << 6.5;
    QTest::newRow("fits at its size") << ten << 1400.0 << ten << 10.0;
    QTest::newRow("fits at the proportional guess") << ten << 1005.0 << ten << 7.0;
    // At 6 points the ten characters take 890 units; seven and "…" take 752.
    QTest::newRow("cut at 6 points") << ten << 800.0 << QStringLiteral("1234567…") << 6.0;
}

void TestCellFit::fit()
{
    QFETCH(QString, text);
    QFETCH(double, room);
    HintedSurface surface;
    surface.setFontSize(12);
    const FittedText fitted = fitIntoRoom(surface, text, room, 10);
    QTEST(fitted.text, "fitted");
    QTEST(fitted.size, "size");
    QCOMPARE(surface.fontSize(), 12.0);
    surface.setFontSize(fitted.size);
    QVERIFY(surface.textWidth(fitted.text) <= room);
}

QTEST_GUILESS_MAIN(TestCellFit)
#include "tst_cellfit.moc"
