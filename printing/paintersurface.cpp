#include "paintersurface.h"

#include <QPrinter>

namespace {

constexpr double pageWidth = 12000;
constexpr double pageHeight = 16272;

QColor Colour(quint32 rgb)
{
    return QColor::fromRgb(QRgb(0xff000000u | rgb));
}

} // namespace

PainterSurface::PainterSurface(QPrinter &printer) : m_printer(printer)
{
    UpdateScale();
}

PainterSurface::~PainterSurface()
{
    endDocument();
}

bool PainterSurface::applyPageSetUp()
{
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setDuplex(QPrinter::DuplexNone);
    m_printer.setColorMode(QPrinter::GrayScale);
    m_printer.setFullPage(false);   // the origin is the printable area's top-left corner
    UpdateScale();
    if (!m_painter.isActive() && !m_painter.begin(&m_printer))
        return false;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBackground(Qt::white);
    m_font.reset();   // metrics now come from the device in use
    return true;
}

void PainterSurface::newPage()
{
    if (m_painter.isActive())
        m_printer.newPage();
}

bool PainterSurface::endDocument()
{
    return !m_painter.isActive() || m_painter.end();
}

void PainterSurface::writeText(const QString &text)
{
    if (!m_painter.isActive())
        return;
    const FontInUse &font = CurrentFont();
    m_painter.setFont(font.font);
    m_painter.setPen(Colour(outlineColour()));
    m_painter.setBackgroundMode(transparentText() ? Qt::TransparentMode : Qt::OpaqueMode);
    const QPointF topLeft = ToDevice(currentX(), currentY());
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + font.metrics.ascent()), text);
}

double PainterSurface::textWidth(const QString &text) const
{
    return CurrentFont().metrics.horizontalAdvance(text) / m_scaleX;
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2)
{
    if (!m_painter.isActive())
        return;
    m_painter.setPen(QPen(Colour(outlineColour()), lineWidth(), Qt::SolidLine, Qt::SquareCap));
    m_painter.drawLine(ToDevice(x1, y1), ToDevice(x2, y2));
}

void PainterSurface::drawRectangle(double x1, double y1, double x2, double y2)
{
    if (!m_painter.isActive())
        return;
    m_painter.setPen(QPen(Colour(outlineColour()), lineWidth(), Qt::SolidLine, Qt::SquareCap));
    if (fillStyle() == FillStyle::Solid)
        m_painter.setBrush(Colour(fillColour()));
    else
        m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(ToDevice(x1, y1), ToDevice(x2, y2)).normalized());
    m_painter.setBrush(Qt::NoBrush);
}

const PainterSurface::FontInUse &PainterSurface::CurrentFont() const
{
    if (!m_font || m_font->name != fontName() || m_font->size != fontSize() || m_font->bold != bold()) {
        QFont font(fontName());
        font.setPointSizeF(fontSize());
        font.setBold(bold());
        m_font.emplace(FontInUse{fontName(), fontSize(), bold(), font, QFontMetricsF(font, &m_printer)});
    }
    return *m_font;
}

QPointF PainterSurface::ToDevice(double x, double y) const
{
    return QPointF(x * m_scaleX, y * m_scaleY);
}

void PainterSurface::UpdateScale()
{
    m_scaleX = m_printer.width() / pageWidth;
    m_scaleY = m_printer.height() / pageHeight;
}
