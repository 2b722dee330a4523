#pragma once

#include <QString>

#include <memory>

class Clock;
class PrinterAccess;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;
class ReportTape;

// The tape's report actions beside "imprimer la liste": the report previewed, the report exported
// as a PDF file and the tape exported as a CSV file. They use the font chosen for printing. A file
// is written under a temporary name and takes its own only once complete; a failure is told to the
// user and leaves an earlier file of that name as it was. An empty tape has nothing to export.

// "Aperçu avant impression…": true when the report was printed from the preview, which counts the
// tape as printed, as "Imprimer" does.
bool previewTapeReport(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock);
// The preview window over `device`, drawing the report whenever it needs the pages.
std::unique_ptr<QPrintPreviewDialog> newReportPreview(QWidget *owner, QPrinter &device, const QString &fontName,
                                                      const ReportTape &tape, const Clock &clock);
// "Exporter en PDF…".
void exportTapeToPdf(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock);
// Writes the report to a PDF file; false when it could not be completed.
bool writeReportPdf(const QString &path, const QString &fontName, const ReportTape &tape, const Clock &clock);
// "Exporter en CSV…".
void exportTapeToCsv(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock);
