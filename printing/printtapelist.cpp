#include "printtapelist.h"

#include "fprint.h"
#include "handover.h"

void PrintTapeList(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock,
                   MessageBoxes &boxes, HandOver &handOver)
{
    {
        Fprint window(printer, tape, clock, boxes, handOver, owner);
        window.exec();
    }
    if (handOver.dialogOk)
        handOver.printedCount = tape.lineCount();
}
