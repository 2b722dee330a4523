/*
 * Implements PrinterAccess on one high-resolution QPrinter whose settings persist between prints.
 * The printer dialog writes them, pageSelectionOf() reads them back for the report, and
 * resetPageSelection() clears the range and the copy count. Output goes to a PDF file when the
 * environment fixes a path or when no printer is installed; otherwise QPrinter's default printer
 * is used.
 */
#include "systemprinter.h"

#include "historyreport.h"
#include "messageboxes.h"
#include "savepath.h"

#include <QApplication>
#include <QDir>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinterInfo>

#include <algorithm>

namespace {

QString defaultPdfPath()
{
    // Uses the system date rather than the program's Clock.
    return QDir::home().filePath(reportFileName(QDate::currentDate(), QStringLiteral("pdf")));
}

} // namespace

SystemPrinter::SystemPrinter()
{
    // A non-empty value takes precedence over any installed printer, and askPdfPath() then returns
    // it without opening a dialog.
    m_fixedPdfPath = qEnvironmentVariable("VEXARO_PDF_OUTPUT");
    if (!m_fixedPdfPath.isEmpty()) {
        setPdfPath(m_fixedPdfPath);
    } else if (QPrinterInfo::availablePrinterNames().isEmpty()) {
        setPdfPath(defaultPdfPath());
    }
    m_surface.setFontName(QStringLiteral("Arial"));
}

bool SystemPrinter::printsToPdf() const
{
    return m_printer.outputFormat() == QPrinter::PdfFormat;
}

QString SystemPrinter::deviceName() const
{
    return m_printer.printerName();
}

QString SystemPrinter::portName() const
{
    // The port line shows the location text that the system reports for the selected printer.
    return QPrinterInfo::printerInfo(m_printer.printerName()).location();
}

QString SystemPrinter::pdfPath() const
{
    return m_printer.outputFileName();
}

void SystemPrinter::setPdfPath(const QString &path)
{
    m_printer.setOutputFormat(QPrinter::PdfFormat);
    m_printer.setOutputFileName(path);
}

void SystemPrinter::setPortraitSingleSided()
{
    m_printer.setPageOrientation(QPageLayout::Portrait);
    m_printer.setDuplex(QPrinter::DuplexNone);
}

void SystemPrinter::showBusyCursor(bool busy)
{
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void SystemPrinter::runPrinterDialog(int reportPages)
{
    QPrintDialog dialog(&m_printer, QApplication::activeWindow());
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    // A report of 0 pages still gives the valid range 1 to 1. The dialog's result is not read:
    // whatever the user chose stays in m_printer.
    dialog.setMinMax(1, std::max(reportPages, 1));
    dialog.exec();
}

PageSelection SystemPrinter::pageSelection() const
{
    return pageSelectionOf(m_printer);
}

void SystemPrinter::resetPageSelection()
{
    // Back to all pages and one copy, with no page ranges left over from an earlier dialog.
    m_printer.setPrintRange(QPrinter::AllPages);
    m_printer.setPageRanges(QPageRanges());
    m_printer.setCopyCount(1);
}

std::optional<QString> SystemPrinter::runFontDialog(const QString &selected)
{
    bool ok = false;
    // Where the font is not installed, the dialog opens on the family that stands in for it.
    QFont initial(selected);
    if (!QFontDatabase::hasFamily(selected))
        initial.setFamily(QFontInfo(initial).family());
    // Qt lists the desktop's fonts; the scalable ones are those a printer can render.
    const QFont font = QFontDialog::getFont(&ok, initial, QApplication::activeWindow(), QStringLiteral("Police"),
                                            QFontDialog::ScalableFonts);
    if (!ok)
        return std::nullopt;
    // Only the family is kept; the size and style picked in the dialog are dropped.
    return font.family();
}

QString SystemPrinter::askPdfPath(const QString &proposed)
{
    if (!m_fixedPdfPath.isEmpty())
        return m_fixedPdfPath;
    return askSavePath(QApplication::activeWindow(), QStringLiteral("Imprimer dans un fichier PDF"), proposed,
                       QStringLiteral("Fichiers PDF (*.pdf)"), QStringLiteral("pdf"));
}

void SystemPrinter::showFailure(const QString &text)
{
    QMessageBox::warning(QApplication::activeWindow(), applicationTitle, text);
}

PageSelection pageSelectionOf(const QPrinter &printer)
{
    PageSelection selection;
    for (const QPageRanges::Range &range : printer.pageRanges().toRangeList())
        selection.ranges.append({range.from, range.to});
    selection.lastPageFirst = printer.pageOrder() == QPrinter::LastPageFirst;
    // When the device makes copies itself, the program sends one; on a device without that
    // support, a copy count of 3 gives copies = 3.
    selection.copies = printer.supportsMultipleCopies() ? 1 : printer.copyCount();
    selection.collate = printer.collateCopies();
    return selection;
}
