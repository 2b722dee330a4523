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

// Where a tape line stands on its page: the row of its text, the row of the rule above a title (0
// for none), and whether it opens a new page.
struct LinePlace
{
    bool newPage = false;
    int ruleRow = 0;
    int textRow = 0;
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
constexpr double textLeft(int column) { return 144.0 * (column - 1) + 10; }
constexpr double textRightEnd(int column) { return 144.0 * (column - 1) - 10; }

constexpr CellRoom firstOperandRoom{23, true, textLeft(frameLeftColumn + 1), textRightEnd(23)};
constexpr CellRoom operatorRoom{26, false, textLeft(26), textRightEnd(28) - 20};
constexpr CellRoom secondOperandRoom{48, true, textLeft(28), textRightEnd(48)};
constexpr CellRoom equalsRoom{51, false, textLeft(51), textRightEnd(53) - 20};
constexpr CellRoom resultRoom{71, true, textLeft(53), textRightEnd(71)};
// A title is centred between the rules of columns 10 and 71; its room is the frame's inside less
// the margin that text keeps from the left rule (72 units), on both sides.
constexpr double ruleMargin = 72;
constexpr double titleRoom = 144.0 * (frameRightColumn - frameLeftColumn) - 2 * ruleMargin;

// Places tape lines one after another down the pages: two rows a line, a title three with its rule.
// A title is the first line of its page when the page has no room left for it, and then has no rule.
class PageLayout
{
public:
    LinePlace place(bool title)
    {
        LinePlace line;
        if (m_row > (title ? lastTitleRow : lastOperationRow)) {
            line.newPage = true;
            m_row = firstLineRow;
        }
        if (title && m_row > firstLineRow)
            line.ruleRow = ++m_row;
        line.textRow = ++m_row;
        ++m_row;
        return line;
    }

private:
    int m_row = firstLineRow;
};

// The tape line that opens each page, then the line count.
QList<int> pageFirstLines(const ReportTape &tape)
{
    QList<int> firstLines{0};
    PageLayout layout;
    for (int i = 0; i < tape.lineCount(); ++i) {
        if (layout.place(tape.isTitle(i)).newPage)
            firstLines.append(i);
    }
    firstLines.append(tape.lineCount());
    return firstLines;
}

} // namespace

int reportPageCount(const ReportTape &tape)
{
    return tape.lineCount() > 0 ? int(pageFirstLines(tape).size()) - 1 : 0;
}

HistoryReport::HistoryReport(PrintSurface &printer, const ReportTape &tape, ProgressBar &progress,
                             const Clock &clock)
    : m_printer(printer), m_tape(tape), m_progress(progress), m_clock(clock)
{
}

bool HistoryReport::printReport(const PageSelection &selection)
{
    if (m_tape.lineCount() <= 0)
        return m_printer.endDocument();
    m_pageNo = 0;
    m_printer.endDocument();
    m_pageFirstLines = pageFirstLines(m_tape);
    const QList<int> pages = pagesToSend(int(m_pageFirstLines.size()) - 1, selection);
    if (pages.isEmpty())
        return false;
    if (m_printer.fontName().isEmpty())
        m_printer.setFontName(QStringLiteral("Arial"));
    m_printer.setDocumentTitle(QStringLiteral("Historique calcul du ") + dateText(m_clock.now().date()));
    if (!m_printer.applyPageSetUp())
        return false;
    m_printer.setOutlineColour(black);
    m_printer.setFontSize(10);
    m_printer.setBold(true);

    int linesToDraw = 0;
    for (int page : pages)
        linesToDraw += m_pageFirstLines.at(page) - m_pageFirstLines.at(page - 1);
    // A one-line tape would give the range 0 … 0, which a bar shows as "busy", never as done.
    const int progressEnd = std::max(linesToDraw - 1, 1);
    m_progress.setRange(0, progressEnd);
    m_progress.setValue(0);
    m_progress.setVisible(true);

    m_linesDrawn = 0;
    for (qsizetype k = 0; k < pages.size(); ++k) {
        if (k > 0)
            m_printer.newPage();
        printPage(pages.at(k));
    }
    m_progress.setValue(progressEnd);
    return m_printer.endDocument();
}

void HistoryReport::printPage(int page)
{
    m_pageNo = page;
    printPageHeader();
    PageLayout layout;
    for (int i = m_pageFirstLines.at(page - 1); i < m_pageFirstLines.at(page); ++i) {
        m_lineText = m_tape.lineText(i);
        m_progress.setValue(m_linesDrawn++);
        printTapeLine(i, layout.place(m_tape.isTitle(i)));
    }
    drawPageFrame();
}

void HistoryReport::printPageHeader()
{
    m_printer.setFontSize(10);
    m_printer.setBold(true);
    pprint(m_printer, 1, 1, QStringLiteral("  impression du ") + dateText(m_clock.now().date()));
    pprint(m_printer, 1, 70, QStringLiteral("PAGE : ") + blankSignedDigits(m_pageNo));
    m_row = firstLineRow;
}

void HistoryReport::printTapeLine(int i, const LinePlace &place)
{
    if (m_tape.isTitle(i)) {
        printTitleLine(place);
        return;
    }
    m_row = place.textRow;
    printOperationLine();
}

void HistoryReport::printTitleLine(const LinePlace &place)
{
    if (place.ruleRow > 0) {
        m_row = place.ruleRow;
        drawTitleRule();
    }
    m_row = place.textRow;
    m_printer.setBold(true);
    const FittedText title = fitIntoRoom(m_printer, m_lineText, titleRoom, titleSize);
    m_printer.setFontSize(title.size);
    pprintc(m_printer, m_row, 10, 71, title.text);
}

void HistoryReport::printOperationLine()
{
    m_printer.setFontSize(10);
    m_printer.setBold(true);
    const TapeCells cells = splitTapeLine(m_lineText);
    printCell(firstOperandRoom, cells.cell1);
    printCell(operatorRoom, cells.cell2);
    printCell(secondOperandRoom, cells.cell3);
    printCell(equalsRoom, cells.cell4);
    // The result ends well right of the "=" so that a long result never runs over it.
    printCell(resultRoom, cells.cell5);
}

void HistoryReport::printCell(const CellRoom &room, const QString &text)
{
    const FittedText fitted = fitIntoRoom(m_printer, text, room.width(), cellSize);
    m_printer.setFontSize(fitted.size);
    if (room.rightAligned)
        pprintd(m_printer, m_row, room.column, fitted.text);
    else
        pprint(m_printer, m_row, room.column, fitted.text);
    m_printer.setFontSize(cellSize);
}

void HistoryReport::drawPageFrame()
{
    // The bottom is the rule under row 64, clear of the text of a line on row 63.
    tabl(m_printer, frameTopRow, frameLeftColumn, frameBottomRow, frameRightColumn, true, true, true, true,
         0, 0, 0, 0, 0, 0, 0, 0);
}

void HistoryReport::drawTitleRule()
{
    tabl(m_printer, m_row, frameLeftColumn, m_row, frameRightColumn, true, true, true, true,
         0, 0, 0, 0, 0, 0, 0, 0);
}

QString reportFileName(const QDate &date, const QString &suffix)
{
    return QStringLiteral("Historique calcul du %1.%2").arg(dateText(date).replace(u'/', u'-'), suffix);
}
