#pragma once

#include <QString>
#include <QtGlobal>

// A page as the drawing primitives see it: positions in the page's own units (x across, y down),
// a current position where the next text goes, the current font size and the line and fill
// settings. The settings are plain values kept here; a concrete surface reads them when it draws.
// It knows nothing of rows and columns (see pageprimitives.h).
class DrawingSurface
{
public:
    enum class FillStyle { Solid, Transparent };

    virtual ~DrawingSurface() = default;

    // Writes the text in the current font with its top-left corner at the current position.
    virtual void writeText(const QString &text) = 0;
    // Width of the text in the current font, in page units; blanks count.
    virtual double textWidth(const QString &text) const = 0;
    // A straight line in the outline colour, lineWidth() device pixels wide.
    virtual void drawLine(double x1, double y1, double x2, double y2) = 0;
    // A rectangle between two corners: outline in the outline colour, interior as fillStyle() says.
    virtual void drawRectangle(double x1, double y1, double x2, double y2) = 0;

    void setCurrentPosition(double x, double y) { m_x = x; m_y = y; }
    double currentX() const { return m_x; }
    double currentY() const { return m_y; }

    double fontSize() const { return m_fontSize; }   // points
    void setFontSize(double points) { m_fontSize = points; }

    int lineWidth() const { return m_lineWidth; }    // device pixels
    void setLineWidth(int pixels) { m_lineWidth = pixels; }

    quint32 outlineColour() const { return m_outlineColour; }   // 0xRRGGBB
    void setOutlineColour(quint32 rgb) { m_outlineColour = rgb; }

    FillStyle fillStyle() const { return m_fillStyle; }
    void setFillStyle(FillStyle style) { m_fillStyle = style; }

    quint32 fillColour() const { return m_fillColour; }
    void setFillColour(quint32 rgb) { m_fillColour = rgb; }

    // True when text leaves what lies under it visible.
    bool transparentText() const { return m_transparentText; }
    void setTransparentText(bool transparent) { m_transparentText = transparent; }

private:
    double m_x = 0;
    double m_y = 0;
    double m_fontSize = 10;
    int m_lineWidth = 1;
    quint32 m_outlineColour = 0;
    FillStyle m_fillStyle = FillStyle::Transparent;
    quint32 m_fillColour = 0;
    bool m_transparentText = true;
};
