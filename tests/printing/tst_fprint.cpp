/*
 * Drives the print-setup window Fprint and the PrintTapeList entry point against fakes gathered in
 * Desk: a scripted printer with its recorder, a five-line tape, a fixed clock and a HandOver that
 * carries the outcome back to the caller. The tests check the layout, converted from twips at the
 * screen's logical DPI, and that only the two buttons close the window. They also check how
 * printing or cancelling sets dialogOk and printedCount, using zero-delay timers to act on the
 * modal dialog while PrintTapeList blocks.
 */
#include "fakes.h"
#include "fprint.h"
#include "handover.h"
#include "printingfakes.h"
#include "printtapelist.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// A fresh set for each test, so no state carries over; the tape holds one title line and four
// operation lines, five lines in all.
struct Desk
{
    ScriptedPrinter printer;
    ListTape tape{QStringList{"#Lundi", "7h30 + 1h15 = 8h45", "8h45 - 9h00 = -0h15", "2 x 3 = 6", "1 / 4 = 0.25"}};
    FixedClock clock;
    HandOver handOver;
};

template <typename T = QWidget>
T *Child(QWidget &window, const char *name)
{
    // Searches all descendants by objectName; the default type QWidget is enough for parent and
    // position checks.
    T *child = window.findChild<T *>(QString::fromLatin1(name));
    // qFatal stops the whole run here, so a renamed control fails at once instead of through a
    // null pointer later.
    if (!child)
        qFatal("no control %s", name);
    return child;
}

void ClickWhenShown(const char *button)
{
    // A zero timer fires only once an event loop runs, which for a modal dialog is its own loop,
    // so the click reaches the dialog opened by the call that follows. A QVERIFY failure here
    // returns from the lambda only.
    QTimer::singleShot(0, [button] {
        QWidget *window = QApplication::activeModalWidget();
        QVERIFY(window);
        Child<QPushButton>(*window, button)->click();
    });
}

} // namespace

class TestFprint : public QObject
{
    Q_OBJECT

private slots:
    void buildsItsLayout()
    {
        Desk desk;
        desk.printer.recorder.setFontName("Arial");
        Fprint window(desk.printer, desk.tape, desk.clock, desk.handOver, nullptr);
        QCOMPARE(window.windowTitle(), QStringLiteral("Mise en forme pour impression"));
        const double dpi = window.logicalDpiX();
        // Sizes are in twips, 1440 to the inch: at 96 dpi, 5115 becomes 341 and 3135 becomes 209
        // pixels.
        QCOMPARE(window.size(), QSize(qRound(5115 * dpi / 1440), qRound(3135 * dpi / 1440)));
        QCOMPARE(Child<QLabel>(window, "Label1")->text(), QStringLiteral("Historique calcul"));
        QCOMPARE(Child<QLabel>(window, "Label3")->text(), QStringLiteral("Police : Arial"));
        QCOMPARE(Child<QLabel>(window, "Label2")->text(), QStringLiteral("Laser sur usb://Laser"));
        QCOMPARE(Child<QGroupBox>(window, "Frame1")->title(), QStringLiteral("Options d'Impression"));
        QCOMPARE(Child<QPushButton>(window, "Command4")->text(), QStringLiteral("Police..."));
        QCOMPARE(Child<QPushButton>(window, "Command3")->text(), QStringLiteral("Imprimante..."));
        QCOMPARE(Child<QPushButton>(window, "Command1")->text(), QStringLiteral("Imprimer"));
        QCOMPARE(Child<QPushButton>(window, "Command2")->text(), QStringLiteral("Annuler"));
        // Controls inside a frame are placed in it: "Imprimer" at 660, 240 twips in the lower frame.
        QCOMPARE(Child(window, "Command1")->parentWidget(), Child(window, "Frame2"));
        // The position is relative to Frame2; at 96 dpi, 660 and 240 twips become (44, 16).
        QCOMPARE(Child(window, "Command1")->pos(), QPoint(qRound(660 * dpi / 1440), qRound(240 * dpi / 1440)));
        QCOMPARE(Child(window, "Label2")->parentWidget(), Child(window, "Frame1"));
        QVERIFY(Child(window, "Command1")->font().bold());
        QVERIFY(!Child(window, "Label3")->font().bold());
        QCOMPARE(Child(window, "Label3")->font().pointSizeF(), 8.25);
        QVERIFY(Child(window, "PgB")->isHidden());
    }

