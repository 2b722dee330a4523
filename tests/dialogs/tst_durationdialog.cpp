/*
 * Drives the duration window as a user would: keyboard focus, key clicks and mouse clicks on its
 * named children. The tests check the texts shown, the focus moves, the beeps and the
 * EnteredDuration it answers. OpenDuration, built on OpenDialog, opens a DurationDialog over its
 * own field controller with a counting beeper and a fixed clock, and finds controls by their
 * DurationDialogControls names. The last test calls the static run instead and reaches the modal
 * window from a zero-delay timer, because run blocks until the window closes.
 */
#include "controlledfield.h"
#include "durationdialog.h"
#include "fakes.h"
#include "fieldinputcontroller.h"
#include "opendialog.h"
#include "twipscale.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

namespace Controls = DurationDialogControls;

// Each accessor returns findChild's result, which is null if no child has that name.
struct OpenDuration : OpenDialog<DurationDialog>
{
    using OpenDialog::OpenDialog;

    ControlledField *start() const { return child<ControlledField>(Controls::StartField); }
    ControlledField *end() const { return child<ControlledField>(Controls::EndField); }
    QLabel *duration() const { return child<QLabel>(Controls::Duration); }
    QLabel *nextDay() const { return child<QLabel>(Controls::NextDay); }
    QPushButton *ok() const { return child<QPushButton>(Controls::Ok); }
    QPushButton *cancel() const { return child<QPushButton>(Controls::Cancel); }

    // Types into whatever has the focus, as the keyboard does.
    static void type(const QString &keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }
    // Sends one key to whatever has the focus, so the window's own focus handling decides where it
    // lands.
    static void press(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
};

} // namespace

class TestDurationDialog : public QObject
{
    Q_OBJECT

private slots:
    // Columns: the keys typed into the start and end fields, the texts shown, the duration
    // caption, the next-day mark, and the answer's label, hours and minutes.
    void startsAndEnds_data()
    {
        QTest::addColumn<QString>("startKeys");
        QTest::addColumn<QString>("endKeys");
        QTest::addColumn<QString>("startShown");
        QTest::addColumn<QString>("endShown");
        QTest::addColumn<QString>("duration");
        QTest::addColumn<bool>("nextDay");
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("hours");
        QTest::addColumn<int>("minutes");
        // Typing over the selected "0h00": nothing typed keeps it.
        QTest::newRow("0h00 to 0h00") << "" << "" << "0h00" << "0h00" << "24h00" << true
                                      << "[0h00=>24h00=24h00]" << 24 << 0;
        QTest::newRow("8h00 to 17h30") << "8h00" << "17h30" << "8h00" << "17h30" << "9h30" << false
                                       << "[8h00=>17h30=9h30]" << 9 << 30;
        // Crossing midnight gives 24 - 22 + 6 = 8h00 and shows the next-day mark.
        QTest::newRow("22h00 to 6h00") << "22h00" << "6h00" << "22h00" << "6h00" << "8h00" << true
                                       << "[22h00=>6h00=8h00]" << 8 << 0;
        // An end equal to the start counts as a whole day, 24h00.
        QTest::newRow("8h00 to 8h00") << "8h00" << "8h00" << "8h00" << "8h00" << "24h00" << true
                                      << "[8h00=>8h00=24h00]" << 24 << 0;
        QTest::newRow("24h00 to 0h00") << "24h00" << "" << "24h00" << "0h00" << "0h00" << true
                                       << "[24h00=>24h00=0h00]" << 0 << 0;
        // A 30h00 end is shown as typed, its label gives 30 - 24 = 6h00, and no next-day mark
        // appears.
        QTest::newRow("0h00 to 30h00") << "" << "30h00" << "0h00" << "30h00" << "30h00" << false
                                       << "[0h00=>6h00=30h00]" << 30 << 0;
        // The fields keep "8h3" and "9h" as typed, while the label writes them out as 8h30 and
        // 9h00, 30 minutes apart.
        QTest::newRow("8h3 to 9h") << "8h3" << "9h" << "8h3" << "9h" << "0h30" << false
                                   << "[8h30=>9h00=0h30]" << 0 << 30;
        // The start is capped to 24h00. The 1h end then lies one hour later, on the next day.
        QTest::newRow("start 25h becomes 24h00") << "25h" << "1h" << "24h00" << "1h" << "1h00" << true
                                                 << "[24h00=>1h00=1h00]" << 1 << 0;
        QTest::newRow("start 24h3 becomes 24h00") << "24h3" << "" << "24h00" << "0h00" << "0h00" << true
                                                  << "[24h00=>24h00=0h00]" << 0 << 0;
        QTest::newRow("negative end becomes 0h00") << "" << "-1" << "0h00" << "0h00" << "24h00" << true
                                                   << "[0h00=>24h00=24h00]" << 24 << 0;
        // The label gives 50 - 48 = 2h00 for the end, while the field keeps 50h00.
        QTest::newRow("end 50h00 shown on its day") << "" << "50h00" << "0h00" << "50h00" << "50h00" << false
                                                    << "[0h00=>2h00=50h00]" << 50 << 0;
    }
    // Focus starts in the start field. The first Return moves it to the end field, the second to
    // Ok, and the third accepts. No row may beep.
    void startsAndEnds()
    {
        QFETCH(QString, startKeys);
        QFETCH(QString, endKeys);
        OpenDuration window;
        QVERIFY(window.active());
        QCOMPARE(QApplication::focusWidget(), window.start());

        OpenDuration::type(startKeys);
        OpenDuration::press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.end());
        OpenDuration::type(endKeys);
        QTEST(window.start()->text(), "startShown");
        QTEST(window.end()->text(), "endShown");
        QTEST(window.duration()->text(), "duration");
        QTEST(window.nextDay()->isVisible(), "nextDay");

