/*
 * Runs the print window modally and reports whether it printed the report.
 */
#include "printtapelist.h"

#include "printwindow.h"

bool printTapeList(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock)
{
    PrintWindow window(printer, tape, clock, owner);
    window.exec();
    return window.printed();
}
