#pragma once

#include "printsurface.h"
#include "replacingfile.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

#include <optional>

class QPrinter;

// The print surface on a QPainter over a QPrinter. The page set-up maps the 12000 × 16272 page units
// onto the printable area and starts the document; fonts keep their point sizes on the device, so
// the two axes may scale a little differently without stretching the text. QPainter writes text
// from its baseline: the font's ascent is added so that text stands by its top-left corner.
// A document that cannot start (no output file, a printer gone) draws nothing and fails nothing.
// A PDF file is written under a temporary name beside it and takes its name only once complete.
class PainterSurface : public PrintSurface
{
public:
    explicit PainterSurface(QPrinter &printer);
    ~PainterSurface() override;

    PainterSurface(const PainterSurface &) = delete;
    PainterSurface &operator=(const PainterSurface &) = delete;

    void writeText(const QString &text) override;
    double textWidth(const QString &text) const override;
    void drawLine(double x1, double y1, double x2, double y2) override;
    void drawRectangle(double x1, double y1, double x2, double y2) override;
    bool applyPageSetUp() override;
    void newPage() override;
    bool endDocument() override;

private:
    struct FontInUse
    {
        QString name;
        double size;
        bool bold;
        QFont font;
        QFontMetricsF metrics;
    };

    const FontInUse &currentFont() const;
    QPen rulePen() const;
    QPointF toDevice(double x, double y) const;
    void updateScale();
    bool beginDocument();
    bool finishPdfFile(bool written);

    QPrinter &m_printer;
    QPainter m_painter;
    double m_scaleX = 1;   // device pixels a page unit
    double m_scaleY = 1;
    mutable std::optional<FontInUse> m_font;
    std::optional<ReplacingFile> m_pdfFile;   // while a PDF document is in progress
};
