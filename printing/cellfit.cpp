#include "cellfit.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double sizeStep = 0.5;
const QString ellipsis = QStringLiteral("…");

double widthAt(DrawingSurface &surface, const QString &text, double size)
{
    surface.setFontSize(size);
    return surface.textWidth(text);
}

// Widths grow about in proportion to the size: start from the proportional guess and step down
// from there, since hinting may make the guess a little too wide.
double largestSizeThatFits(DrawingSurface &surface, const QString &text, double room, double size, double width)
{
    const double guess = std::floor(size * room / width / sizeStep) * sizeStep;
    const double lowest = std::min(size, smallestCellSize);
    double candidate = std::max(lowest, std::min(guess, size - sizeStep));
    while (candidate > lowest && widthAt(surface, text, candidate) > room)
        candidate -= sizeStep;
    return std::max(candidate, lowest);
}

// The longest start of the text that fits with "…" after it; widths grow with the length kept.
QString cutWithEllipsis(DrawingSurface &surface, const QString &text, double room)
{
    qsizetype fits = 0;
    qsizetype tooLong = text.size();
    while (tooLong - fits > 1) {
        const qsizetype middle = (fits + tooLong) / 2;
        if (surface.textWidth(text.left(middle) + ellipsis) <= room)
            fits = middle;
        else
            tooLong = middle;
    }
    const QString kept = text.left(fits) + ellipsis;
    return surface.textWidth(kept) <= room ? kept : QString();
}

} // namespace

FittedText fitIntoRoom(DrawingSurface &surface, const QString &text, double room, double size)
{
    const double sizeBefore = surface.fontSize();
    FittedText fitted{text, size};
    const double width = widthAt(surface, text, size);
    if (width > room && !text.isEmpty()) {
        fitted.size = largestSizeThatFits(surface, text, std::max(room, 0.0), size, width);
        if (widthAt(surface, text, fitted.size) > room)
            fitted.text = cutWithEllipsis(surface, text, room);
    }
    surface.setFontSize(sizeBefore);
    return fitted;
}
