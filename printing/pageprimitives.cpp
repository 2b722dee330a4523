/*
 * Turns row and column positions into page-unit coordinates and draws through a DrawingSurface
 * with them. Each text function sets the current position and then writes; pprintl and pprintp
 * first shorten the text with fitText and afterwards put the size back to 10 points. remplir and
 * tabl work between rule lines rather than text positions. remplir saves and restores the outline
 * colour around its fill, while tabl leaves the line width at 2.
 */
#include "pageprimitives.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int columnPitch = 144;
constexpr int rowPitch = 242;

// Column 23 gives 144 × 22 + 10 = 3178.
double textLeft(int col) { return columnPitch * (col - 1) + 10; }
// Column 23 gives 3158, so right-aligned text of a column ends 20 units left of where left-aligned
// text of that column starts.
double textRightEnd(int col) { return columnPitch * (col - 1) - 10; }
double textTop(int row) { return rowPitch * (row - 1) + 100; }
// Rules run 72 units right of a column's text start; column 10 gives 1378.
double ruleX(int col) { return columnPitch * (col - 1) + 82; }
double ruleY(int row) { return rowPitch * (row - 1) + 220; }

void writeAt(DrawingSurface &obj, double x, double y, const QString &text)
{
    obj.setCurrentPosition(x, y);
    obj.writeText(text);
}

// Fits the text into the span w: drops leading blanks, then falls back to 8 points, then drops
// characters from the end. An empty text has width 0, so any span of 0 or more ends the loop.
void fitText(DrawingSurface &obj, double w, QString &text)
{
    // A text that already fits keeps its leading blanks and the current size.
    if (obj.textWidth(text) <= w)
        return;
    qsizetype firstKept = 0;
    while (firstKept < text.size() && text.at(firstKept) == u' ')
        ++firstKept;
    text.remove(0, firstKept);
    // The size becomes 8 only when dropping blanks was not enough, even if the current size was
    // smaller than 8.
    if (obj.textWidth(text) > w)
        obj.setFontSize(8);
    // One character is dropped at a time, and the whole text is measured again at each step.
    while (!text.isEmpty() && obj.textWidth(text) > w)
        text.chop(1);
}

} // namespace

void pprint(DrawingSurface &obj, int lig, int col, const QString &Texte)
{
    writeAt(obj, textLeft(col), textTop(lig), Texte);
}

void pprintd(DrawingSurface &obj, int lig, int col, const QString &Texte)
{
    // The width is measured in the current font: a text 500 units wide at column 23 starts at 3158
    // − 500 = 2658.
    writeAt(obj, textRightEnd(col) - obj.textWidth(Texte), textTop(lig), Texte);
}

void pprintc(DrawingSurface &obj, int lig, int c1, int c2, const QString &Texte)
{
    const double x1 = ruleX(c1);
    const double x2 = ruleX(c2);
    // With c1 = 10 and c2 = 71 the midpoint is 5770, so a text 1000 units wide starts at 5270;
    // floor moves a fractional start to the left.
    writeAt(obj, std::floor(x1 + (x2 - x1) / 2 - obj.textWidth(Texte) / 2), textTop(lig), Texte);
}

void pprintl(DrawingSurface &obj, int lig, int c1, int c2, QString &Texte)
{
    // The span comes from the column difference alone: columns 10 to 20 give 1440 units.
    const double w = columnPitch * (c2 - c1);
    if (w < 0)
        Texte.clear();   // a negative span holds nothing, not even an empty text
    else
        fitText(obj, w, Texte);
    writeAt(obj, textLeft(c1), textTop(lig), Texte);
    // This runs after every fit, so the size is 10 even when fitText had lowered it to 8.
    obj.setFontSize(10);
}

void pprintp(DrawingSurface &obj, int lig, int c1, int c2, QString &Texte)
{
    const double w = columnPitch * (c2 - c1);
    if (w < 0) {
        Texte.clear();
    } else {
        // The dot is measured once, in the size current at the call.
        const double d = obj.textWidth(QStringLiteral("."));
        fitText(obj, w, Texte);
        // The d > 0 test stops the loop when a dot has no width; after each added dot the text is
        // measured again.
        while (d > 0 && obj.textWidth(Texte) + d <= w)
            Texte.append(u'.');
    }
    writeAt(obj, textLeft(c1), textTop(lig), Texte);
    obj.setFontSize(10);
}

void remplir(DrawingSurface &obj, int l1, int c1, int l2, int c2, quint32 xcolor)
{
    if (c1 == c2 || l1 == l2 || xcolor == 0)
        return;
    // The outline colour is saved because the rectangle's outline is drawn in the fill colour.
    const quint32 outline = obj.outlineColour();
    obj.setTransparentText(false);
    obj.setOutlineColour(xcolor);
    obj.setFillColour(xcolor);
    obj.setFillStyle(DrawingSurface::FillStyle::Solid);
    obj.drawRectangle(ruleX(c1), ruleY(l1), ruleX(c2), ruleY(l2));
    obj.setFillStyle(DrawingSurface::FillStyle::Transparent);
    obj.setOutlineColour(outline);
    obj.setTransparentText(true);
}

void tabl(DrawingSurface &obj, int l1, int c1, int l2, int c2, bool bh, bool bd, bool bb, bool bg,
          int v1, int v2, int v3, int v4, int v5, int h1, int h2, int h3)
{
    // bh matters only for a single rule; a frame with height draws its top line whatever bh is.
    if (l1 == l2 && !bh)
        return;
    const double xL = ruleX(c1);
    const double yT = ruleY(l1);
    const double xR = ruleX(c2);
    const double yB = ruleY(l2);
    obj.setLineWidth(2);
    obj.drawLine(xL, yT, xR, yT);
    if (l1 == l2)
        return;
    if (bg)
        obj.drawLine(xL, yT, xL, yB);
    if (bd)
        obj.drawLine(xR, yT, xR, yB);
    if (bb)
        obj.drawLine(xL, yB, xR, yB);
    // Values of 0 or less are unused slots; inner rules span the whole frame whether or not its
    // sides are drawn.
    for (int v : {v1, v2, v3, v4, v5}) {
        if (v > 0)
            obj.drawLine(ruleX(v), yT, ruleX(v), yB);
    }
    for (int h : {h1, h2, h3}) {
        if (h > 0)
            obj.drawLine(xL, ruleY(h), xR, ruleY(h));
    }
}

double ruleWidthInDevicePixels(int pixels, int dotsPerInch)
{
    constexpr double thinnestPoints = 0.5;
    constexpr double pointsPerInch = 72;
    // At 1200 dpi the floor is 0.5 × 1200 / 72 ≈ 8.33, so a 2-pixel rule is drawn 8.33 wide; at 96
    // dpi the floor is about 0.67 and the 2 pixels stay.
    return std::max(double(pixels), thinnestPoints * dotsPerInch / pointsPerInch);
}
