#include "historyreport.h"

#include "cellfit.h"
#include "clock.h"
#include "numbertext.h"
#include "pageprimitives.h"
#include "timetext.h"

#include <algorithm>

// The room of each cell of an operation line, between neighbours that never overlap: a text wider
// than its room is made smaller or cut rather than run over the frame or the next cell.
struct CellRoom
{
    int column;      // where the primitives place the text (its left or right end)
    bool rightAligned;
    double left;
    double right;
    constexpr double width() const { return right - left; }
};

namespace {

constexpr int frameTopRow = 3;
constexpr int frameBottomRow = 64;
constexpr int frameLeftColumn = 9;
constexpr int frameRightColumn = 72;
constexpr int firstLineRow = 4;           // the row before the first tape line of a page
constexpr int lastTitleRow = 58;          // a title met on a later row starts a new page
constexpr int lastOperationRow = 62;      // an operation line met on a later row starts a new page
constexpr quint32 black = 0x000000;
constexpr double cellSize = 10;
constexpr double titleSize = 12;

// Text of column c starts at 144 × (c − 1) + 10; right-aligned text ends at 144 × (c − 1) − 10.
constexpr double TextLeft(int column) { return 144.0 * (column - 1) + 10; }
constexpr double TextRightEnd(int column) { return 144.0 * (column - 1) - 10; }

constexpr CellRoom firstOperandRoom{23, true, TextLeft(frameLeftColumn + 1), TextRightEnd(23)};
constexpr CellRoom operatorRoom{26, false, TextLeft(26), TextRightEnd(28) - 20};
constexpr CellRoom secondOperandRoom{48, true, TextLeft(28), TextRightEnd(48)};
constexpr CellRoom equalsRoom{51, false, TextLeft(51), TextRightEnd(53) - 20};
constexpr CellRoom resultRoom{71, true, TextLeft(53), TextRightEnd(71)};
// A title is centred between the rules of columns 10 and 71; its room is the frame's inside less
// the margin that text keeps from the left rule (72 units), on both sides.
constexpr double ruleMargin = 72;
constexpr double titleRoom = 144.0 * (frameRightColumn - frameLeftColumn) - 2 * ruleMargin;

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
    m_printer.setDocumentTitle(QStringLiteral("Historique calcul du ") + DateText(m_clock.now().date()));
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
    m_printer.setBold(true);
    const FittedText title = FitIntoRoom(m_printer, m_lineText, titleRoom, titleSize);
    m_printer.setFontSize(title.size);
    pprintc(m_printer, m_row, 10, 71, title.text);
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
    PrintCell(firstOperandRoom, cells.cell1);
    PrintCell(operatorRoom, cells.cell2);
    PrintCell(secondOperandRoom, cells.cell3);
    PrintCell(equalsRoom, cells.cell4);
    // The result ends well right of the "=" so that a long result never runs over it.
    PrintCell(resultRoom, cells.cell5);
    ++m_row;
}

void HistoryReport::PrintCell(const CellRoom &room, const QString &text)
{
    const FittedText fitted = FitIntoRoom(m_printer, text, room.width(), cellSize);
    m_printer.setFontSize(fitted.size);
    if (room.rightAligned)
        pprintd(m_printer, m_row, room.column, fitted.text);
    else
        pprint(m_printer, m_row, room.column, fitted.text);
    m_printer.setFontSize(cellSize);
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
