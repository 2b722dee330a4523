#pragma once

#include <QRect>
#include <QRectF>

#include <cmath>

// Converts twips (1/1440 inch) to and from pixels at a logical DPI: 15 twips a pixel at 96 DPI.
class TwipScale
{
public:
    explicit TwipScale(double logicalDpi) : m_dpi(logicalDpi > 0 ? logicalDpi : 96) {}

    double toTwips(double pixels) const { return pixels * 1440.0 / m_dpi; }
    int toPixels(double twips) const { return int(std::lround(twips * m_dpi / 1440.0)); }
    // Each of left, top, width and height is rounded on its own, as a control's properties are.
    QRect toPixels(const QRectF &twips) const
    {
        return QRect(toPixels(twips.left()), toPixels(twips.top()), toPixels(twips.width()),
                     toPixels(twips.height()));
    }

private:
    double m_dpi;
};
