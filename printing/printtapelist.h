#pragma once

class Clock;
class PrinterAccess;
class QWidget;
class ReportTape;
struct HandOver;

// "imprimer la liste": runs the print window modally over its owner. After a confirmed print the
// tape's lines count as printed (printedCount), so that clearing the tape asks only about lines
// added since.
void printTapeList(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock,
                   HandOver &handOver);
