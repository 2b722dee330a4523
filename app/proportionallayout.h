#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>

// Keeps the main window's controls in proportion to its client area, where they live: at the
// design client size of 6930 x 4230 twips every control has its design geometry, and at any other
// size they all stay inside the client area. A window dragged below the outer size of 3600 x 2200
// twips is brought back to that minimum first. Font sizes are not its business.
class ProportionalLayout
{
public:
    static constexpr double designClientWidth = 6930;
    static constexpr double designClientHeight = 4230;
    static constexpr double minimumWidth = 3600;
    static constexpr double minimumHeight = 2200;

    // The design geometry of each control in twips, relative to its container, in the order in
    // which the window enumerates its controls; whole twips, as recorded at load.
    explicit ProportionalLayout(QList<QRect> design) : m_design(std::move(design)) {}

    static QSizeF clampToMinimum(const QSizeF &outer);

    // The geometry of each control, in the design order, for a client area of this size (that of a
    // window already brought to the minimum).
    QList<QRectF> place(const QSizeF &client) const;

private:
    QList<QRect> m_design;
};
