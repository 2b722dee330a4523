#pragma once

class Clock;
class PrinterAccess;
class QWidget;
class ReportTape;

// "imprimer la liste": runs the print window modally over its owner. True when the report was
// printed: the caller then counts the tape's lines as printed, so that clearing the tape asks only
// about lines added since.
bool printTapeList(QWidget *owner, PrinterAccess &printer, const ReportTape &tape, const Clock &clock);
