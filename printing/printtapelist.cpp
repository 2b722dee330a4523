#include "printtapelist.h"

#include "handover.h"
#include "printwindow.h"

void printTapeList(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock,
                   HandOver &handOver)
{
    {
        PrintWindow window(printer, tape, clock, handOver, owner);
        window.exec();
    }
    if (handOver.dialogOk)
        handOver.printedCount = tape.lineCount();
}
