/*
 * Prints a report through PainterSurface into real PDF files, using a high-resolution QPrinter,
 * and checks the result with poppler's pdftotext and pdfinfo run as child processes. pdfWords
 * turns pdftotext's bounding-box output into positioned words so the layout can be tested in
 * points. printToPdf also maps the report frame from page units onto the printer's paint
 * rectangle. Other tests go through writeReportPdf, exportTapeCsv and newReportPreview, checking
 * file metadata, failure under a file-size limit, page ranges and copies, writing through a
 * symbolic link, and the removal of stale temporary files.
 */
#include "fakes.h"
#include "historyreport.h"
#include "paintersurface.h"
#include "printingfakes.h"
#include "reportexport.h"
#include "systemprinter.h"
#include "tapecsv.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <sys/file.h>
#include <sys/resource.h>

// The report written to real PDF files through the QPainter surface, read back with poppler's tools.

namespace {

struct Word
{
    // Starts at 1 for the first page, because the counter is raised at each page element before
    // its words are read.
    int page;
    QRectF box;   // points, from the page's top-left corner
    QString text;
};

// Full path of the program as found on PATH, or empty when it is not installed.
QString tool(const QString &name)
{
    return QStandardPaths::findExecutable(name);
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Blocks until the child exits or QProcess's default 30-second timeout passes; only standard
    // output is returned, so a failure shows up as empty or short text.
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QList<Word> pdfWords(const QString &pdf)
{
    QList<Word> words;
    int page = 0;
    // Matches one word element per line, with the four coordinates in exactly this attribute
    // order; the text is captured raw, so XML entities stay escaped.
    const QRegularExpression word(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    for (const QString &line : run(tool("pdftotext"), {"-bbox", pdf, "-"}).split(u'\n')) {
        // Page elements are counted as they appear, so any word found before the first one would
        // carry page 0.
        if (line.contains(QStringLiteral("<page ")))
            ++page;
        const QRegularExpressionMatch m = word.match(line);
        if (m.hasMatch()) {
            words.append({page, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                       QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())),
                          m.captured(5)});
        }
    }
    return words;
}

// Prints the tape into the file; false when the report says it could not.
bool printToPdf(const ReportTape &tape, const QString &path, const QString &font, QRectF *frameInPoints = nullptr)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    PainterSurface surface(printer);
    surface.setFontName(font);
    RecordingProgress progress;
    FixedClock clock;
    const bool printed = HistoryReport(surface, tape, progress, clock).printReport();
    if (frameInPoints) {
        // The frame runs from 1234 to 10306 across 12000 units and from 704 to 15466 down 16272.
        const QRectF area = printer.pageLayout().paintRectPoints();
        *frameInPoints = QRectF(QPointF(area.left() + area.width() * 1234 / 12000, area.top() + area.height() * 704 / 16272),
                                QPointF(area.left() + area.width() * 10306 / 12000,
                                        area.top() + area.height() * 15466 / 16272));
    }
    return printed;
}

// Signed operands of maximal length, a decimal division, a title of 20 W and 50 M, and a duration
// line give wide content for the frame test.
ListTape longOperands()
{
    return ListTape({"-1234567890h00 + -1234567890h00 = -2469135780h00", "#Heures du chantier",
                     "-1234567890h00 x 12 = -14814814680h00", "1234567890.12 / 3 = 411522630.04",
                     "#" + QString(20, u'W') + " " + QString(50, u'M'),
                     "1h00 + [22h00=>6h00=8h00] = 9h00"});
}

} // namespace

