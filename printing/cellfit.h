#pragma once

#include "drawingsurface.h"

#include <QString>

// A text made to fit a room of the page: the size to write it in and what is left of it.
struct FittedText
{
    QString text;
    double size;   // points

    bool operator==(const FittedText &other) const = default;
};

// The smallest size a cell's text is written in before it is cut.
inline constexpr double smallestCellSize = 6;

// Fits the text into `room` page units in the surface's current font. It keeps `size` when it fits;
// otherwise it takes the largest size, in steps of half a point down to 6 points, at which it fits;
// still too wide at 6 points, it is cut at the end and ends with "…". The surface's font size is
// left as it was.
FittedText fitIntoRoom(DrawingSurface &surface, const QString &text, double room, double size);
