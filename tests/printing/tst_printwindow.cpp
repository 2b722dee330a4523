/*
 * Tests the PrintWindow widget and the printTapeList entry point, using real widgets over the
 * printing fakes. Controls are found by object name with child(), so a renamed or missing control
 * stops the whole run. Sizes and positions are given in twips and turned into pixels with the
 * window's logical DPI, at 1440 twips per inch. Modal flows are driven by zero-delay timers queued
 * before the blocking call; they fire once that call's event loop runs and act on the active modal
 * widget.
 */
#include "fakes.h"
#include "printingfakes.h"
#include "printtapelist.h"
#include "printwindow.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

namespace Controls = PrintWindowControls;

// Fakes for one window; PrintWindow receives only the printer, the tape and the clock, so there is
// no progress fake here.
struct Desk
{
    ScriptedPrinter printer;
    ListTape tape{QStringList{"#Lundi", "7h30 + 1h15 = 8h45", "8h45 - 9h00 = -0h15", "2 x 3 = 6", "1 / 4 = 0.25"}};
    FixedClock clock;
};

// T defaults to QWidget, so calls that only need widget properties can leave out the type.
template <typename T = QWidget>
T *child(QWidget &window, const QString &name)
{
    T *child = window.findChild<T *>(name);
    // QVERIFY can only return from void functions and this one returns a pointer, so a missing
    // control ends the run with qFatal.
    if (!child)
        qFatal("no control %s", qPrintable(name));
    return child;
}

void clickWhenShown(const QString &button)
{
    // Queued before the blocking call, this timer fires inside the modal window's own event loop,
    // while that window is the active modal widget.
    QTimer::singleShot(0, [button] {
        QWidget *window = QApplication::activeModalWidget();
        QVERIFY(window);
        child<QPushButton>(*window, button)->click();
    });
}

} // namespace

class TestPrintWindow : public QObject
{
    Q_OBJECT

private slots:
    void buildsItsLayout()
    {
        Desk desk;
        desk.printer.recorder.setFontName("Arial");
        PrintWindow window(desk.printer, desk.tape, desk.clock, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Mise en forme pour impression"));
        const double dpi = window.logicalDpiX();
        // The window is 5115 by 3135 twips; at 96 dpi that is 5115 × 96 / 1440 = 341 by 3135 × 96
        // / 1440 = 209 pixels.
        QCOMPARE(window.size(), QSize(qRound(5115 * dpi / 1440), qRound(3135 * dpi / 1440)));
        QCOMPARE(child<QLabel>(window, Controls::TitleLine)->text(), QStringLiteral("Historique calcul"));
        QCOMPARE(child<QLabel>(window, Controls::FontLine)->text(), QStringLiteral("Police : Arial"));
        QCOMPARE(child<QLabel>(window, Controls::PrinterLine)->text(), QStringLiteral("Laser sur usb://Laser"));
        QCOMPARE(child<QGroupBox>(window, Controls::OptionsFrame)->title(), QStringLiteral("Options d'Impression"));
        QCOMPARE(child<QPushButton>(window, Controls::ChooseFont)->text(), QStringLiteral("Police..."));
        QCOMPARE(child<QPushButton>(window, Controls::ChoosePrinter)->text(), QStringLiteral("Imprimante..."));
        QCOMPARE(child<QPushButton>(window, Controls::Print)->text(), QStringLiteral("Imprimer"));
        QCOMPARE(child<QPushButton>(window, Controls::Cancel)->text(), QStringLiteral("Annuler"));
        // Controls inside a frame are placed in it: "Imprimer" at 660, 240 twips in the lower frame.
        QCOMPARE(child(window, Controls::Print)->parentWidget(), child(window, Controls::ButtonFrame));
        // At 96 dpi the button sits at 660 × 96 / 1440 = 44 and 240 × 96 / 1440 = 16 pixels,
        // measured from the frame's corner rather than the window's.
        QCOMPARE(child(window, Controls::Print)->pos(), QPoint(qRound(660 * dpi / 1440), qRound(240 * dpi / 1440)));
        QCOMPARE(child(window, Controls::PrinterLine)->parentWidget(), child(window, Controls::OptionsFrame));
        QVERIFY(child(window, Controls::Print)->font().bold());
        QVERIFY(!child(window, Controls::FontLine)->font().bold());
        // Labels use a plain 8.25-point font, while the buttons are bold.
        QCOMPARE(child(window, Controls::FontLine)->font().pointSizeF(), 8.25);
        QVERIFY(child(window, Controls::Progress)->isHidden());
    }

    void onlyItsButtonsCloseIt()
    {
        Desk desk;
        PrintWindow window(desk.printer, desk.tape, desk.clock, nullptr);
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        // close() returns false, so the window refuses both Escape and a close request; only its
        // own buttons hide it.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        child<QPushButton>(window, Controls::Cancel)->click();
        QVERIFY(!window.isVisible());
        QVERIFY(!window.printed());
    }

    void cancelledFontDialogSelectsArial()
    {
        Desk desk;
        desk.printer.recorder.setFontName("DejaVu Serif");
        PrintWindow window(desk.printer, desk.tape, desk.clock, nullptr);
        // The fake has no font answer here, so the dialog counts as cancelled and the window shows
        // Arial.
        child<QPushButton>(window, Controls::ChooseFont)->click();
        QCOMPARE(child<QLabel>(window, Controls::FontLine)->text(), QStringLiteral("Police : Arial"));
    }

    void printDisablesTheButtons()
    {
        Desk desk;
        PrintWindow window(desk.printer, desk.tape, desk.clock, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        child<QPushButton>(window, Controls::Print)->click();
        QVERIFY(!window.isVisible());
        QVERIFY(window.printed());
        // Each button is checked by name, so a failure names the control left enabled.
        for (QLatin1StringView name : {Controls::Print, Controls::Cancel, Controls::ChoosePrinter, Controls::ChooseFont})
            QVERIFY2(!child(window, name)->isEnabled(), name.data());
        QVERIFY(!child(window, Controls::Progress)->isHidden());
        const auto *bar = child<QProgressBar>(window, Controls::Progress);
        // After the run the bar is left shown and full.
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(desk.printer.recorder.setUps, 1);
    }

    // The print says whether it printed; the calculator then counts its lines as printed.
    void printSaysWhetherItPrinted_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("printed");
        // The row carries the object name of the button to click once the window is shown.
        QTest::newRow("Imprimer") << QString(Controls::Print) << true;
        QTest::newRow("Annuler") << QString(Controls::Cancel) << false;
    }
    void printSaysWhetherItPrinted()
    {
        QFETCH(QString, button);
        Desk desk;
        QWidget owner;
        // An owner placed away from the screen origin, whose centre the modal window must line up
        // with.
        owner.setGeometry(200, 150, 900, 700);
        owner.show();
        QPoint centre;
        // Queued before the click, this timer runs first and reads the modal window's centre
        // before the button closes it.
        QTimer::singleShot(0, [&centre] { centre = QApplication::activeModalWidget()->geometry().center(); });
        clickWhenShown(button);
        // printTapeList blocks while its window is modal and returns whether it printed.
        QTEST(printTapeList(&owner, desk.printer, desk.tape, desk.clock), "printed");
        // Its centre lies within two pixels of the owner's centre, which leaves room for rounding.
        QVERIFY((centre - owner.geometry().center()).manhattanLength() <= 2);
    }
};

// QTEST_MAIN builds a QApplication, which these widget tests need.
QTEST_MAIN(TestPrintWindow)
#include "tst_printwindow.moc"
