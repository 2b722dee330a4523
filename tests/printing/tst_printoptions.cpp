/*
 * Tests PrintOptions, the state behind the print window, against scripted fakes: a printer that
 * records its calls and drawn text, a tape of lines, a fixed clock and a progress recorder. Each
 * test builds a Window fixture and calls load() first. It then drives one action (chooseFont,
 * choosePrinter, print or cancel) and checks the lines shown, the enabled, finished and printed
 * flags, and what the printer fake recorded. The changed callback is how the options announce a
 * new state: the fixture counts its calls, and one test replaces it to look at the state partway
 * through a run.
 */
#include "fakes.h"
#include "printingfakes.h"
#include "printoptions.h"

#include <QTest>

namespace {

// Fixture owning every fake that PrintOptions uses; the fakes are declared before options because
// members are built in declaration order and options takes references to them.
struct Window
{
    ScriptedPrinter printer;
    // A title line marked by '#', which the report draws as "Lundi" without the mark (see
    // printRunsTheReport), followed by two calculations.
    ListTape tape{QStringList{"#Lundi", "7h30 + 1h15 = 8h45", "8h45 - 9h00 = -0h15"}};
    FixedClock clock;
    RecordingProgress progress;
    PrintOptions options{printer, tape, clock, progress};
    int changes = 0;

    Window()
    {
        // Counts each changed notification, so a test can check that load() announced the state it
        // set up.
        options.changed = [this] { ++changes; };
    }
};

} // namespace

