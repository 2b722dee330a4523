/*
 * Prints HistoryReport onto a RecordingSurface and checks what it drew: the header with date and
 * page number, the four-line frame, five cells for each operation line in fixed columns, centred
 * titles with a rule above each one not at the top of a page, thirty operation lines a page, and
 * cells or titles that are shrunk, then cut, to stay in their room. Run prints a page selection
 * with a recording progress and a fixed clock and keeps the page count. Other tests cover
 * pagesToSend's order of pages and copies, the empty and refused documents, progress values, clock
 * readings and the font fallback.
 */
#include "fakes.h"
#include "historyreport.h"
#include "printingfakes.h"

#include <QLineF>
#include <QTest>

#include <utility>

namespace {

// A clock whose date moves on by one day at each reading.
struct SteppingClock : Clock
{
    // Mutable so that the const now() can count its calls; readings++ yields the old value, so the
    // first call gives the start day, the second the day after, and so on.
    mutable int readings = 0;
    QDateTime now() const override { return QDateTime(QDate(2025, 12, 14).addDays(readings++), QTime(9, 5)); }
};

// Prints once, in its constructor; pages is read after printing, so it is the last page number the
// report reached.
struct Run
{
    RecordingSurface surface;
    RecordingProgress progress;
    FixedClock clock;
    int pages = 0;

    bool printed = false;

    // An empty selection prints the whole report, as in the "whole report" row of
    // pagesToSend_data.
    explicit Run(const ReportTape &tape, const PageSelection &selection = {})
    {
        HistoryReport report(surface, tape, progress, clock);
        printed = report.printReport(selection);
        pages = report.pageNo();
    }

    // The page number in the header of each page the device received, in order.
    QList<int> pageNumbersSent() const
    {
        QList<int> numbers;
        for (int p = 1; p <= surface.page; ++p)
            numbers.append(textsOfPage(p).at(1).text.mid(7).toInt());
        return numbers;
    }
    QList<DrawnText> textsOfPage(int p) const { return surface.textsOfPage(p); }
};

QStringList operations(int count, int first = 1)
{
    QStringList lines;
    // operations(2, 51) gives "51h00 + 1h00 = 52h00" and "52h00 + 1h00 = 53h00"; a later start
    // keeps results unique, so find picks out one line.
    for (int i = first; i < first + count; ++i)
        lines.append(QStringLiteral("%1h00 + 1h00 = %2h00").arg(i).arg(i + 1));
    return lines;
}

using PageRanges = QList<std::pair<int, int>>;

// Rows are 242 units apart, and row 1's text top is 100: row 5 gives 1068 and row 63 gives 15104,
// above the frame's bottom at 15466.
double textTop(int row) { return 242.0 * (row - 1) + 100; }
// A rule lies 120 units below the text top of its own row; row 9 gives 2156.
double ruleY(int row) { return 242.0 * (row - 1) + 220; }

// The first text of the page whose content is `text`, or a null page when there is none.
DrawnText find(const RecordingSurface &surface, int page, const QString &text)
{
    for (const DrawnText &t : surface.textsOfPage(page)) {
        if (t.text == text)
            return t;
    }
    // A zeroed result makes a caller's check of y or page fail plainly when the text is missing.
    return DrawnText{0, 0, 0, {}, 0, false, {}};
}

// Keeps only the end points, so lists of lines compare by position in drawing order; width and
// colour are checked separately.
QList<QLineF> lines(const QList<DrawnLine> &lines)
{
    QList<QLineF> result;
    for (const DrawnLine &l : lines)
        result.append(QLineF(l.x1, l.y1, l.x2, l.y2));
    return result;
}

// Top, left, right, bottom, in that order, spanning 1234 to 10306 across and 704 to 15466 down;
// comparisons against it need the same drawing order.
const QList<QLineF> frame{QLineF(1234, 704, 10306, 704), QLineF(1234, 704, 1234, 15466),
                          QLineF(10306, 704, 10306, 15466), QLineF(1234, 15466, 10306, 15466)};

// A rule spans the frame's full width at the given row.
QLineF titleRule(int row) { return QLineF(1234, ruleY(row), 10306, ruleY(row)); }

} // namespace

