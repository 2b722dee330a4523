#pragma once

#include "printeraccess.h"
#include "progressbar.h"
#include "reporttape.h"

#include <QString>

#include <functional>

class Clock;

// What the print window shows and what its buttons do: the font and printer lines, the printer and
// font dialogs, and the print run of the history report. The window only shows this state and
// forwards its clicks; `changed` is called whenever the state changes, so that the window can
// repaint at once (the run is long and happens inside the click). A print that could not be made
// is said so to the user and leaves the window open.
class PrintOptions
{
public:
    PrintOptions(PrinterAccess &printer, const ReportTape &tape, const Clock &clock, ProgressBar &progress);

    std::function<void()> changed;

    void load();
    void choosePrinter();     // "Imprimante..."
    void chooseFont();        // "Police..."
    void print();             // "Imprimer"
    void cancel();            // "Annuler"

    QString titleLine() const { return QStringLiteral("Historique calcul"); }
    const QString &fontLine() const { return m_fontLine; }
    const QString &printerLine() const { return m_printerLine; }
    bool buttonsEnabled() const { return m_buttonsEnabled; }
    // The window hides: one of its buttons closed it.
    bool finished() const { return m_finished; }
    // The window hid after "Imprimer" printed the report.
    bool printed() const { return m_printed; }

private:
    void refreshPrinterLine();
    void refreshFontLine();
    void reportFailure();
    void notify();

    PrinterAccess &m_printer;
    const ReportTape &m_tape;
    const Clock &m_clock;
    ProgressBar &m_progress;

    QString m_fontLine;
    QString m_printerLine;
    bool m_buttonsEnabled = true;
    bool m_finished = false;
    bool m_printed = false;
};