class TestPrintOptions : public QObject
{
    Q_OBJECT

private slots:
    void loadShowsPrinterAndFont_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("port");
        QTest::addColumn<QString>("printerLine");
        QTest::newRow("printer with its port") << false << "usb://Laser" << "Laser sur usb://Laser";
        // With an empty port the line still ends in "sur " with its trailing space, because the
        // port is appended with no special case for an empty one.
        QTest::newRow("printer without port") << false << "" << "Laser sur ";
        // When the printer fake is in PDF mode, the line names the fake's starting file instead of
        // a device and port.
        QTest::newRow("no printer: PDF file") << true << "" << "Fichier PDF sur /tmp/historique.pdf";
    }
    void loadShowsPrinterAndFont()
    {
        QFETCH(bool, pdf);
        QFETCH(QString, port);
        Window w;
        w.printer.pdf = pdf;
        w.printer.port = port;
        w.printer.recorder.setFontName("DejaVu Serif");
        w.options.load();
        QTEST(w.options.printerLine(), "printerLine");
        QCOMPARE(w.options.fontLine(), QStringLiteral("Police : DejaVu Serif"));
        QCOMPARE(w.options.titleLine(), QStringLiteral("Historique calcul"));
        // Right after load() the bar is hidden, the buttons are usable, and nothing is finished or
        // printed.
        QVERIFY(!w.progress.visible);
        QVERIFY(w.options.buttonsEnabled());
        QVERIFY(!w.options.finished());
        QVERIFY(!w.options.printed());
        QVERIFY(w.changes > 0);
    }

    void fontDialog_data()
    {
        QTest::addColumn<bool>("cancelled");
        QTest::addColumn<QString>("fontLine");
        QTest::newRow("font chosen") << false << "Police : Nimbus Sans";
        // Leaving fontAnswer unset makes the fake's dialog return nothing, and the shown font
        // becomes Arial, not the printer's DejaVu Serif.
        QTest::newRow("cancelled: Arial") << true << "Police : Arial";
    }
    void fontDialog()
    {
        QFETCH(bool, cancelled);
        Window w;
        w.printer.recorder.setFontName("DejaVu Serif");
        if (!cancelled)
            w.printer.fontAnswer = QStringLiteral("Nimbus Sans");
        w.options.load();
        w.options.chooseFont();
        QTEST(w.options.fontLine(), "fontLine");
        // mid(9) drops the nine characters of "Police : ", so the printer's font must equal the
        // one the line shows.
        QCOMPARE(w.printer.recorder.fontName(), w.options.fontLine().mid(9));
        // The dialog opens on Arial whatever the printer's font; the cursor comes back.
        QCOMPARE(w.printer.calls, (QStringList{"busy", "font dialog Arial", "idle"}));
        QCOMPARE(w.printer.recorder.endedDocuments, 2);
        QVERIFY(!w.options.finished());
    }

    void printerDialogRefreshesThePrinterLine()
    {
        Window w;
        w.printer.nextDevice = QStringLiteral("Jet d'encre");
        w.options.load();
        w.options.choosePrinter();
        QCOMPARE(w.options.printerLine(), QStringLiteral("Jet d'encre sur usb://Laser"));
        QCOMPARE(w.printer.calls, (QStringList{"busy", "printer dialog", "idle"}));
        QVERIFY(!w.options.finished());
    }

    // The dialog knows how many pages the report has; the pages chosen there are the ones printed,
    // and a range chosen for one print is not kept for the next opening of the window.
    void pagesChosenInThePrinterDialog()
    {
        Window w;
        // Sixty lines on top of the fixture's three make a report of three pages (checked just
        // below), so page 2 exists for the range {2, 2}.
        for (int i = 0; i < 60; ++i)
            w.tape.append(QStringLiteral("1h00 + 1h00 = 2h00"));
        w.printer.nextSelection.ranges = {{2, 2}};
        w.options.load();
        w.options.choosePrinter();
        QCOMPARE(w.printer.dialogPages, 3);
        w.options.print();
        QVERIFY(w.options.printed());
        // Only one page is drawn, yet its header reads page 2: the recorder counts drawn pages,
        // while the header gives the report's own page number.
        QCOMPARE(w.printer.recorder.page, 1);
        QCOMPARE(w.printer.recorder.textsOfPage(1).at(1).text, QStringLiteral("PAGE :  2"));

        // A second PrintOptions on the same printer acts as the next opening of the window; its
        // load() must clear the range chosen before.
        PrintOptions next{w.printer, w.tape, w.clock, w.progress};
        next.load();
        QVERIFY(w.printer.pageSelection().ranges.isEmpty());
    }

    void cancelPrintsNothing()
    {
        Window w;
        w.options.load();
        w.options.cancel();
        QVERIFY(w.options.finished());
        QVERIFY(!w.options.printed());
        QVERIFY(w.printer.recorder.texts.isEmpty());
        // No print set-up ran, and no failure message was raised.
        QCOMPARE(w.printer.recorder.setUps, 0);
        QVERIFY(w.printer.failures.isEmpty());
    }

    void printRunsTheReport()
    {
        Window w;
        bool disabledDuringRun = false;
        // Replaces the fixture's counter, so changes is not updated in this test.
        w.options.changed = [&w, &disabledDuringRun] {
            // The state the window shows just before the run: buttons off, bar shown, nothing drawn.
            if (!w.options.buttonsEnabled() && !w.options.finished())
                disabledDuringRun = w.progress.visible && w.printer.recorder.texts.isEmpty();
        };
        w.options.load();
        w.options.print();
        // The callback saw the run's start: buttons off but not finished, bar shown, and still
        // nothing drawn on the printer.
        QVERIFY(disabledDuringRun);
        QVERIFY(!w.options.buttonsEnabled());
        QVERIFY(w.options.finished());
        QVERIFY(w.options.printed());
        QVERIFY(w.progress.visible);
        // Printing straight to the printer makes no dialog calls; the only call recorded is the
        // portrait orientation.
        QCOMPARE(w.printer.calls, QStringList{"portrait"});
        QCOMPARE(w.printer.recorder.setUps, 1);
        QCOMPARE(w.printer.recorder.textsOfPage(1).at(2).text, QStringLiteral("Lundi"));
    }

    void failedPrintIsNotConfirmed_data()
    {
        QTest::addColumn<bool>("pdf");
        QTest::addColumn<QString>("message");
        QTest::newRow("printer") << false << "L'impression sur Laser n'a pas pu se faire.";
        QTest::newRow("PDF file") << true << "Le fichier PDF /tmp/historique.pdf n'a pas pu être écrit.";
    }
    void failedPrintIsNotConfirmed()
    {
        QFETCH(bool, pdf);
        Window w;
        w.printer.pdf = pdf;
        // The file dialog answers with the current path, so in PDF mode print goes past the dialog
        // and reaches the refused document.
        w.printer.pdfAnswer = w.printer.path;
        w.printer.recorder.refuseDocument = true;
        w.options.load();
        w.options.print();
        QCOMPARE(w.printer.failures.size(), 1);
        QTEST(w.printer.failures[0], "message");
        QVERIFY(!w.options.printed());
        QVERIFY(!w.options.finished());
        QVERIFY(w.options.buttonsEnabled());
        // After a failure the window is put back as it was before the run: buttons on and bar
        // hidden.
        QVERIFY(!w.progress.visible);
    }

    void printOfAnEmptyTapeIsStillConfirmed()
    {
        Window w;
        // An empty tape draws nothing, yet the print still counts as done and ends the window.
        w.tape = ListTape();
        w.options.load();
        w.options.print();
        QVERIFY(w.options.printed());
        QVERIFY(w.options.finished());
        QVERIFY(w.printer.recorder.texts.isEmpty());
    }

    void pdfFileChosenAtPrint_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("printed");
        QTest::addColumn<QString>("printerLine");
        QTest::newRow("file chosen") << "/tmp/semaine.pdf" << true << "Fichier PDF sur /tmp/semaine.pdf";
        // An empty answer is a cancelled file dialog: the line keeps the previous file, and no
        // print set-up runs.
        QTest::newRow("file dialog cancelled") << "" << false << "Fichier PDF sur /tmp/historique.pdf";
    }
    void pdfFileChosenAtPrint()
    {
        QFETCH(QString, answer);
        QFETCH(bool, printed);
        Window w;
        w.printer.pdf = true;
        w.printer.pdfAnswer = answer;
        w.options.load();
        w.options.print();
        // In PDF mode, print first opens the file dialog on the file currently named.
        QCOMPARE(w.printer.calls.first(), QStringLiteral("file dialog /tmp/historique.pdf"));
        QTEST(w.options.printerLine(), "printerLine");
        QCOMPARE(w.options.finished(), printed);
        QCOMPARE(w.options.printed(), printed);
        QCOMPARE(w.options.buttonsEnabled(), !printed);   // cancelled: the window stays usable
        QCOMPARE(w.printer.recorder.setUps, printed ? 1 : 0);
    }
};

// The guiless main is enough because PrintOptions is tested through fakes only, with no widgets.
QTEST_GUILESS_MAIN(TestPrintOptions)
#include "tst_printoptions.moc"