        OpenDuration::press(Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), window.ok());
        OpenDuration::press(Qt::Key_Return);
        QVERIFY(window.dialog.isHidden());
        QCOMPARE(window.dialog.result(), int(QDialog::Accepted));
        QVERIFY(window.dialog.answer());
        QTEST(window.dialog.answer()->label, "label");
        QTEST(window.dialog.answer()->hours, "hours");
        QTEST(window.dialog.answer()->minutes, "minutes");
        QCOMPARE(window.beeper.beeps, 0);
    }

    void opensInItsDesignState()
    {
        OpenDuration window;
        QVERIFY(window.active());
        QCOMPARE(window.dialog.windowTitle(), QStringLiteral("Durée"));
        QCOMPARE(window.start()->text(), QStringLiteral("0h00"));
        QCOMPARE(window.start()->selectedText(), QStringLiteral("0h00"));
        QCOMPARE(window.end()->text(), QStringLiteral("0h00"));
        QCOMPARE(window.duration()->text(), QStringLiteral("24h00"));
        QVERIFY(window.nextDay()->isVisible());
        // The window has no close button.
        QVERIFY(!window.dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));

        // 15 twips a pixel at 96 DPI; fields are placed inside their frame.
        const TwipScale scale(window.dialog.logicalDpiX());
        const auto px = [&scale](int twips) { return scale.toPixels(twips); };
        // Sizes and places are given in twips and converted through TwipScale at the dialog's own
        // DPI.
        QCOMPARE(window.dialog.size(), QSize(px(5580), px(2880)));
        QCOMPARE(window.start()->geometry(), QRect(px(2880), px(360), px(915), px(285)));
        QCOMPARE(window.start()->parentWidget()->pos(), QPoint(px(180), px(240)));
        // Ok's place inside the dialog is the sum of two twip offsets, converted after adding so
        // that rounding happens only once.
        QCOMPARE(window.ok()->mapTo(&window.dialog, QPoint()), QPoint(px(840 + 420), px(1800 + 300)));
    }

    // A screen reader tells the two hour fields apart: each has its own name, not the frame's.
    void fieldsHaveNamesOfTheirOwn()
    {
        OpenDuration window;
        const auto name = [](QWidget *field) { return QAccessible::queryAccessibleInterface(field)->text(QAccessible::Name); };
        QCOMPARE(name(window.start()), QStringLiteral("Heure de début"));
        QCOMPARE(name(window.end()), QStringLiteral("Heure de fin"));
    }

    // Up in the end field goes back to the start field; Up in the start field to "Annuler".
    void focusKeys()
    {
        // Down goes from the start field to the end field, Up goes back, and PageUp from the start
        // field goes to Cancel.
        OpenDuration window;
        QVERIFY(window.active());
        OpenDuration::press(Qt::Key_Down);
        QCOMPARE(QApplication::focusWidget(), window.end());
        OpenDuration::press(Qt::Key_Up);
        QCOMPARE(QApplication::focusWidget(), window.start());
        OpenDuration::press(Qt::Key_PageUp);
        QCOMPARE(QApplication::focusWidget(), window.cancel());
    }

    // The first Escape restores what the field held when it got the focus; with nothing left to
    // restore, Escape cancels, from a field or a button alike.
    void escapeRestoresThenCancels_data()
    {
        QTest::addColumn<bool>("onButton");
        QTest::newRow("in the field") << false;
        QTest::newRow("on Ok") << true;
    }
    // The typed 7 is undone by the first Escape with one beep. The second Escape rejects the
    // window without another beep.
    void escapeRestoresThenCancels()
    {
        QFETCH(bool, onButton);
        OpenDuration window;
        QVERIFY(window.active());
        OpenDuration::type(QStringLiteral("7"));
        OpenDuration::press(Qt::Key_Escape); // restores the start field, beeps
        QCOMPARE(window.start()->text(), QStringLiteral("0h00"));
        QCOMPARE(window.beeper.beeps, 1);
        QVERIFY(window.dialog.isVisible());
        // Moves the focus to Ok, so the same Escape is checked from a button.
        if (onButton)
            window.ok()->setFocus();
        OpenDuration::press(Qt::Key_Escape);
        QVERIFY(window.dialog.isHidden());
        QCOMPARE(window.dialog.result(), int(QDialog::Rejected));
        QVERIFY(!window.dialog.answer());
        QCOMPARE(window.beeper.beeps, 1);
    }

    // A close request is refused, and the window stays open.
    void closeRequestDoesNotEndIt()
    {
        OpenDuration window;
        QVERIFY(window.active());
        window.dialog.close();
        QVERIFY(window.dialog.isVisible());
    }

    // Each opening starts afresh: a window cancelled after an earlier one was confirmed answers
    // nothing (the earlier duration, still waiting, is the calculator's).
    void cancelAfterAnEarlierOk()
    {
        {
            // The inner block destroys the first window before the second opens.
            OpenDuration first;
            QVERIFY(first.active());
            OpenDuration::type(QStringLiteral("8h00"));
            OpenDuration::press(Qt::Key_Return);
            OpenDuration::type(QStringLiteral("17h30"));
            QTest::mouseClick(first.ok(), Qt::LeftButton);
            QCOMPARE(first.dialog.answer(), std::optional(EnteredDuration{9, 30, QStringLiteral("[8h00=>17h30=9h30]")}));
        }
        OpenDuration second;
        QVERIFY(second.active());
        QCOMPARE(second.start()->text(), QStringLiteral("0h00"));
        OpenDuration::type(QStringLiteral("9h"));
        QTest::mouseClick(second.cancel(), Qt::LeftButton);
        QVERIFY(second.dialog.isHidden());
        QVERIFY(!second.dialog.answer());
    }

    // A click that leaves no selection beeps and selects the character after the caret.
    void clickWithoutSelection()
    {
        OpenDuration window;
        QVERIFY(window.active());
        ControlledField *end = window.end();
        QTest::mouseClick(end, Qt::LeftButton, {}, QPoint(end->width() - 3, end->height() / 2));
        QCOMPARE(QApplication::focusWidget(), end);
        QCOMPARE(window.beeper.beeps, 1);
        QCOMPARE(end->selectedLength(), 0); // the caret is at the end: no character after it
        // A double click at the same spot does leave a selection.
        QTest::mouseDClick(end, Qt::LeftButton, {}, QPoint(end->width() - 3, end->height() / 2));
        QVERIFY(end->hasSelectedText());
    }

    // run shows the window modally and blocks, so the zero-delay timer acts from inside its event
    // loop. If the window never becomes active or has no focus, the timer rejects it, so the test
    // fails instead of hanging. The recorded centre must be within 2 pixels (Manhattan) of the
    // owner's centre, and no DurationDialog may stay under the owner afterwards.
    void runBuildsRunsAndDestroys()
    {
        CountingBeeper beeper;
        FixedClock clock;
        FieldInputController controller(beeper, clock);
        QWidget owner;
        owner.setGeometry(100, 100, 700, 500);
        owner.show();
        QPoint centre;
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!QTest::qWaitForWindowActive(dialog) || !dialog->focusWidget()) {
                dialog->done(QDialog::Rejected);
                return;
            }
            centre = dialog->geometry().center();
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("22h"));
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
            // The end "6", after a 22h start, gives 8h00 across midnight.
            QTest::keyClicks(dialog->focusWidget(), QStringLiteral("6"));
            QTest::mouseClick(dialog->findChild<QPushButton *>(Controls::Ok), Qt::LeftButton);
        });
        const std::optional<EnteredDuration> answer = DurationDialog::run(controller, &owner);
        QVERIFY(answer);
        QCOMPARE(answer->label, QStringLiteral("[22h00=>6h00=8h00]"));
        QVERIFY((centre - owner.geometry().center()).manhattanLength() <= 2);
        QVERIFY(!owner.findChild<DurationDialog *>());
    }
};

// The dialog tests show real widgets, so they need a full QApplication.
QTEST_MAIN(TestDurationDialog)
#include "tst_durationdialog.moc"
