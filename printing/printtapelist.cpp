#include "printtapelist.h"

#include "fprint.h"
#include "handover.h"

void PrintTapeList(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock,
                   HandOver &handOver)
{
    {
        Fprint window(printer, tape, clock, handOver, owner);
        window.exec();
    }
    if (handOver.dialogOk)
        handOver.printedCount = tape.lineCount();
}
