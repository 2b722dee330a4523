#pragma once

#include "paintersurface.h"
#include "printeraccess.h"

#include <QPrinter>

// The desktop's printer: a high-resolution QPrinter with Qt's printer, font and file dialogs. When
// no printer is installed, or when the environment variable VEXARO_PDF_OUTPUT names a file, the
// report goes to a PDF file; with VEXARO_PDF_OUTPUT no file dialog opens. The font starts as Arial.
class SystemPrinter : public PrinterAccess
{
public:
    SystemPrinter();

    bool printsToPdf() const override;
    QString deviceName() const override;
    QString portName() const override;
    QString pdfPath() const override;
    void setPdfPath(const QString &path) override;
    void setPortraitSingleSided() override;
    void showBusyCursor(bool busy) override;
    void runPrinterDialog(int reportPages) override;
    PageSelection pageSelection() const override;
    void resetPageSelection() override;
    std::optional<QString> runFontDialog(const QString &selected) override;
    QString askPdfPath(const QString &proposed) override;
    void showFailure(const QString &text) override;
    PrintSurface &surface() override { return m_surface; }

private:
    QPrinter m_printer{QPrinter::HighResolution};
    PainterSurface m_surface{m_printer};
    QString m_fixedPdfPath;   // from VEXARO_PDF_OUTPUT
};

// The pages a printer set up by the printer dialog is to receive. Copies are left to the device when
// it makes them itself; otherwise the program sends each copy.
PageSelection pageSelectionOf(const QPrinter &printer);
