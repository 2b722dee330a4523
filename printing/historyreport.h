#pragma once

#include "pageselection.h"
#include "printsurface.h"
#include "progressbar.h"
#include "reporttape.h"
#include "tapecells.h"

#include <QDate>
#include <QList>
#include <QString>

class Clock;
struct CellRoom;
struct LinePlace;

// Prints the whole tape as a framed table on portrait pages: a header with the print date and the
// page number on every page, titles centred in 12 points above a rule, operation lines in five
// aligned cells, 30 operation lines a page. It draws through the page primitives only and knows
// nothing of the printer behind the surface.
//
// Page grid: the header on row 1, the frame from the rule of row 3 to the rule of row 64 between
// columns 9 and 72, tape lines from row 5 on, two rows each (a title with its rule three). No text
// crosses the frame or another cell: a cell or title too wide for its room is written smaller, down
// to 6 points, and cut with "…" only when it does not fit even so.
//
// The pages are laid out first (which tape line opens each page), then drawn one by one in the order
// the page selection asks for: a page outside its ranges is not drawn at all, and every page drawn
// keeps its number in the whole report.
class HistoryReport
{
public:
    HistoryReport(PrintSurface &printer, const ReportTape &tape, ProgressBar &progress, const Clock &clock);

    // The whole run. An empty tape prints nothing: the document is only ended. False when the
    // document could not be started or completed, or when the selection holds none of its pages.
    bool printReport(const PageSelection &selection = {});

    // The number of the page drawn last: after a whole run in order, the report's page count.
    int pageNo() const { return m_pageNo; }

private:
    void printPage(int page);
    void printPageHeader();
    void printTapeLine(int i, const LinePlace &place);
    void printTitleLine(const LinePlace &place);
    void printOperationLine();
    void printCell(const CellRoom &room, const QString &text);
    void drawPageFrame();
    void drawTitleRule();

    PrintSurface &m_printer;
    const ReportTape &m_tape;
    ProgressBar &m_progress;
    const Clock &m_clock;

    QList<int> m_pageFirstLines;   // the tape line that opens each page, then the line count
    int m_linesDrawn = 0;
    int m_pageNo = 0;
    int m_row = 0;
    QString m_lineText;
};

// The number of pages the whole report of the tape takes; 0 for an empty tape.
int reportPageCount(const ReportTape &tape);

// The name proposed for a file of the report or of the tape, from the report's title with the
// date written with dashes: a "/" would make a folder of the date. "Historique calcul du
// 17-12-2026.pdf" for the suffix "pdf".
QString reportFileName(const QDate &date, const QString &suffix);
