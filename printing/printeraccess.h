#pragma once

#include "pageselection.h"
#include "printsurface.h"

#include <QString>

#include <optional>

// The printer as the desktop gives it, with its dialogs. It outlives the print window: the printer
// and the font chosen in one opening are still in force at the next. When no printer is installed
// the report goes to a PDF file.
class PrinterAccess
{
public:
    virtual ~PrinterAccess() = default;

    // The report goes to a PDF file rather than to a printer.
    virtual bool printsToPdf() const = 0;
    virtual QString deviceName() const = 0;
    virtual QString portName() const = 0;     // empty when the printer reports none
    virtual QString pdfPath() const = 0;
    virtual void setPdfPath(const QString &path) = 0;

    virtual void setPortraitSingleSided() = 0;
    virtual void showBusyCursor(bool busy) = 0;

    // The printer dialog over a report of `reportPages` pages; the printer chosen there becomes the
    // one the report prints on, with the page range, copies and order chosen there.
    virtual void runPrinterDialog(int reportPages) = 0;
    // The pages the next print sends, as the printer dialog set them.
    virtual PageSelection pageSelection() const = 0;
    // The next print sends the whole report once: a range or copies chosen for an earlier print
    // are forgotten.
    virtual void resetPageSelection() = 0;
    // The font dialog over the printer's fonts with `selected` chosen at opening; the family
    // chosen, or nothing when the dialog was cancelled.
    virtual std::optional<QString> runFontDialog(const QString &selected) = 0;
    // Asks for the PDF file to print into, proposing `proposed`; empty when the user gave none.
    virtual QString askPdfPath(const QString &proposed) = 0;
    // Tells the user that a print could not be made (a message box with the application's title).
    virtual void showFailure(const QString &text) = 0;

    // The surface the report draws on; its font name is the printer's font.
    virtual PrintSurface &surface() = 0;
};
