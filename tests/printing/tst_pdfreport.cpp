/*
 * Exercises printing to PDF end to end through SystemPrinter, whose output path comes from
 * VEXARO_PDF_OUTPUT. initTestCase fixes that path, and printsThroughTheWindow writes the report
 * there by answering the modal print window from a zero-delay timer. unwritableFileIsReported
 * checks the error box and the button state for a path in a missing folder. pagesReadBack then
 * reads the file the first test wrote, so the tests rely on QtTest running slots in declaration
 * order.
 */
#include "fakes.h"
#include "printingfakes.h"
#include "printoptions.h"
#include "printtapelist.h"
#include "printwindow.h"
#include "systemprinter.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Prints a three-page report to a PDF file through the real printer, the print window and its
// "Imprimer" button, then reads the file back with pdftotext when it is installed.
// With VEXARO_PDF_OUTPUT already set, the report is written there and kept.

namespace {

ListTape threePageTape()
{
    ListTape tape;
    const QStringList week{"7h30 + 8h15 = 15h45", "[22h00=>6h00=8h00]", "15h45 + [22h00=>6h00=8h00] = 23h45",
                           "-8h00 + -2h00 = -10h00", "2h00 - 5h00 = -3h00", "10 / 3 = 3.33333333333",
                           "1234567890h00 + 0h01 = 1234567890h01", "-2h30 x 3 = -7h30", "1 / 3 = 0.33333333333",
                           "12h30 + 1h15 = 13h45", "3h00 x 2 = 6h00"};
    int line = 0;
    // Stops at 65 lines: four groups of a title plus 15 week lines make 64, then a fifth title
    // ends the tape. The line index runs on across groups, so the eleven week lines cycle without
    // restarting at each title.
    for (int title = 1; tape.lineCount() < 65; ++title) {
        tape.append(QStringLiteral("#Semaine %1 : heures du chantier").arg(title));
        for (int i = 0; i < 15 && tape.lineCount() < 65; ++i)
            tape.append(week.at(line++ % week.size()));
    }
    return tape;
}

void clickWhenShown(QLatin1StringView button)
{
    // The zero-delay timer fires once the modal window's event loop runs, so this must be called
    // before the call that opens the window.
    QTimer::singleShot(0, [button] {
        QWidget *window = QApplication::activeModalWidget();
        QVERIFY(window);
        // The button is found by its object name.
        auto *b = window->findChild<QPushButton *>(button);
        QVERIFY(b);
        b->click();
    });
}

} // namespace

class TestPdfReport : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    // The PDF path for this run, which pagesReadBack reads later.
    QString m_path;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // A path already given in the environment is kept, so the report can be inspected after
        // the run.
        if (qEnvironmentVariableIsEmpty("VEXARO_PDF_OUTPUT"))
            qputenv("VEXARO_PDF_OUTPUT", m_dir.filePath("historique.pdf").toLocal8Bit());
        m_path = qEnvironmentVariable("VEXARO_PDF_OUTPUT");
        // Removing any earlier file ensures that the later checks read only what this run writes.
        QFile::remove(m_path);
    }

    void printsThroughTheWindow()
    {
        SystemPrinter printer;
        // SystemPrinter takes its PDF path from the environment when it is built, which the next
        // test relies on.
        QVERIFY(printer.printsToPdf());
        QCOMPARE(printer.pdfPath(), m_path);
        const ListTape tape = threePageTape();
        FixedClock clock;
        // Scheduled first, because printTapeList blocks inside the modal window until the button
        // is clicked.
        clickWhenShown(PrintWindowControls::Print);
        QVERIFY(printTapeList(nullptr, printer, tape, clock));
        QFile file(m_path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }

    void unwritableFileIsReported()
    {
        // The named file's folder does not exist: the document cannot start.
        const QString absent = m_dir.filePath("absent/historique.pdf");
        // The missing path is set only while the printer is being built and is restored at once,
        // so pagesReadBack still reads m_path.
        qputenv("VEXARO_PDF_OUTPUT", absent.toLocal8Bit());
        SystemPrinter printer;
        qputenv("VEXARO_PDF_OUTPUT", m_path.toLocal8Bit());
        const ListTape tape({"1h00 + 1h00 = 2h00"});
        FixedClock clock;
        RecordingProgress progress;
        PrintOptions options(printer, tape, clock, progress);
        options.load();
        QString title;
        QString text;
        // The message box is modal; the timer reads its title and text and accepts it so that
        // print can return.
        QTimer::singleShot(0, [&title, &text] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            QVERIFY(box);
            title = box->windowTitle();
            text = box->text();
            box->accept();
        });
        options.print();
        QCOMPARE(title, QStringLiteral("Dezozodevo Vexaro"));
        QCOMPARE(text, "Le fichier PDF " + absent + " n'a pas pu être écrit.");
        // After the failure nothing counts as printed or finished, and the buttons are enabled
        // again, so the window stays usable.
        QVERIFY(!options.printed());
        QVERIFY(!options.finished());
        QVERIFY(options.buttonsEnabled());
    }

    void pagesReadBack()
    {
        // Reads the file written by printsThroughTheWindow.
        const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        QProcess process;
        process.start(pdftotext, {"-layout", m_path, "-"});
        QVERIFY(process.waitForFinished());
        QCOMPARE(process.exitCode(), 0);
        QStringList pages = QString::fromUtf8(process.readAllStandardOutput()).split(u'\f');
        if (pages.last().trimmed().isEmpty())
            pages.removeLast();
        QCOMPARE(pages.size(), 3);

        for (int p = 0; p < pages.size(); ++p) {
            const QStringList lines = pages[p].split(u'\n');
            const QString header = lines.first();
            // The date comes from FixedClock, and the header line ends with the page number.
            QVERIFY2(header.contains("impression du 14/12/2025"), qPrintable(header));
            QVERIFY2(header.contains(QRegularExpression(QStringLiteral("PAGE :\\s+%1$").arg(p + 1))),
                     qPrintable(header));

            // Every operation line has its "=" in one column and ends in one column.
            QList<qsizetype> equals;
            QList<qsizetype> ends;
            for (const QString &line : lines) {
                // Matches an equals sign followed by a space, or directly by a digit or minus, so
                // a result written right after the sign still counts; lines with => hold a
                // duration and are skipped.
                const QRegularExpressionMatch m = QRegularExpression(" = | =(?=[\\d-])").match(line);
                if (!m.hasMatch() || line.contains("=>"))
                    continue;
                equals.append(m.capturedStart());
                ends.append(QString(line).replace(QRegularExpression("\\s+$"), QString()).size());
            }
            QVERIFY(equals.size() >= 3);
            // A spread of at most one character column is allowed for both the equals signs and
            // the line ends.
            QVERIFY2(std::ranges::max(equals) - std::ranges::min(equals) <= 1, qPrintable(pages[p]));
            QVERIFY2(std::ranges::max(ends) - std::ranges::min(ends) <= 1, qPrintable(pages[p]));
        }
        // Signs stay with their numbers.
        QVERIFY(pages[0].contains(QRegularExpression("-8h00\\s+\\+\\s+-2h00\\s+=\\s+-10h00")));
    }
};

QTEST_MAIN(TestPdfReport)
#include "tst_pdfreport.moc"
