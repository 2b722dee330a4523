#include "reportexport.h"

#include "handover.h"
#include "historyreport.h"
#include "paintersurface.h"
#include "printeraccess.h"
#include "reporttape.h"
#include "systemprinter.h"
#include "tapecsv.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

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
    return HistoryReport(surface, tape, progress, clock).printReport(pageSelectionOf(device));
}

} // namespace

QString askSavePath(QWidget *owner, const QString &caption, const QString &fileName, const QString &filter,
                    const QString &suffix)
{
    QString path = QFileDialog::getSaveFileName(owner, caption, QDir::home().filePath(fileName), filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += u'.' + suffix;
    return path;
}

std::unique_ptr<QPrintPreviewDialog> newReportPreview(QWidget *owner, QPrinter &device, const QString &fontName,
                                                      const ReportTape &tape, const Clock &clock)
{
    auto preview = std::make_unique<QPrintPreviewDialog>(&device, owner);
    preview->setWindowTitle(QStringLiteral("Aperçu avant impression"));
    QObject::connect(preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
                     [fontName, &tape, &clock](QPrinter *target) { printReportOn(*target, fontName, tape, clock); });
    return preview;
}

void previewTapeReport(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock,
                       HandOver &handOver)
{
    if (tape.lineCount() == 0)
        return;
    QPrinter device(QPrinter::HighResolution);
    const auto preview = newReportPreview(owner, device, printer.surface().fontName(), tape, clock);
    // The preview's print button closes it accepted once the pages have gone to the printer.
    if (preview->exec() == QDialog::Accepted)
        handOver.printedCount = tape.lineCount();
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
    const QString path = askSavePath(owner, QStringLiteral("Exporter en PDF"), QStringLiteral("historique-calcul.pdf"),
                                     QStringLiteral("Fichiers PDF (*.pdf)"), QStringLiteral("pdf"));
    if (path.isEmpty())
        return;
    printer.showBusyCursor(true);
    const bool written = writeReportPdf(path, printer.surface().fontName(), tape, clock);
    printer.showBusyCursor(false);
    if (!written)
        printer.showFailure(QStringLiteral("Le fichier PDF %1 n'a pas pu être écrit.").arg(path));
}

void exportTapeToCsv(QWidget *owner, PrinterAccess &printer, const ReportTape &tape)
{
    if (tape.lineCount() == 0)
        return;
    const QString path = askSavePath(owner, QStringLiteral("Exporter en CSV"), QStringLiteral("historique-calcul.csv"),
                                     QStringLiteral("Fichiers CSV (*.csv)"), QStringLiteral("csv"));
    if (path.isEmpty())
        return;
    if (!exportTapeCsv(tape, path))
        printer.showFailure(QStringLiteral("Le fichier CSV %1 n'a pas pu être écrit.").arg(path));
}