    void onlyItsButtonsCloseIt()
    {
        Desk desk;
        Fprint window(desk.printer, desk.tape, desk.clock, desk.handOver, nullptr);
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTest::keyClick(&window, Qt::Key_Escape);
        // close() returns false because the window refuses the close request, just as Escape left
        // it open.
        QVERIFY(!window.close());
        QVERIFY(window.isVisible());
        Child<QPushButton>(window, "Command2")->click();
        QVERIFY(!window.isVisible());
        QVERIFY(!desk.handOver.dialogOk);
    }

    void cancelledFontDialogSelectsArial()
    {
        Desk desk;
        desk.printer.recorder.setFontName("DejaVu Serif");
        Fprint window(desk.printer, desk.tape, desk.clock, desk.handOver, nullptr);
        Child<QPushButton>(window, "Command4")->click();
        // The label ends on Arial although the recorder started with DejaVu Serif.
        QCOMPARE(Child<QLabel>(window, "Label3")->text(), QStringLiteral("Police : Arial"));
    }

    void printDisablesTheButtons()
    {
        Desk desk;
        Fprint window(desk.printer, desk.tape, desk.clock, desk.handOver, nullptr);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        Child<QPushButton>(window, "Command1")->click();
        QVERIFY(!window.isVisible());
        QVERIFY(desk.handOver.dialogOk);
        for (const char *name : {"Command1", "Command2", "Command3", "Command4"})
            QVERIFY2(!Child(window, name)->isEnabled(), name);
        QVERIFY(!Child(window, "PgB")->isHidden());
        const auto *bar = Child<QProgressBar>(window, "PgB");
        // The click returns only after printing has run to the end: the bar is full and the
        // printer was set up once.
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(desk.printer.recorder.setUps, 1);
    }

    void printedCountFollowsTheConfirmedPrint_data()
    {
        QTest::addColumn<QByteArray>("button");
        QTest::addColumn<bool>("dialogOk");
        QTest::addColumn<int>("printedCount");
        // Imprimer gives 5, the number of lines on the Desk's tape, not 2 plus 5; Annuler leaves
        // the 2 set before the call.
        QTest::newRow("Imprimer") << QByteArray("Command1") << true << 5;
        QTest::newRow("Annuler") << QByteArray("Command2") << false << 2;
    }
    void printedCountFollowsTheConfirmedPrint()
    {
        QFETCH(QByteArray, button);
        Desk desk;
        desk.handOver.printedCount = 2;
        QWidget owner;
        owner.setGeometry(200, 150, 900, 700);
        owner.show();
        QPoint centre;
        // Started before ClickWhenShown, and zero timers fire in the order they were started, so
        // the centre is read before the click closes the dialog.
        QTimer::singleShot(0, [&centre] { centre = QApplication::activeModalWidget()->geometry().center(); });
        ClickWhenShown(button.constData());
        // Blocks until the dialog closes; both timers fire inside it.
        PrintTapeList(&owner, desk.printer, desk.tape, desk.clock, desk.handOver);
        QTEST(desk.handOver.dialogOk, "dialogOk");
        QTEST(desk.handOver.printedCount, "printedCount");
        // A Manhattan distance of up to 2 pixels allows for rounding when the dialog is centred on
        // its owner.
        QVERIFY((centre - owner.geometry().center()).manhattanLength() <= 2);
    }
};

QTEST_MAIN(TestFprint)
#include "tst_fprint.moc"
