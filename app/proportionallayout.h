#pragma once

#include <QList>
#include <QRect>
#include <QRectF>
#include <QSizeF>

// Keeps the main window's controls in proportion to its outer size. At the reference size of
// 7050 x 4635 twips every control has its design geometry; a window dragged below 3600 x 2200
// twips is brought back to that minimum first. Font sizes are not its business.
class ProportionalLayout
{
public:
    static constexpr double referenceWidth = 7050;
    static constexpr double referenceHeight = 4635;
    static constexpr double minimumWidth = 3600;
    static constexpr double minimumHeight = 2200;

    // The design geometry of each control in twips, relative to its container, in the order in
    // which the window enumerates its controls; whole twips, as recorded at load.
    explicit ProportionalLayout(QList<QRect> design) : m_design(std::move(design)) {}

    static QSizeF ClampToMinimum(const QSizeF &outer);

    // The geometry of each control, in the design order, for a window of this outer size
    // (already brought to the minimum).
    QList<QRectF> place(const QSizeF &outer) const;

private:
    QList<QRect> m_design;
};
