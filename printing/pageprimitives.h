#pragma once

#include "drawingsurface.h"

#include <QString>
#include <QtGlobal>

// Places texts, rules and filled boxes on a surface by row and column instead of coordinates.
// Rows (lig, l1, l2) and columns (col, c1, c2) count from 1; a column is 144 units wide, a row 242
// units high. Text of row r has its top at 242 × (r − 1) + 100; text of column c starts at
// 144 × (c − 1) + 10. Rules run through x = 144 × (c − 1) + 82 and y = 242 × (r − 1) + 220, that is
// 120 units under the top of row r's text. The functions write in the surface's current font;
// only pprintl and pprintp change its size.

// Left-aligned at column col; nothing is cut.
void pprint(DrawingSurface &obj, int lig, int col, const QString &Texte);
// Right-aligned, ending 10 units before column col; blanks at either end count in the width.
void pprintd(DrawingSurface &obj, int lig, int col, const QString &Texte);
// Centred between the rules of columns c1 and c2.
void pprintc(DrawingSurface &obj, int lig, int c1, int c2, const QString &Texte);
// Left-aligned at c1 and fitted into 144 × (c2 − c1) units: leading blanks go first, then the size
// drops to 8 points, then characters are dropped from the end. Texte holds the fitted text
// afterwards, and the font size is 10 points whatever it was. With c2 < c1 nothing fits: the text
// becomes empty.
void pprintl(DrawingSurface &obj, int lig, int c1, int c2, QString &Texte);
// As pprintl, then dots are added while they fit in the span.
void pprintp(DrawingSurface &obj, int lig, int c1, int c2, QString &Texte);
// A solid rectangle in the colour xcolor (0xRRGGBB) between the rules of rows l1, l2 and columns
// c1, c2. Black (0) is no fill colour: nothing is drawn, nor with equal rows or equal columns, and
// the settings stay as they were. After a drawing the outline colour is back, the fill style is
// transparent and text is drawn on a transparent background.
void remplir(DrawingSurface &obj, int l1, int c1, int l2, int c2, quint32 xcolor);
// A frame between the rules of rows l1, l2 and columns c1, c2, with lines 2 pixels wide (the width
// stays so). A frame with height always has its top line; bd, bb, bg add the right, bottom and
// left lines; v1…v5 (columns) and h1…h3 (rows) greater than 0 add inner rules. With l1 = l2 it is a
// single rule, drawn only when bh is true.
void tabl(DrawingSurface &obj, int l1, int c1, int l2, int c2, bool bh, bool bd, bool bb, bool bg,
          int v1, int v2, int v3, int v4, int v5, int h1, int h2, int h3);

// The width a rule of `pixels` device pixels is drawn with on a device of `dotsPerInch`: never
// thinner than half a point, so that a 2-pixel rule stays visible on a 1200-dpi page, and never
// thinner than asked.
double ruleWidthInDevicePixels(int pixels, int dotsPerInch);