class TestPdfFile : public QObject
{
    Q_OBJECT

private:
    // Shared by every test of the class; the directory and the PDFs in it are removed when the
    // object is destroyed.
    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        // A QSKIP in initTestCase skips every test of the class.
        if (tool("pdftotext").isEmpty() || tool("pdfinfo").isEmpty())
            QSKIP("poppler-utils is not installed");
    }

    // With Arial's metrics and with the widest fonts at hand, every word stays inside the frame and
    // clear of the words beside it.
    void everyTextInsideTheFrame_data()
    {
        QTest::addColumn<QString>("font");
        QTest::newRow("Arial") << "Arial";
        QTest::newRow("Liberation Sans") << "Liberation Sans";
        QTest::newRow("DejaVu Sans") << "DejaVu Sans";
        QTest::newRow("DejaVu Serif") << "DejaVu Serif";
    }
    void everyTextInsideTheFrame()
    {
        QFETCH(QString, font);
        const QString path = m_dir.filePath(font + ".pdf");
        QRectF frame;
        QVERIFY(printToPdf(longOperands(), path, font, &frame));
        const QList<Word> words = pdfWords(path);
        // Requiring more than 20 words catches a PDF that pdftotext could not read, which would
        // otherwise pass the loop with nothing checked.
        QVERIFY(words.size() > 20);
        for (qsizetype i = 0; i < words.size(); ++i) {
            const Word &w = words[i];
            if (w.box.top() < frame.top())
                continue;   // the header stands above the frame
            // The inequalities are strict, so a word that touches the frame's edge fails.
            QVERIFY2(w.box.left() > frame.left() && w.box.right() < frame.right(),
                     qPrintable(QStringLiteral("%1 at %2…%3, frame %4…%5")
                                    .arg(w.text).arg(w.box.left()).arg(w.box.right()).arg(frame.left()).arg(frame.right())));
            // Consecutive words with exactly the same top are taken as neighbours on one line and
            // must not overlap.
            if (i > 0 && words[i - 1].box.top() == w.box.top())
                QVERIFY2(words[i - 1].box.right() <= w.box.left(), qPrintable(words[i - 1].text + " / " + w.text));
        }
    }

    void titleAndCreator()
    {
        const QString path = m_dir.filePath("titre.pdf");
        QVERIFY(printToPdf(ListTape({"1h00 + 1h00 = 2h00"}), path, "Arial"));
        const QString info = run(tool("pdfinfo"), {path});
        // The date in the title comes from FixedClock, so the expected text is fixed.
        QVERIFY2(info.contains(QRegularExpression("Title:\\s+Historique calcul du 14/12/2025\n")), qPrintable(info));
        QVERIFY2(info.contains(QRegularExpression("Creator:\\s+Dezozodevo Vexaro 4.1\n")), qPrintable(info));
        // No hidden file of the .name.pdf.* form may be left beside the report.
        QVERIFY(QDir(m_dir.path()).entryList({".*.pdf.*"}, QDir::Files | QDir::Hidden).isEmpty());
    }

    // The file system takes only part of the file: the failure is reported, the earlier file stays
    // as it was and no part-written file is left.
    void fullFileSystemKeepsTheEarlierFile()
    {
        const QString path = m_dir.filePath("plein.pdf");
        QFile earlier(path);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier report");
        earlier.close();
        ListTape tape;
        // With 200 lines the report has to outgrow the 16 KiB limit set below, for the failure
        // expected later.
        for (int i = 0; i < 200; ++i)
            tape.append(QStringLiteral("%1h00 + 1h00 = %2h00").arg(i).arg(i + 1));

        rlimit before{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &before), 0);
        // Ignoring SIGXFSZ makes a write past the size limit fail with an error instead of ending
        // the test process.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = before;
        // Only the soft limit is lowered; the hard limit stays as it was.
        limited.rlim_cur = 16 * 1024;
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &limited), 0);
        const bool printed = printToPdf(tape, path, "Arial");
        // The limit and the handler are restored before any check, so a failing QVERIFY cannot
        // leave the process limited.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previousHandler);

        QVERIFY(!printed);
        QVERIFY(earlier.open(QIODevice::ReadOnly));
        QCOMPARE(earlier.readAll(), QByteArray("earlier report"));
        // Neither a changed earlier file nor a hidden .plein.pdf.* leftover may remain.
        QCOMPARE(QDir(m_dir.path()).entryList({".plein.pdf.*"}, QDir::Files | QDir::Hidden), QStringList());
    }

    // A PDF printer makes no copies itself: the report sends the pages chosen, as many times as asked,
    // each with its number in the whole report.
    void pageRangeAndCopies_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("copies");
        QTest::addColumn<bool>("collate");
        QTest::addColumn<bool>("lastPageFirst");
        QTest::addColumn<QList<int>>("pageNumbers");
        // A from of 0 in the data means no page range is set on the printer.
        QTest::newRow("pages 2 to 2") << 2 << 2 << 1 << true << false << QList<int>{2};
        // Sixty-one lines give three pages, holding 30, 30 and 1 lines.
        QTest::newRow("two copies collated") << 0 << 0 << 2 << true << false << QList<int>{1, 2, 3, 1, 2, 3};
        // Without collation each page is repeated before the next one, and last page first
        // reverses the order.
        QTest::newRow("two copies, last page first, not collated")
            << 0 << 0 << 2 << false << true << QList<int>{3, 3, 2, 2, 1, 1};
    }
    void pageRangeAndCopies()
    {
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(int, copies);
        QFETCH(bool, collate);
        QFETCH(bool, lastPageFirst);
        ListTape tape;
        for (int i = 0; i < 61; ++i)
            tape.append(QStringLiteral("%1h00 + 1h00 = %2h00").arg(i).arg(i + 1));
        const QString path = m_dir.filePath(QStringLiteral("pages-%1.pdf").arg(QTest::currentDataTag()));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        if (from > 0) {
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(from, to);
        }
        printer.setCopyCount(copies);
        printer.setCollateCopies(collate);
        printer.setPageOrder(lastPageFirst ? QPrinter::LastPageFirst : QPrinter::FirstPageFirst);
        PainterSurface surface(printer);
        surface.setFontName("Arial");
        RecordingProgress progress;
        FixedClock clock;
        // The report receives the printer's settings through pageSelectionOf; the pages read back
        // from the PDF show what it sent.
        QVERIFY(HistoryReport(surface, tape, progress, clock).printReport(pageSelectionOf(printer)));

        // pdftotext -layout separates pages with form feeds; the piece after the last one is empty
        // and is dropped.
        QStringList pages = run(tool("pdftotext"), {"-layout", path, "-"}).split(u'\f');
        if (pages.last().trimmed().isEmpty())
            pages.removeLast();
        QList<int> numbers;
        const QRegularExpression header(QStringLiteral("PAGE :\\s+(\\d+)"));
        for (const QString &page : std::as_const(pages))
            numbers.append(header.match(page).captured(1).toInt());
        QTEST(numbers, "pageNumbers");
        // The first line of page 2 is the tape's 31st.
        const int second = int(numbers.indexOf(2));
        QVERIFY(pages.at(second).contains(QRegularExpression("30h00\\s+\\+\\s+1h00\\s+=\\s+31h00")));
    }

    // A name that is a link to a file of the user's: both exports write the file the link leads
    // to, and the link stays.
    void exportThroughALink_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("PDF") << "pdf" << QByteArray("%PDF-");
        QTest::newRow("CSV") << "csv" << QByteArray("\xEF\xBB\xBFLigne;");
    }
    void exportThroughALink()
    {
        QFETCH(QString, suffix);
        QFETCH(QByteArray, start);
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir("rapports"));
        const QString real = dir.filePath("rapports/vrai." + suffix);
        const QString link = dir.filePath("lien." + suffix);
        QFile file(real);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("earlier");
        file.close();
        // The export is given the link's name, not the real file's.
        QVERIFY(QFile::link(real, link));

        const ListTape tape({"1h00 + 1h00 = 2h00"});
        FixedClock clock;
        QVERIFY(suffix == "pdf" ? writeReportPdf(link, "Arial", tape, clock) : exportTapeCsv(tape, link));

        // The link must still be a link to the same target, so the export wrote into the target
        // instead of replacing the link.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(QFileInfo(link).symLinkTarget(), real);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY2(file.readAll().startsWith(start), qPrintable(real));
        // Only the target remains in its folder; no temporary file is left beside it.
        QCOMPARE(QDir(dir.filePath("rapports")).entryList(QDir::Files | QDir::Hidden), QStringList{"vrai." + suffix});
    }

    // A temporary file left by an export that was killed goes at the next export into its folder;
    // one that an export still writes, a link, and files of other names stay.
    void killedExportLeavesNothingForLong()
    {
        QTemporaryDir dir;
        const QDir folder(dir.path());
        // Creates a file holding a truncated PDF header, returning true only if it opened and
        // wrote.
        const auto make = [&folder](const QString &name) {
            QFile file(folder.filePath(name));
            return file.open(QIODevice::WriteOnly) && file.write("%PDF-1.4 cut short") > 0;
        };
        // Hidden, with .pdf. and the program's suffix: this is the leftover the export is expected
        // to remove.
        QVERIFY(make(".tuee.pdf.dezozodevo-Ab12Cd"));
        // Same form, but locked below, as it would be while an export is still writing it.
        QVERIFY(make(".en-cours.pdf.dezozodevo-Zz99Zz"));
        // A different suffix, so it is kept.
        QVERIFY(make(".notes.pdf.abc123"));
        // Not hidden and without .pdf., so it is kept.
        QVERIFY(make("a-moi.dezozodevo-Qq11Qq"));
        // A link in the leftover form that points at a user's file; the link and its target are
        // both kept.
        QVERIFY(QFile::link(folder.filePath("a-moi.dezozodevo-Qq11Qq"), folder.filePath(".lien.pdf.dezozodevo-Lk22Lk")));
        QFile running(folder.filePath(".en-cours.pdf.dezozodevo-Zz99Zz"));
        QVERIFY(running.open(QIODevice::ReadOnly));
        // The exclusive non-blocking flock succeeds here and stays held while running is open,
        // which lasts through the export below.
        QCOMPARE(::flock(running.handle(), LOCK_EX | LOCK_NB), 0);

        FixedClock clock;
        QVERIFY(writeReportPdf(folder.filePath("rapport.pdf"), "Arial", ListTape({"1h00 + 1h00 = 2h00"}), clock));

        QStringList left = folder.entryList(QDir::Files | QDir::Hidden | QDir::System);
        left.sort();
        // Of the prepared entries only the unlocked leftover is gone, and the new report is
        // present.
        QCOMPARE(left, (QStringList{".en-cours.pdf.dezozodevo-Zz99Zz", ".lien.pdf.dezozodevo-Lk22Lk",
                                    ".notes.pdf.abc123", "a-moi.dezozodevo-Qq11Qq", "rapport.pdf"}));
    }

    // The preview shows the pages that the exported PDF holds.
    void previewHasTheExportedPages()
    {
        ListTape tape;
        for (int i = 0; i < 61; ++i)
            tape.append(QStringLiteral("%1h00 + 1h00 = %2h00").arg(i).arg(i + 1));
        const QString path = m_dir.filePath("export.pdf");
        FixedClock clock;
        QVERIFY(writeReportPdf(path, "Arial", tape, clock));
        // Sixty-one lines make three pages in the PDF.
        QVERIFY(run(tool("pdfinfo"), {path}).contains(QRegularExpression("Pages:\\s+3\n")));

        QPrinter device(QPrinter::HighResolution);
        const auto preview = newReportPreview(nullptr, device, "Arial", tape, clock);
        auto *pages = preview->findChild<QPrintPreviewWidget *>();
        QVERIFY(pages);
        // updatePreview regenerates the pages, so pageCount reflects them without the dialog being
        // shown.
        pages->updatePreview();
        QCOMPARE(pages->pageCount(), 3);
    }
};

QTEST_MAIN(TestPdfFile)
#include "tst_pdffile.moc"
