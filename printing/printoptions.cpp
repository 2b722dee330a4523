/*
 * Holds the print window's state and runs its four actions against a PrinterAccess. load resets
 * the page selection and rebuilds the printer and font lines; choosePrinter and chooseFont run
 * dialogs; print draws the report through HistoryReport; cancel only marks the window finished.
 * Each change ends with notify, which lets the window redraw from the fields. Buttons are disabled
 * during a print and enabled again only after a failure.
 */
#include "printoptions.h"

#include "historyreport.h"

PrintOptions::PrintOptions(PrinterAccess &printer, const ReportTape &tape, const Clock &clock,
                           ProgressBar &progress)
    : m_printer(printer), m_tape(tape), m_clock(clock), m_progress(progress)
{
}

void PrintOptions::load()
{
    m_progress.setVisible(false);
    m_printer.resetPageSelection();
    refreshPrinterLine();
    refreshFontLine();
    notify();
}

void PrintOptions::choosePrinter()
{
    // Ending any open document before and after the dialog means the next print begins a fresh
    // document with the printer as chosen.
    m_printer.surface().endDocument();
    m_printer.showBusyCursor(true);
    // The report's page count lets the dialog offer ranges of that report.
    m_printer.runPrinterDialog(reportPageCount(m_tape));
    m_printer.surface().endDocument();
    refreshPrinterLine();
    notify();
    m_printer.showBusyCursor(false);
}

void PrintOptions::chooseFont()
{
    // The dialog always opens on Arial, whatever font the surface has.
    static const QString arial = QStringLiteral("Arial");
    m_printer.surface().endDocument();
    m_printer.showBusyCursor(true);
    // A cancelled dialog still holds the font it opened with.
    m_printer.surface().setFontName(m_printer.runFontDialog(arial).value_or(arial));
    m_printer.surface().endDocument();
    refreshFontLine();
    notify();
    m_printer.showBusyCursor(false);
}

void PrintOptions::print()
{
    if (m_printer.printsToPdf()) {
        const QString path = m_printer.askPdfPath(m_printer.pdfPath());
        if (path.isEmpty())
            return;   // no file chosen: nothing printed, the window stays open
        m_printer.setPdfPath(path);
        refreshPrinterLine();
    }
    m_printer.setPortraitSingleSided();
    m_buttonsEnabled = false;
    m_progress.setVisible(true);
    notify();
    // False means no document, an incomplete one or no selected page; m_finished stays false, so
    // the window stays open.
    if (!HistoryReport(m_printer.surface(), m_tape, m_progress, m_clock).printReport(m_printer.pageSelection())) {
        reportFailure();
        return;
    }
    m_printed = true;
    m_finished = true;
    notify();
}

void PrintOptions::cancel()
{
    m_finished = true;
    notify();
}

void PrintOptions::refreshPrinterLine()
{
    if (m_printer.printsToPdf()) {
        m_printerLine = QStringLiteral("Fichier PDF sur ") + m_printer.pdfPath();
        return;
    }
    // The line always names the port, even an unknown one, so that it reads as one sentence.
    m_printerLine = m_printer.deviceName() + QStringLiteral(" sur ") + m_printer.portName();
}

void PrintOptions::refreshFontLine()
{
    m_fontLine = QStringLiteral("Police : ") + m_printer.surface().fontName();
}

void PrintOptions::reportFailure()
{
    // Confirming a print that did not happen would count the lines as printed.
    m_progress.setVisible(false);
    m_buttonsEnabled = true;
    notify();
    const QString text = m_printer.printsToPdf()
        ? QStringLiteral("Le fichier PDF %1 n'a pas pu être écrit.").arg(m_printer.pdfPath())
        : QStringLiteral("L'impression sur %1 n'a pas pu se faire.").arg(m_printer.deviceName());
    m_printer.showFailure(text);
}

void PrintOptions::notify()
{
    // changed may be unset; notify then does nothing.
    if (changed)
        changed();
}
