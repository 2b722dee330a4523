#include "historyreport.h"

#include "clock.h"
#include "numbertext.h"
#include "pageprimitives.h"
#include "timetext.h"

#include <algorithm>

namespace {

constexpr int frameTopRow = 3;
constexpr int frameBottomRow = 64;
constexpr int frameLeftColumn = 9;
constexpr int frameRightColumn = 72;
constexpr int firstLineRow = 4;           // the row before the first tape line of a page
constexpr int lastTitleRow = 58;          // a title met on a later row starts a new page
constexpr int lastOperationRow = 62;      // an operation line met on a later row starts a new page
constexpr quint32 black = 0x000000;

} // namespace

HistoryReport::HistoryReport(PrintSurface &printer, const ReportTape &tape, ProgressBar &progress,
                             const Clock &clock)
    : m_printer(printer), m_tape(tape), m_progress(progress), m_clock(clock)
{
}

bool HistoryReport::PrintReport()
{
    if (m_tape.lineCount() <= 0)
        return m_printer.endDocument();
    m_pageNo = 0;
    m_printer.endDocument();
    if (m_printer.fontName().isEmpty())
        m_printer.setFontName(QStringLiteral("Arial"));
    if (!m_printer.applyPageSetUp())
        return false;
    m_printer.setOutlineColour(black);
    m_printer.setFontSize(10);
    m_printer.setBold(true);

    m_lastIndex = m_tape.lineCount() - 1;
    // A one-line tape would give the range 0 … 0, which a bar shows as "busy", never as done.
    const int progressEnd = std::max(m_lastIndex, 1);
    m_progress.setRange(0, progressEnd);
    m_progress.setValue(0);
    m_progress.setVisible(true);

    PrintPageHeader();
    for (int i = 0; i <= m_lastIndex; ++i) {
        m_lineText = m_tape.lineText(i);
        m_progress.setValue(i);
        PrintTapeLine(i);
    }
    m_progress.setValue(progressEnd);
    DrawPageFrame();
    return m_printer.endDocument();
}

void HistoryReport::PrintPageHeader()
{
    m_printer.setFontSize(10);
    m_printer.setBold(true);
    ++m_pageNo;
    pprint(m_printer, 1, 1, QStringLiteral("  impression du ") + DateText(m_clock.now().date()));
    pprint(m_printer, 1, 70, QStringLiteral("PAGE : ") + BlankSignedDigits(m_pageNo));
    m_row = firstLineRow;
}

void HistoryReport::PrintTapeLine(int i)
{
    if (m_tape.isTitle(i))
        PrintTitleLine(i);
    else
        PrintOperationLine();
}

void HistoryReport::PrintTitleLine(int i)
{
    if (m_row <= lastTitleRow) {
        if (i > 0) {
            ++m_row;
            DrawTitleRule();
        }
    } else {
        StartNextPage();
    }
    ++m_row;
    m_printer.setFontSize(12);
    m_printer.setBold(true);
    pprintc(m_printer, m_row, 10, 71, m_lineText);
    ++m_row;
}

void HistoryReport::PrintOperationLine()
{
    if (m_row > lastOperationRow)
        StartNextPage();
    m_printer.setFontSize(10);
    m_printer.setBold(true);
    ++m_row;
    const TapeCells cells = SplitTapeLine(m_lineText);
    pprintd(m_printer, m_row, 23, cells.cell1);
    pprint(m_printer, m_row, 26, cells.cell2);
    pprintd(m_printer, m_row, 48, cells.cell3);
    pprint(m_printer, m_row, 51, cells.cell4);
    // The result ends well right of the "=" so that a long result never runs over it.
    pprintd(m_printer, m_row, 71, cells.cell5);
    ++m_row;
}

void HistoryReport::StartNextPage()
{
    DrawPageFrame();
    m_printer.newPage();
    PrintPageHeader();
}

void HistoryReport::DrawPageFrame()
{
    // The bottom is the rule under row 64, clear of the text of a line on row 63.
    tabl(m_printer, frameTopRow, frameLeftColumn, frameBottomRow, frameRightColumn, true, true, true, true,
         0, 0, 0, 0, 0, 0, 0, 0);
}

void HistoryReport::DrawTitleRule()
{
    tabl(m_printer, m_row, frameLeftColumn, m_row, frameRightColumn, true, true, true, true,
         0, 0, 0, 0, 0, 0, 0, 0);
}
