/*
 * Draws the history report through a Qt printer outside the print window: into a preview dialog
 * and into a PDF file, and it also writes the tape as CSV. Each entry point returns early on an
 * empty tape. The exports take their path from askSavePath() and report a failed write through
 * PrinterAccess::showFailure(). printReportOn() wraps the device in a PainterSurface with the
 * chosen font and takes the page selection from the device's own settings.
 */
#include "reportexport.h"

#include "clock.h"
#include "historyreport.h"
#include "paintersurface.h"
#include "printeraccess.h"
#include "reporttape.h"
#include "savepath.h"
#include "systemprinter.h"
#include "tapecsv.h"

#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

// These runs show no progress bar, so the report's progress calls go nowhere.
struct NoProgress : ProgressBar
{
    void setRange(int, int) override {}
    void setValue(int) override {}
    void setVisible(bool) override {}
};

bool printReportOn(QPrinter &device, const QString &fontName, const ReportTape &tape, const Clock &clock)
{
    PainterSurface surface(device);
    surface.setFontName(fontName);
    NoProgress progress;
    // The ranges, page order and copies are whatever is set on the device, for instance by the
    // preview's print dialog.
    return HistoryReport(surface, tape, progress, clock).printReport(pageSelectionOf(device));
}

} // namespace

std::unique_ptr<QPrintPreviewDialog> newReportPreview(QWidget *owner, QPrinter &device, const QString &fontName,
                                                      const ReportTape &tape, const Clock &clock)
{
    auto preview = std::make_unique<QPrintPreviewDialog>(&device, owner);
    preview->setWindowTitle(QStringLiteral("Aperçu avant impression"));
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                     [fontName, &tape, &clock](QPrinter *target) { printReportOn(*target, fontName, tape, clock); });
    return preview;
}

bool previewTapeReport(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock)
{
    if (tape.lineCount() == 0)
        return false;
    // Declared before the preview, so it is destroyed after the dialog that holds a pointer to it.
    QPrinter device(QPrinter::HighResolution);
    // Without a file name, the print dialog would propose one made of the report's title, whose
    // date holds slashes: a path into folders that do not exist.
    if (printer.printsToPdf())
        device.setOutputFileName(printer.pdfPath());
    const auto preview = newReportPreview(owner, device, printer.surface().fontName(), tape, clock);
    // The preview's print button closes it accepted once the pages have gone to the printer.
    return preview->exec() == QDialog::Accepted;
}

bool writeReportPdf(const QString &path, const QString &fontName, const ReportTape &tape, const Clock &clock)
{
    QPrinter device(QPrinter::HighResolution);
    device.setOutputFormat(QPrinter::PdfFormat);
    device.setOutputFileName(path);
    return printReportOn(device, fontName, tape, clock);
}

void exportTapeToPdf(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock)
{
    if (tape.lineCount() == 0)
        return;
    const QString path = askSavePath(owner, QStringLiteral("Exporter en PDF"), reportFileName(clock.now().date(), QStringLiteral("pdf")),
                                     QStringLiteral("Fichiers PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    // The busy cursor pushed here is popped by the matching false call, even when the write fails.
    printer.showBusyCursor(true);
    const bool written = writeReportPdf(path, printer.surface().fontName(), tape, clock);
    printer.showBusyCursor(false);
    if (!written)
        printer.showFailure(QStringLiteral("Le fichier PDF %1 n'a pas pu être écrit.").arg(path));
}

void exportTapeToCsv(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock)
{
    if (tape.lineCount() == 0)
        return;
    const QString path = askSavePath(owner, QStringLiteral("Exporter en CSV"), reportFileName(clock.now().date(), QStringLiteral("csv")),
                                     QStringLiteral("Fichiers CSV (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    if (!exportTapeCsv(tape, path))
        printer.showFailure(QStringLiteral("Le fichier CSV %1 n'a pas pu être écrit.").arg(path));
}
