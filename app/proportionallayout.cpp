/*
 * Scales design rectangles to a client size and keeps an outer frame at or above the minimum.
 */
#include "proportionallayout.h"

#include <algorithm>

QSizeF ProportionalLayout::clampToMinimum(const QSizeF &outer)
{
    return QSizeF(std::max(outer.width(), minimumWidth), std::max(outer.height(), minimumHeight));
}

QList<QRectF> ProportionalLayout::place(const QSizeF &client) const
{
    // Both factors are 1 at the design size. A client of 3465 x 2115 halves them, so Com7's (120,
    // 180, 615, 315) becomes (60, 90, 307.5, 157.5).
    const double kx = client.width() / designClientWidth;
    const double ky = client.height() / designClientHeight;
    QList<QRectF> placed;
    placed.reserve(m_design.size());
    for (const QRect &control : m_design)
        placed.append(QRectF(control.left() * kx, control.top() * ky, control.width() * kx, control.height() * ky));
    return placed;
}
