/*
 * Implements the print surface with a QPainter on a QPrinter. Page units are multiplied by
 * per-axis scales taken from the printable width and height. Text uses a font that is rebuilt only
 * when its name, size or boldness changes, and it is measured against the printer. Until
 * applyPageSetUp has made the painter active, every draw call does nothing. For a PDF file, output
 * goes to a ReplacingFile's temporary path, and endDocument, also run by the destructor, commits
 * that file or discards it.
 */
#include "paintersurface.h"

#include "pageprimitives.h"

#include <QFontDatabase>
#include <QPrinter>

namespace {

constexpr double pageWidth = 12000;
constexpr double pageHeight = 16272;
const QByteArray pdfEnding = QByteArrayLiteral("%%EOF");

QColor colour(quint32 rgb)
{
    // The alpha is forced to full, so 0x808080 becomes an opaque grey and no 0xRRGGBB value gives
    // transparency.
    return QColor::fromRgb(QRgb(0xff000000u | rgb));
}

// Where Arial itself is missing, Liberation Sans has its widths glyph for glyph: without it the
// desktop's own stand-in (DejaVu Sans, Nimbus Sans) would change the report's widths machine by machine.
void useArialMetrics()
{
    // The static lambda runs once per process, and it adds the substitution only when Arial is not
    // installed.
    static const bool mapped = [] {
        const QString arial = QStringLiteral("Arial");
        if (!QFontDatabase::families().contains(arial))
            QFont::insertSubstitution(arial, QStringLiteral("Liberation Sans"));
        return true;
    }();
    Q_UNUSED(mapped);
}

} // namespace

PainterSurface::PainterSurface(QPrinter &printer) : m_printer(printer)
{
    useArialMetrics();
    // Scales exist from the start, so textWidth works before any page set-up.
    updateScale();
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
    // The printable area depends on the orientation and full-page settings just made, so the
    // scales are computed again.
    updateScale();
    // A document already in progress is kept, not restarted.
    if (!m_painter.isActive() && !beginDocument())
        return false;
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_painter.setBackground(Qt::white);
    // Cached metrics belong to the earlier device state; resetting them forces a rebuild at the
    // next text.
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
    // With no document started, ending reports success, so ending twice in a row is harmless.
    if (!m_painter.isActive())
        return true;
    // A document counts as written only when the painter ends cleanly and the printer is not in
    // its error state.
    const bool written = m_painter.end() && m_printer.printerState() != QPrinter::Error;
    return finishPdfFile(written);
}

bool PainterSurface::beginDocument()
{
    m_printer.setDocName(documentTitle());
    m_printer.setCreator(QStringLiteral("Dezozodevo Vexaro " VEXARO_VERSION));
    // Only PDF output with a file name goes through a temporary file; printers and unnamed PDF
    // output are written directly.
    const bool toPdfFile = m_printer.outputFormat() == QPrinter::PdfFormat && !m_printer.outputFileName().isEmpty();
    if (toPdfFile) {
        m_pdfFile.emplace(m_printer.outputFileName());
        if (!m_pdfFile->create()) {
            m_pdfFile.reset();
            return false;
        }
        // The printer now writes to the temporary path; finishPdfFile puts the target name back.
        m_printer.setOutputFileName(m_pdfFile->temporaryPath());
    }
    if (m_painter.begin(&m_printer))
        return true;
    // When the painter cannot begin, the temporary file is discarded and the target name restored.
    finishPdfFile(false);
    return false;
}

bool PainterSurface::finishPdfFile(bool written)
{
    if (!m_pdfFile)
        return written;
    m_printer.setOutputFileName(m_pdfFile->target());
    // A document that was not written is discarded and gives false whatever the commit would have
    // said.
    const bool committed = written ? m_pdfFile->commit(pdfEnding) : (m_pdfFile->discard(), false);
    m_pdfFile.reset();
    return committed;
}

void PainterSurface::writeText(const QString &text)
{
    if (!m_painter.isActive())
        return;
    const FontInUse &font = currentFont();
    m_painter.setFont(font.font);
    m_painter.setPen(colour(outlineColour()));
    m_painter.setBackgroundMode(transparentText() ? Qt::TransparentMode : Qt::OpaqueMode);
    const QPointF topLeft = toDevice(currentX(), currentY());
    // The ascent moves the baseline down, so y is the top of the text.
    m_painter.drawText(QPointF(topLeft.x(), topLeft.y() + font.metrics.ascent()), text);
}

double PainterSurface::textWidth(const QString &text) const
{
    // Device pixels are divided by the scale: 600 pixels at 0.5 pixels a unit give 1200 units;
    // measuring needs no active painter.
    return currentFont().metrics.horizontalAdvance(text) / m_scaleX;
}

void PainterSurface::drawLine(double x1, double y1, double x2, double y2)
{
    if (!m_painter.isActive())
        return;
    m_painter.setPen(rulePen());
    m_painter.drawLine(toDevice(x1, y1), toDevice(x2, y2));
}

void PainterSurface::drawRectangle(double x1, double y1, double x2, double y2)
{
    if (!m_painter.isActive())
        return;
    m_painter.setPen(rulePen());
    if (fillStyle() == FillStyle::Solid)
        m_painter.setBrush(colour(fillColour()));
    else
        m_painter.setBrush(Qt::NoBrush);
    // normalized gives positive size whichever corners are passed.
    m_painter.drawRect(QRectF(toDevice(x1, y1), toDevice(x2, y2)).normalized());
    // The brush is cleared so that later shapes are not filled.
    m_painter.setBrush(Qt::NoBrush);
}

const PainterSurface::FontInUse &PainterSurface::currentFont() const
{
    if (!m_font || m_font->name != fontName() || m_font->size != fontSize() || m_font->bold != bold()) {
        QFont font(fontName());
        font.setPointSizeF(fontSize());
        font.setBold(bold());
        // Metrics are taken against the printer, so widths match its resolution.
        m_font.emplace(FontInUse{fontName(), fontSize(), bold(), font, QFontMetricsF(font, &m_printer)});
    }
    return *m_font;
}

QPen PainterSurface::rulePen() const
{
    return QPen(colour(outlineColour()), ruleWidthInDevicePixels(lineWidth(), m_printer.resolution()), Qt::SolidLine,
                Qt::SquareCap);
}

QPointF PainterSurface::toDevice(double x, double y) const
{
    return QPointF(x * m_scaleX, y * m_scaleY);
}

void PainterSurface::updateScale()
{
    // A printable width of 4800 pixels gives 0.4 pixels a unit.
    m_scaleX = m_printer.width() / pageWidth;
    m_scaleY = m_printer.height() / pageHeight;
}