class TestHistoryReport : public QObject
{
    Q_OBJECT

private slots:
    void headerAndFrame()
    {
        Run run(ListTape(operations(1)));
        const QList<DrawnText> texts = run.surface.textsOfPage(1);
        // The two header texts plus the five cells of the one operation line.
        QCOMPARE(texts.size(), 7);
        QCOMPARE(texts[0].text, QStringLiteral("  impression du 14/12/2025"));
        QCOMPARE(QPointF(texts[0].x, texts[0].y), QPointF(10, 100));
        QCOMPARE(texts[1].text, QStringLiteral("PAGE :  1"));
        QCOMPARE(QPointF(texts[1].x, texts[1].y), QPointF(9946, 100));
        for (const DrawnText &t : texts) {
            QCOMPARE(t.size, 10.0);
            QVERIFY(t.bold);
        }
        QCOMPARE(lines(run.surface.lines), frame);
        for (const DrawnLine &l : run.surface.lines) {
            QCOMPARE(l.width, 2);
            QCOMPARE(l.colour, 0u);
        }
        // One printer set-up for the document and one page.
        QCOMPARE(run.surface.setUps, 1);
        QCOMPARE(run.pages, 1);
    }

    void cellsStandInTheirColumns_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("cells");
        QTest::addColumn<QList<double>>("lefts");
        // Right edges: cell 1 at 3158, cell 3 at 6758, cell 5 at 10070; 115 units a character.
        QTest::newRow("addition") << "12h30 + 1h15 = 13h45" << QStringList{"12h30 ", "+", " 1h15 ", "=", " 13h45"}
                                  << QList<double>{2468, 3610, 6068, 7210, 9380};
        QTest::newRow("negative numbers") << "-8h00 + -2h00 = -10h00"
                                          << QStringList{"-8h00 ", "+", " -2h00 ", "=", " -10h00"}
                                          << QList<double>{2468, 3610, 5953, 7210, 9265};
        // " 0.33333333333" has 14 characters, 1610 units, so it starts at 10070 − 1610 = 8460.
        QTest::newRow("fifteen-character result") << "1 / 3 = 0.33333333333"
                                                  << QStringList{"1 ", "/", " 3 ", "=", " 0.33333333333"}
                                                  << QList<double>{2928, 3610, 6413, 7210, 8460};
        // Empty cells have no width, so cell 5 sits at its right edge 10070; cell 3, a single
        // space, sits at 6758 − 115 = 6643.
        QTest::newRow("pending line") << "2h30 x " << QStringList{"2h30 ", "x", " ", "", ""}
                                      << QList<double>{2583, 3610, 6643, 7210, 10070};
    }
    void cellsStandInTheirColumns()
    {
        QFETCH(QString, line);
        QFETCH(QStringList, cells);
        QFETCH(QList<double>, lefts);
        Run run(ListTape({line}));
        // mid(2) skips the two header texts.
        const QList<DrawnText> texts = run.surface.textsOfPage(1).mid(2);
        QCOMPARE(texts.size(), 5);
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(texts[c].text, cells[c]);
            QCOMPARE(texts[c].x, lefts[c]);
            // Every cell is on row 5, the first row of content.
            QCOMPARE(texts[c].y, textTop(5));
        }
        // The result starts right of the end of "=".
        QVERIFY(texts[4].x > texts[3].x + run.surface.textWidth(texts[3].text));
    }

    void titlesAndTheirRules()
    {
        const ListTape tape({"#Semaine 1", "1h00 + 2h00 = 3h00", "#Semaine 2", "4h00 + 1h00 = 5h00"});
        Run run(tape);
        const DrawnText first = find(run.surface, 1, "Semaine 1");
        // A title is drawn at 12 points and bold, on the row a line would take.
        QCOMPARE(first.y, textTop(5));
        QCOMPARE(first.size, 12.0);
        QVERIFY(first.bold);
        QCOMPARE(first.x, 5149.0);   // 5770, midway between the rules of columns 10 and 71, less 1242 / 2
        // The operation after a title comes two rows lower, on row 7.
        QCOMPARE(find(run.surface, 1, "=").y, textTop(7));
        // The next title is three rows below the line on row 7, leaving row 9 for its rule; its
        // line follows on row 12, back at 10 points.
        QCOMPARE(find(run.surface, 1, "Semaine 2").y, textTop(10));
        // In the recorded lines the rule comes before the frame, so the frame is drawn after the
        // page's content.
        QCOMPARE(find(run.surface, 1, " 5h00").y, textTop(12));
        QCOMPARE(find(run.surface, 1, " 5h00").size, 10.0);
        // No rule above the first line of the tape; one above the second title.
        QCOMPARE(lines(run.surface.lines), QList<QLineF>{titleRule(9)} + frame);
    }

    void operationLinesFillPages_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("pages");
        QTest::newRow("30 lines, one page") << 30 << 1;
        QTest::newRow("31 lines, two pages") << 31 << 2;
        // Thirty lines a page: 31 lines spill one line onto page 2, 61 lines one line onto page 3.
        QTest::newRow("61 lines, three pages") << 61 << 3;
    }
    void operationLinesFillPages()
    {
        QFETCH(int, count);
        QFETCH(int, pages);
        Run run(ListTape(operations(count)));
        QCOMPARE(run.pages, pages);
        QCOMPARE(run.surface.page, pages);
        for (int p = 1; p <= pages; ++p) {
            QCOMPARE(find(run.surface, p, QStringLiteral("PAGE :  %1").arg(p)).y, 100.0);
            QCOMPARE(lines(run.surface.linesOfPage(p)), frame);
            // Lines left for page p: with 31 lines, page 2 gets 31 − 30 = 1.
            const int linesOnPage = std::min(30, count - 30 * (p - 1));
            // Five cells a line, besides the header's two texts; line k on row 5 + 2k.
            const QList<DrawnText> texts = run.surface.textsOfPage(p);
            QCOMPARE(texts.size(), 2 + 5 * linesOnPage);
            QCOMPARE(texts[2].y, textTop(5));
            // With 30 lines the last sits on row 5 + 2 × 29 = 63, the lowest row used.
            QCOMPARE(texts.last().y, textTop(5 + 2 * (linesOnPage - 1)));
        }
        // The thirtieth line ends in " 31h00" and, since every row has at least 30 lines, it is
        // always the last line of page 1.
        QCOMPARE(find(run.surface, 1, " 31h00").y, textTop(63));
        QCOMPARE(run.surface.endedDocuments, 2);   // before the set-up and at the end
    }

    void titleNearTheBottom_data()
    {
        QTest::addColumn<int>("linesBefore");
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("row");
        QTest::addColumn<QList<QLineF>>("rulesOfPage1");
        // 27 lines end on row 58: the title still fits, with its rule on row 59.
        QTest::newRow("row 58: same page") << 27 << 1 << 60 << QList<QLineF>{titleRule(59)};
        // 28 lines end on row 60, past row 59: new page, title on its row 5 without a rule.
        QTest::newRow("row 60: new page") << 28 << 2 << 5 << QList<QLineF>{};
    }
    void titleNearTheBottom()
    {
        QFETCH(int, linesBefore);
        QFETCH(int, page);
        QFETCH(int, row);
        QFETCH(QList<QLineF>, rulesOfPage1);
        ListTape tape(operations(linesBefore));
        tape.append("#Fin de semaine");
        // One operation follows the title, so its row can be checked against the title's.
        tape.append("-1h00 + 1h00 = 0h00");
        Run run(tape);
        const DrawnText title = find(run.surface, page, "Fin de semaine");
        // Checks that find returned a real text and not its zeroed result.
        QCOMPARE(title.page, page);
        QCOMPARE(title.y, textTop(row));
        QCOMPARE(find(run.surface, page, " 0h00").y, textTop(row + 2));
        QCOMPARE(lines(run.surface.linesOfPage(1)), rulesOfPage1 + frame);
        // Five lines are the frame plus the title's rule; four are the frame alone, as on page 2,
        // where the title at the top gets no rule.
        QCOMPARE(lines(run.surface.linesOfPage(page)).size(), page == 1 ? 5 : 4);
    }

    void noTextTouchesARuleOrAnotherText()
    {
        // Titles and operation lines mixed so that titles fall at every parity of rows.
        ListTape tape;
        for (int i = 0; i < 70; ++i) {
            // i % 7 == 3 puts titles before i = 3, 10, …, 66, ten titles among seventy lines; the
            // long operands force shrinking or cutting.
            if (i % 7 == 3)
                tape.append(QStringLiteral("#Titre %1").arg(i));
            tape.append(QStringLiteral("-%1h00 - -1234567890h00 = 1234567890h00").arg(i));
        }
        Run run(tape);
        for (int p = 1; p <= run.pages; ++p) {
            const QList<DrawnText> texts = run.surface.textsOfPage(p);
            for (const DrawnText &t : texts) {
                // Text about twice its point size tall in page units; 200 units at 10 points.
                const double height = 20 * t.size;
                // The right edge uses the width per character at the text's own size, so shrunk
                // cells are measured as drawn.
                const double right = t.x + run.surface.charWidth(t.size) * t.text.size();
                for (const DrawnLine &l : run.surface.linesOfPage(p)) {
                    // A horizontal line must lie above the text's top or below its bottom; a
                    // vertical line must lie left of the text or past its right end. Texts above y
                    // 700, the header over the frame's top at 704, are exempt from the vertical
                    // check.
                    if (l.y1 == l.y2)
                        QVERIFY2(l.y1 <= t.y || l.y1 >= t.y + height, qPrintable(t.text));
                    else
                        QVERIFY2(l.x1 <= t.x || l.x1 >= right || t.y < 700, qPrintable(t.text));
                }
                for (const DrawnText &o : texts) {
                    // Only texts on the same row that start further right are checked against this
                    // one's right edge.
                    if (&o == &t || o.y != t.y || o.x <= t.x)
                        continue;
                    QVERIFY2(o.x >= right, qPrintable(t.text + " / " + o.text));
                }
            }
        }
    }

    void pagesToSend_data()
    {
        QTest::addColumn<int>("pageCount");
        QTest::addColumn<PageRanges>("ranges");
        QTest::addColumn<bool>("lastPageFirst");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<QList<int>>("sent");
        QTest::newRow("whole report") << 3 << PageRanges{} << false << 1 << true << QList<int>{1, 2, 3};
        QTest::newRow("one page") << 3 << PageRanges{{2, 2}} << false << 1 << true << QList<int>{2};
        QTest::newRow("two ranges") << 5 << PageRanges{{1, 1}, {3, 4}} << false << 1 << true << QList<int>{1, 3, 4};
        QTest::newRow("range past the end") << 3 << PageRanges{{2, 9}} << false << 1 << true << QList<int>{2, 3};
        // A range wholly past the report sends nothing, and a range running past the end is cut at
        // the last page.
        QTest::newRow("range outside the report") << 3 << PageRanges{{4, 5}} << false << 1 << true << QList<int>{};
        QTest::newRow("last page first") << 3 << PageRanges{} << true << 1 << true << QList<int>{3, 2, 1};
        QTest::newRow("copies collated") << 3 << PageRanges{} << false << 2 << true << QList<int>{1, 2, 3, 1, 2, 3};
        QTest::newRow("copies not collated") << 3 << PageRanges{} << false << 2 << false << QList<int>{1, 1, 2, 2, 3, 3};
        // The range 2–3 is reversed to 3, 2, then repeated whole for the second copy because the
        // copies are collated.
        QTest::newRow("range, reversed, copies")
            << 4 << PageRanges{{2, 3}} << true << 2 << true << QList<int>{3, 2, 3, 2};
        // Zero copies is treated as one.
        QTest::newRow("no copy asked: one") << 2 << PageRanges{} << false << 0 << true << QList<int>{1, 2};
    }
    void pagesToSend()
    {
        QFETCH(int, pageCount);
        PageSelection selection;
        QFETCH(PageRanges, ranges);
        selection.ranges = ranges;
        QFETCH(bool, lastPageFirst);
        selection.lastPageFirst = lastPageFirst;
        QFETCH(int, copies);
        selection.copies = copies;
        QFETCH(bool, collate);
        selection.collate = collate;
        // The :: prefix names the free function, which the slot's own name would otherwise hide.
        QTEST(::pagesToSend(pageCount, selection), "sent");
    }

    // Pages outside the range are not drawn and start no page on the device; those drawn keep their
    // numbers and their lines, titles and rules as in the whole report.
    void pageRangeKeepsThePagesAsTheyWere()
    {
        ListTape tape(operations(50));
        tape.append("#Fin de semaine");
        for (const QString &line : operations(40, 51))
            tape.append(line);
        Run whole(tape);
        QCOMPARE(whole.pages, 4);
        // reportPageCount counts the same pages without printing.
        QCOMPARE(reportPageCount(tape), 4);

        PageSelection second;
        second.ranges = {{2, 3}};
        second.lastPageFirst = true;
        Run range(tape, second);
        QVERIFY(range.printed);
        // lastPageFirst sends page 3 before page 2, and each keeps its own number in the header.
        QCOMPARE(range.pageNumbersSent(), (QList<int>{3, 2}));
        QCOMPARE(range.surface.setUps, 1);
        for (int sent = 1; sent <= 2; ++sent) {
            // The first page sent is report page 3, the second is report page 2.
            const int page = 4 - sent;
            QList<DrawnText> expected = whole.textsOfPage(page);
            QList<DrawnText> drawn = range.textsOfPage(sent);
            QCOMPARE(drawn.size(), expected.size());
            for (qsizetype t = 0; t < drawn.size(); ++t) {
                QCOMPARE(drawn[t].text, expected[t].text);
                QCOMPARE(QPointF(drawn[t].x, drawn[t].y), QPointF(expected[t].x, expected[t].y));
            }
            QCOMPARE(lines(range.surface.linesOfPage(sent)), lines(whole.surface.linesOfPage(page)));
        }
        // The title on page 2 keeps its rule; the progress bar runs over the lines drawn.
        QCOMPARE(lines(range.surface.linesOfPage(2)), QList<QLineF>{titleRule(45)} + frame);
        // Page 2 holds 20 lines on rows 5–43, the rule on 45, the title on 46 and 8 lines on
        // 48–62; page 3 holds 30 lines. That makes 59 lines in the range, and the maximum is one
        // less, as in progressEndsComplete.
        QCOMPARE(range.progress.maximum, 58);
        QCOMPARE(range.progress.value, 58);
    }

    void nothingOfTheReportInTheRange()
    {
        PageSelection beyond;
        beyond.ranges = {{3, 4}};
        Run run(ListTape(operations(40)), beyond);
        // Forty lines make 2 pages, so the range 3–4 selects none: the result is false, with no
        // set-up and nothing drawn.
        QVERIFY(!run.printed);
        QCOMPARE(run.surface.setUps, 0);
        QVERIFY(run.surface.texts.isEmpty());
    }

    void emptyTapePrintsNothing()
    {
        RecordingSurface surface;
        RecordingProgress progress;
        FixedClock clock;
        const ListTape empty;
        // An empty tape counts as success although nothing is drawn.
        QVERIFY(HistoryReport(surface, empty, progress, clock).printReport());
        Run run(empty);
        QVERIFY(run.surface.texts.isEmpty());
        QVERIFY(run.surface.lines.isEmpty());
        QCOMPARE(run.surface.setUps, 0);
        // The document is still ended once, with no set-up, and pageNo stays 0.
        QCOMPARE(run.surface.endedDocuments, 1);
        QCOMPARE(run.pages, 0);
    }

    void documentThatCannotStart()
    {
        RecordingSurface surface;
        // The surface refuses to start the document; printReport returns false before drawing
        // anything or reporting progress.
        surface.refuseDocument = true;
        RecordingProgress progress;
        FixedClock clock;
        const ListTape tape(operations(3));
        QVERIFY(!HistoryReport(surface, tape, progress, clock).printReport());
        QVERIFY(surface.texts.isEmpty());
        QVERIFY(surface.lines.isEmpty());
        QVERIFY(progress.values.isEmpty());
    }

    void progressEndsComplete_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("maximum");
        QTest::newRow("one line") << 1 << 1;
        QTest::newRow("two lines") << 2 << 1;
        // The maximum is one less than the number of lines, but never below 1: one line gives 1,
        // forty give 39.
        QTest::newRow("forty lines") << 40 << 39;
    }
    void progressEndsComplete()
    {
        QFETCH(int, count);
        QFETCH(int, maximum);
        Run run(ListTape(operations(count)));
        QVERIFY(run.progress.visible);
        QCOMPARE(run.progress.minimum, 0);
        QCOMPARE(run.progress.maximum, maximum);
        // Progress starts at 0, ends at the maximum, and never goes down.
        QCOMPARE(run.progress.values.first(), 0);
        QCOMPARE(run.progress.value, maximum);
        QVERIFY(std::is_sorted(run.progress.values.begin(), run.progress.values.end()));
    }

    void dateReadAtEachPageHeader()
    {
        RecordingSurface surface;
        RecordingProgress progress;
        SteppingClock clock;
        const ListTape tape(operations(31));
        // Thirty-one lines make two pages, so the clock is read three times: once for the title
        // and once for each header.
        HistoryReport(surface, tape, progress, clock).printReport();
        // The document's title reads the clock first.
        QCOMPARE(surface.documentTitle(), QStringLiteral("Historique calcul du 14/12/2025"));
        QCOMPARE(surface.textsOfPage(1).first().text, QStringLiteral("  impression du 15/12/2025"));
        // Each header reads the clock again, so page 2 shows the day after page 1.
        QCOMPARE(surface.textsOfPage(2).first().text, QStringLiteral("  impression du 16/12/2025"));
    }

    // Rooms: cell 1 from 1306 to 3158, the operator from 3610 to 3858, cell 3 from 3898 to 6758,
    // "=" from 7210 to 7458, cell 5 from 7498 to 10070, a title 8928 wide centred on 5770.
    void wideCellsStayInTheirRoom_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QList<double>>("sizes");
        QTest::addColumn<QStringList>("texts");
        const QString operand = QStringLiteral("-1234567890h00");
        QTest::newRow("fits at 10 points") << "-1234567890h00 + 1h00 = 1234567891h00" << QList<double>{10, 10, 10, 10, 10}
                                           << QStringList{"-1234567890h00 ", "+", " 1h00 ", "=", " 1234567891h00"};
        // 17 characters at 11.5 units a point fit 1852 units at 9 points, not at 9.5.
        QTest::newRow("first operand smaller") << "-123456789012h00 + 1h00 = 2h00" << QList<double>{9, 10, 10, 10, 10}
                                               << QStringList{"-123456789012h00 ", "+", " 1h00 ", "=", " 2h00"};
        // " [22h00=>6h00=8h00] " has 20 characters, 2300 units at 10 points, within the 2860 units
        // of cell 3's room.
        QTest::newRow("a long second operand fits at 10 points")
            << "1h00 + [22h00=>6h00=8h00] = 9h00" << QList<double>{10, 10, 10, 10, 10}
            << QStringList{"1h00 ", "+", " [22h00=>6h00=8h00] ", "=", " 9h00"};
        // At 6 points 26 characters of 69 units fit 1852 with "…".
        QTest::newRow("cut at 6 points") << QString(40, u'9') + " + 1 = 2" << QList<double>{6, 10, 10, 10, 10}
                                         << QStringList{QString(25, u'9') + "…", "+", " 1 ", "=", " 2"};
    }
    void wideCellsStayInTheirRoom()
    {
        QFETCH(QString, line);
        QFETCH(QList<double>, sizes);
        QFETCH(QStringList, texts);
        Run run(ListTape({line}));
        const QList<DrawnText> cells = run.surface.textsOfPage(1).mid(2);
        const QList<QPair<double, double>> rooms{{1306, 3158}, {3610, 3858}, {3898, 6758}, {7210, 7458},
                                                 {7498, 10070}};
        QCOMPARE(cells.size(), 5);
        for (int c = 0; c < 5; ++c) {
            QCOMPARE(cells[c].text, texts[c]);
            QCOMPARE(cells[c].size, sizes[c]);
            // The right edge comes from the recording surface's width per character at the size
            // the cell was drawn.
            const double right = cells[c].x + RecordingSurface::charWidth(cells[c].size) * cells[c].text.size();
            QVERIFY2(cells[c].x >= rooms[c].first && right <= rooms[c].second, qPrintable(cells[c].text));
        }
    }

    void wideTitleIsMadeSmallerThenCut_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<double>("size");
        QTest::addColumn<int>("kept");
        QTest::newRow("fits at 12 points") << 64 << 12.0 << 64;      // 64 × 138 = 8832
        // At 8 points, 100 characters would take 9200 units, wider than the room of 8928, so 7.5
        // is used.
        QTest::newRow("smaller") << 100 << 7.5 << 100;              // 100 × 86.25 = 8625
        // With 130 characters including "…", the title would take 8970 units, too wide even at 6
        // points, so 128 are kept.
        QTest::newRow("cut at 6 points") << 200 << 6.0 << 128;      // 129 × 69 = 8901 with "…"
    }
    void wideTitleIsMadeSmallerThenCut()
    {
        QFETCH(int, length);
        Run run(ListTape({"#" + QString(length, u'T')}));
        // The text after the two header texts is the title.
        const DrawnText t = run.surface.textsOfPage(1).at(2);
        QTEST(t.size, "size");
        QFETCH(int, kept);
        QCOMPARE(t.text, QString(kept, u'T') + (kept < length ? QStringLiteral("…") : QString()));
        const double width = RecordingSurface::charWidth(t.size) * t.text.size();
        // The title's room runs from 1306 to 10234, 8928 units wide and centred on 5770.
        QVERIFY(t.x >= 1306 && t.x + width <= 10234);
        // Centring is checked to within one unit.
        QVERIFY(qAbs(t.x + width / 2 - 5770) <= 1);
    }

    void fontName_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("used");
        // When the surface reports an empty font name, the report uses Arial.
        QTest::newRow("none reported") << "" << "Arial";
        QTest::newRow("chosen font kept") << "DejaVu Serif" << "DejaVu Serif";
    }
    void fontName()
    {
        QFETCH(QString, before);
        RecordingSurface surface;
        surface.setFontName(before);
        RecordingProgress progress;
        FixedClock clock;
        const ListTape tape(operations(1));
        HistoryReport(surface, tape, progress, clock).printReport();
        // Every text, the header included, uses the expected font.
        for (const DrawnText &t : surface.texts)
            QTEST(t.font, "used");
    }
};

QTEST_GUILESS_MAIN(TestHistoryReport)
#include "tst_historyreport.moc"
