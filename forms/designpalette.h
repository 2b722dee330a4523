#pragma once

#include <QColor>
#include <QPalette>

// The colours the designed windows are drawn in, whatever the desktop's theme: black text on white
// fields and light grey grounds, white text on a blue selection, grey disabled text. Every colour
// role of every group is set, so that none of a dark theme's colours (its light text, its dark
// fields) shows through a designed control. `window` is the window's ground; an invalid colour
// gives the light grey of the buttons.
QPalette designPalette(const QColor &window = {});
