// The tape of the real main window by keyboard and mouse: keys typed on it, moving and acting on
// lines, its context menu, what it shows, and several lines picked, added up and averaged.
#include "mainwindowlayout.h"
#include "tapeview.h"
#include "windowfixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHelpEvent>
#include <QImage>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <memory>

namespace {

namespace Controls = MainWindowControls;

// Types characters, "\n" Enter, "\x1b" Esc and "\b" Backspace into a widget.
void type(QWidget *widget, const QString &keys)
{
    // Each character becomes one key click. Only the three control characters get named keys; any
    // other character is sent through toLatin1.
    for (QChar c : keys) {
        if (c == u'\n')
            QTest::keyClick(widget, Qt::Key_Return);
        else if (c == u'\x1b')
            QTest::keyClick(widget, Qt::Key_Escape);
        else if (c == u'\b')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else
            QTest::keyClick(widget, c.toLatin1());
    }
}

TapeView *tapeView(WindowFixture &f)
{
    return f.control<TapeView>(Controls::Tape);
}

// Reads the display text of column 0 for each row of the tape's model, top row first. The tests
// then compare what the list holds, not what it paints.
QStringList tapeLines(WindowFixture &f)
{
    const QAbstractItemModel *model = tapeView(f)->model();
    QStringList lines;
    for (int row = 0; row < model->rowCount(); ++row)
        lines.append(model->data(model->index(row, 0)).toString());
    return lines;
}

// The rows the list shows selected, in order.
QList<int> pickedRows(QAbstractItemView *tape)
{
    // selectedRows gives no promised order, so the rows are sorted. This lets tests compare them
    // with fixed ascending lists.
    QList<int> rows;
    for (const QModelIndex &index : tape->selectionModel()->selectedRows())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// The centre is in viewport coordinates, which is what the mouse helpers and the tooltip event
// expect.
QPoint lineCentre(WindowFixture &f, int row)
{
    TapeView *tape = tapeView(f);
    return tape->visualRect(tape->model()->index(row, 0)).center();
}

// The click goes to the viewport, not the view, because an item view gets its mouse events on its
// viewport.
void clickLine(WindowFixture &f, int row, Qt::KeyboardModifiers modifiers = {})
{
    QTest::mouseClick(tapeView(f)->viewport(), Qt::LeftButton, modifiers, lineCentre(f, row));
}

// Matches the exact visible text among the actions added to the tape, and returns nullptr if none
// has it.
QAction *tapeAction(WindowFixture &f, const QString &text)
{
    for (QAction *action : tapeView(f)->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// The texts of the entries of the context menu that Shift+F10 opens on the widget, then closed.
QStringList menuOpenedByShiftF10(QWidget *widget)
{
    QStringList entries;
    // The zero-delay callback is armed before the key click. It runs while the menu opened by
    // Shift+F10 processes events: it copies every non-separator entry and closes the menu, so
    // keyClick can return with entries filled.
    QTimer::singleShot(0, [&entries] {
        if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
            for (QAction *action : menu->actions()) {
                if (!action->isSeparator())
                    entries.append(action->text());
            }
            menu->close();
        }
    });
    QTest::keyClick(widget, Qt::Key_F10, Qt::ShiftModifier);
    return entries;
}

// Three days and a title: "7h45 + 8h10 = 15h55", "Lundi", "1h00 + 6h45 = 7h45", "2h00 + 5h50 = 7h50".
void typeThreeDays(WindowFixture &f)
{
    // The title dialog is scripted before InsertTitle is clicked, so "Lundi" is given without a
    // real dialog. It lands as row 1, between the first calculation and the last two.
    type(f.display(), QStringLiteral("7h45+8h10="));
    f.dialogs.titlesToGive = {QStringLiteral("Lundi")};
    QTest::mouseClick(f.control(Controls::InsertTitle), Qt::LeftButton);
    type(f.display(), QStringLiteral("1h00+6h45=2h00+5h50="));
}

} // namespace

class TestTapeView : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Every test gets a fresh folder as the user-scope settings path. The window's settings
        // then never reach real files or carry over to the next test. Keeping the folder in
        // m_config keeps it alive for the whole test.
        m_config = std::make_unique<QTemporaryDir>();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
    }

    // keys: typed into the display, then `tapeKeys` with the tape focused.
    void keysTypedOnTheTapeGoToTheDisplay_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("tapeKeys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("a digit never searches the lines")
            << "7h45+8h10=1h00+2h00=" << "7h30+1h00=" << "8h30" << "7h30 + 1h00 = 8h30";
        // Esc throws away the half-typed 5h3 and leaves the tape as it was.
        QTest::newRow("Esc") << "7h45+8h10=5h3" << "\x1b" << "0h00" << "7h45 + 8h10 = 15h55";
        QTest::newRow("Backspace") << "7h45+8h10=5h" << "\b" << "5h00" << "7h45 + 8h10 = 15h55";
        // Enter on the tape does not act as equals. The pending "2h00 + " stays the last line and
        // the display reads 0h00.
        QTest::newRow("Enter recalls and is no equals")
            << "7h45+8h10=2h00+1" << "\n" << "0h00" << "2h00 + ";
    }
    void keysTypedOnTheTapeGoToTheDisplay()
    {
        QFETCH(QString, keys);
        QFETCH(QString, tapeKeys);
        WindowFixture f;
        type(f.display(), keys);
        // The display is typed first so the tape has lines. Only the keys in tapeKeys go to the
        // focused tape.
        tapeView(f)->setFocus();
        type(tapeView(f), tapeKeys);
        QTEST(f.display()->text(), "display");
        QTEST(tapeLines(f).last(), "lastLine");
    }

    void lettersOfTheCalculatorReachIt()
    {
        WindowFixture f;
        type(f.display(), QStringLiteral("1h00+2h00="));
        tapeView(f)->setFocus();
        // "d" typed on the tape runs the duration dialog once, as it would in the display.
        type(tapeView(f), QStringLiteral("d"));
        QCOMPARE(f.dialogs.durationRuns, 1);
        tapeView(f)->setFocus();
        // "c" clears the tape and gives the keyboard back to the display.
        type(tapeView(f), QStringLiteral("c"));
        QCOMPARE(tapeLines(f), QStringList());
        QCOMPARE(f.window.focusWidget(), f.display());
    }

    // From the last line, each key moves to a line, brought into view; Enter recalls it.
    void keysMoveAlongTheLines_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::newRow("Up") << int(Qt::Key_Up) << 18;
        QTest::newRow("Home") << int(Qt::Key_Home) << 0;
        // -1 stands for Page Up. Where it lands depends on how many lines fit the viewport, so the
        // test only asks for a row strictly between 0 and 18.
        QTest::newRow("Page Up") << int(Qt::Key_PageUp) << -1;
    }
    void keysMoveAlongTheLines()
    {
        QFETCH(int, key);
        QFETCH(int, row);
        WindowFixture f;
        // In decimal mode, line i is "0+i=", so its result is i and the display text names the row
        // recalled. Twenty lines are typed so that Page Up has more lines than fit the viewport.
        QTest::mouseClick(f.control(Controls::DecimalMode), Qt::LeftButton);
        for (int i = 0; i < 20; ++i)
            type(f.display(), QStringLiteral("0+%1=").arg(i));
        TapeView *tape = tapeView(f);
        tape->setFocus();
        // Focusing the tape makes the last line, row 19, current.
        QCOMPARE(tape->currentIndex().row(), 19);
        QTest::keyClick(tape, Qt::Key(key));
        const int now = tape->currentIndex().row();
        if (row >= 0)
            QCOMPARE(now, row);
        else
            QVERIFY2(now > 0 && now < 18, qPrintable(QString::number(now))); // a page up
        // Moving picks the line reached alone and scrolls it into view. The display keeps 19 until
        // Enter.
        QCOMPARE(pickedRows(tape), QList<int>{now});
        QVERIFY(tape->viewport()->rect().intersects(tape->visualRect(tape->model()->index(now, 0))));
        QCOMPARE(f.display()->text(), QStringLiteral("19"));
        QCOMPARE(f.window.focusWidget(), tape);

        // Enter recalls the current line's result and gives the keyboard back to the display.
        QTest::keyClick(tape, Qt::Key_Return);
        QCOMPARE(f.display()->text(), QString::number(now));
        QCOMPARE(f.window.focusWidget(), f.display());
        tape->setFocus();
        // End and then Page Down both stay on row 19, the last line, and pick it alone.
        QTest::keyClick(tape, Qt::Key_End);
        QCOMPARE(tape->currentIndex().row(), 19);
        QTest::keyClick(tape, Qt::Key_PageDown);
        QCOMPARE(tape->currentIndex().row(), 19);
        QCOMPARE(pickedRows(tape), QList<int>{19});
    }

    void deleteAsksAndF2EditsATitle()
    {
        WindowFixture f;
        typeThreeDays(f);
        TapeView *tape = tapeView(f);
        tape->setFocus();
        QTest::keyClick(tape, Qt::Key_Home);
        QTest::keyClick(tape, Qt::Key_Down); // the title
        QTest::keyClick(tape, Qt::Key_F2);
        // typeThreeDays already ran the title dialog once, so F2 on the title makes it two. It
        // shows the current title and asks no question.
        QCOMPARE(f.dialogs.titleRuns, 2);
        QCOMPARE(f.dialogs.titlesShown.last(), QStringLiteral("Lundi"));
        QCOMPARE(f.boxes.questions.size(), 0);

        tape->setFocus();
        // The scripted answer refuses. Delete asks once and all four lines stay.
        f.boxes.answers = {false};
        QTest::keyClick(tape, Qt::Key_Delete);
        QCOMPARE(f.boxes.questions.size(), 1);
        QCOMPARE(f.boxes.questions[0].second, QStringLiteral("supprimer la ligne ?"));
        QCOMPARE(tapeLines(f).size(), 4);

        tape->setFocus();
        // Up from the title reaches row 0, a calculation. F2 runs no dialog there. The scripted
        // answers are used up, so this deletion goes through.
        QTest::keyClick(tape, Qt::Key_Up);
        QTest::keyClick(tape, Qt::Key_F2); // a calculation has no title to edit
        QCOMPARE(f.dialogs.titleRuns, 2);
        QTest::keyClick(tape, Qt::Key_Delete);
        QCOMPARE(f.boxes.questions.size(), 2);
        QCOMPARE(tapeLines(f), QStringList({QStringLiteral("Lundi"), QStringLiteral("1h00 + 6h45 = 7h45"),
                                            QStringLiteral("2h00 + 5h50 = 7h50")}));
        // The title went too with its own question.
        tape->setFocus();
        // Home now reaches the title, the first row, and deleting it asks its own question.
        QTest::keyClick(tape, Qt::Key_Home);
        QTest::keyClick(tape, Qt::Key_Delete);
        QCOMPARE(f.boxes.questions.size(), 3);
        QCOMPARE(tapeLines(f).size(), 2);
    }

    void ctrlCCopiesTheLineMovedTo()
    {
        WindowFixture f;
        typeThreeDays(f);
        TapeView *tape = tapeView(f);
        tape->setFocus();
        QTest::keyClick(tape, Qt::Key_Home);
        // Home makes row 0 current, and Ctrl+C copies that line's whole text.
        QTest::keyClick(tape, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("7h45 + 8h10 = 15h55"));
    }

    void shiftF10OpensTheMenuOfTheFocusedControl_data()
    {
        QTest::addColumn<bool>("onTape");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QString>("notEntry");
        // Each menu holds an entry the other lacks, so the two checks tell whose menu opened.
        QTest::newRow("the tape's") << true << "Copier toute la bande" << "Copier en heures décimales";
        QTest::newRow("the display's") << false << "Copier en heures décimales" << "Copier toute la bande";
    }
    void shiftF10OpensTheMenuOfTheFocusedControl()
    {
        QFETCH(bool, onTape);
        QFETCH(QString, entry);
        QFETCH(QString, notEntry);
        WindowFixture f;
        type(f.display(), QStringLiteral("1h00+2h00="));
        // The cast gives both branches of the conditional the type QWidget *.
        QWidget *control = onTape ? static_cast<QWidget *>(tapeView(f)) : f.display();
        control->setFocus();
        const QStringList menu = menuOpenedByShiftF10(control);
        QVERIFY2(menu.contains(entry), qPrintable(menu.join(u',')));
        QVERIFY(!menu.contains(notEntry));
    }

    // The list's edges take the colour of its text while it has the keyboard focus.
    void aFrameShowsTheKeyboardFocus()
    {
        WindowFixture f;
        type(f.display(), QStringLiteral("1h00+2h00="));
        TapeView *tape = tapeView(f);
        const QColor mark = tape->palette().color(QPalette::Active, QPalette::Text);
        // Grabs the tape and counts how many of the four mid-edge pixels match the active text
        // colour. The count is 0 without focus and 4 with it.
        const auto edgesMarked = [tape, mark] {
            const QImage shown = tape->grab().toImage();
            const int w = shown.width();
            const int h = shown.height();
            int marked = 0;
            for (const QPoint &at : {QPoint(0, h / 2), QPoint(w - 1, h / 2), QPoint(w / 2, 0), QPoint(w / 2, h - 1)})
                marked += shown.pixelColor(at) == mark ? 1 : 0;
            return marked;
        };
        QCOMPARE(edgesMarked(), 0);
        tape->setFocus();
        QVERIFY(tape->hasFocus());
        QCOMPARE(edgesMarked(), 4);
        f.display()->setFocus();
        QCOMPARE(edgesMarked(), 0);
    }

    void titlesStandOutInBold()
    {
        WindowFixture f;
        typeThreeDays(f);
        const QAbstractItemModel *model = tapeView(f)->model();
        // Row 1 is the title "Lundi" from typeThreeDays, and only it is bold.
        QVERIFY(model->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
        QCOMPARE(model->index(1, 0).data().toString(), QStringLiteral("Lundi"));
    }

    void entriesThatWouldDoNothingAreGreyed()
    {
        WindowFixture f;
        // With the clipboard cleared, Coller starts greyed. QTRY_ waits because the entry's state
        // follows the clipboard's change, which may come after the call.
        QGuiApplication::clipboard()->clear();
        QAction *copyLine = tapeAction(f, QStringLiteral("Copier"));
        QAction *copyTape = tapeAction(f, QStringLiteral("Copier toute la bande"));
        QAction *undo = tapeAction(f, QStringLiteral("Annuler"));
        QAction *redo = tapeAction(f, QStringLiteral("Rétablir"));
        QAction *paste = nullptr;
        for (QAction *action : f.display()->actions()) {
            if (action->text() == QStringLiteral("Coller"))
                paste = action;
        }
        QVERIFY(copyLine && copyTape && undo && redo && paste);
        QVERIFY(!copyLine->isEnabled() && !copyTape->isEnabled() && !undo->isEnabled() && !redo->isEnabled());
        QTRY_VERIFY(!paste->isEnabled());

        type(f.display(), QStringLiteral("1h00+2h00=3h00+4h00="));
        QVERIFY(copyLine->isEnabled() && copyTape->isEnabled());
        // A click and then a double-click on row 0 delete that line after its question. This makes
        // Annuler available and leaves Rétablir greyed. The extra release ends the double-click's
        // press.
        QTest::mouseClick(tapeView(f)->viewport(), Qt::LeftButton, {}, lineCentre(f, 0));
        QTest::mouseDClick(tapeView(f)->viewport(), Qt::LeftButton, {}, lineCentre(f, 0));
        QTest::mouseRelease(tapeView(f)->viewport(), Qt::LeftButton, {}, lineCentre(f, 0));
        QVERIFY(undo->isEnabled() && !redo->isEnabled());
        undo->trigger();
        QVERIFY(!undo->isEnabled() && redo->isEnabled());

        QGuiApplication::clipboard()->setText(QStringLiteral("7h30"));
        QTRY_VERIFY(paste->isEnabled());

        // "c" asks the second question, the display reset. With the tape emptied, both copy
        // entries grey again.
        type(f.display(), QStringLiteral("c"));
        QCOMPARE(f.boxes.questions.size(), 2); // "Ok pour RAZ affichage ?" after the deletion's
        QVERIFY(!copyLine->isEnabled() && !copyTape->isEnabled());
    }

    void ctrlAndShiftPickLinesWithoutRecalling()
    {
        WindowFixture f;
        typeThreeDays(f);
        TapeView *tape = tapeView(f);
        // A plain click recalls the line's result, 15h55.
        clickLine(f, 0);
        QCOMPARE(f.display()->text(), QStringLiteral("15h55"));
        clickLine(f, 2, Qt::ControlModifier);
        clickLine(f, 3, Qt::ControlModifier);
        QCOMPARE(pickedRows(tape), QList<int>({0, 2, 3}));
        QCOMPARE(f.display()->text(), QStringLiteral("15h55"));
        // Worked numbers: 15h55 + 7h45 + 7h50 = 31h30, or 31.50 in decimal hours, and 31h30 / 3 =
        // 10h30.
        const QString summary = QStringLiteral("3 lignes sélectionnées : total 31h30 (31.50), moyenne 10h30");
        QCOMPARE(tape->accessibleDescription(), summary);
        // A tooltip event over row 1, which is not picked, still shows the summary of the picked
        // lines.
        QHelpEvent help(QEvent::ToolTip, lineCentre(f, 1), tape->viewport()->mapToGlobal(lineCentre(f, 1)));
        QApplication::sendEvent(tape->viewport(), &help);
        QTRY_COMPARE(QToolTip::text(), summary);
        QVERIFY(tapeAction(f, QStringLiteral("Additionner la sélection"))->isVisible());

        // Ctrl+click again leaves a line out.
        clickLine(f, 0, Qt::ControlModifier);
        QCOMPARE(pickedRows(tape), QList<int>({2, 3}));
        QCOMPARE(f.display()->text(), QStringLiteral("15h55"));

        // A plain click is the click it always was: its line alone, recalled.
        clickLine(f, 3);
        QCOMPARE(pickedRows(tape), QList<int>{3});
        QCOMPARE(f.display()->text(), QStringLiteral("7h50"));
        QCOMPARE(tape->accessibleDescription(), QString());
        QVERIFY(!tapeAction(f, QStringLiteral("Additionner la sélection"))->isVisible());

        // Shift+click picks the lines between, the title among them counting nothing.
        const QString twoDays = QStringLiteral("2 lignes sélectionnées : total 15h35 (15.58), moyenne 7h48");
        // Shift+click picks rows 1 to 3. The title counts nothing, so the sum is 7h45 + 7h50 =
        // 15h35. That is 15.58 rounded from 15.583, and the average 7h47.5 shows as 7h48.
        clickLine(f, 1, Qt::ShiftModifier);
        QCOMPARE(pickedRows(tape), QList<int>({1, 2, 3}));
        QCOMPARE(f.display()->text(), QStringLiteral("7h50"));
        QCOMPARE(tape->accessibleDescription(), twoDays);

        // Shift with the arrows extends from a line.
        clickLine(f, 2);
        tape->setFocus();
        QTest::keyClick(tape, Qt::Key_Down, Qt::ShiftModifier);
        QCOMPARE(pickedRows(tape), QList<int>({2, 3}));
        QCOMPARE(f.display()->text(), QStringLiteral("7h45"));
        QCOMPARE(tape->accessibleDescription(), twoDays);
    }

    void ctrlDoubleClickPicksAndDeletesNothing()
    {
        WindowFixture f;
        typeThreeDays(f);
        clickLine(f, 0);
        clickLine(f, 2, Qt::ControlModifier);
        // Ctrl+double-click only toggles picking: no question is asked and all four lines stay.
        QTest::mouseDClick(tapeView(f)->viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(f, 2));
        QTest::mouseRelease(tapeView(f)->viewport(), Qt::LeftButton, Qt::ControlModifier, lineCentre(f, 2));
        QCOMPARE(f.boxes.questions.size(), 0);
        QCOMPARE(tapeLines(f).size(), 4);
    }

    void decimalModeSaysNumbersOnly()
    {
        WindowFixture f;
        QTest::mouseClick(f.control(Controls::DecimalMode), Qt::LeftButton);
        // The results are 2.75 and -2.5. Their total is 0.25 and their mean 0.125, with no
        // hours-and-minutes form.
        type(f.display(), QStringLiteral("1+1.75=2-4.5="));
        clickLine(f, 0);
        clickLine(f, 1, Qt::ControlModifier);
        QCOMPARE(tapeView(f)->accessibleDescription(),
                 QStringLiteral("2 lignes sélectionnées : total 0.25, moyenne 0.125"));
    }

    void aTotalTooLongIsToldAndNotAddedUp()
    {
        WindowFixture f;
        QTest::mouseClick(f.control(Controls::DecimalMode), Qt::LeftButton);
        // The two results add up to 1999999999998, which the summary reports as too long. Adding
        // and averaging are greyed while copying stays.
        type(f.display(), QStringLiteral("999999999999+0=999999999999+0="));
        clickLine(f, 0);
        clickLine(f, 1, Qt::ControlModifier);
        QCOMPARE(tapeView(f)->accessibleDescription(), QStringLiteral("2 lignes sélectionnées : total trop long"));
        QAction *addUp = tapeAction(f, QStringLiteral("Additionner la sélection"));
        QVERIFY(addUp->isVisible());
        QVERIFY(!addUp->isEnabled());
        QVERIFY(!tapeAction(f, QStringLiteral("Moyenne de la sélection"))->isEnabled());
        QVERIFY(tapeAction(f, QStringLiteral("Copier la sélection"))->isEnabled());
    }

    // The picked lines 0, 2 and 3 of the three days, through the tape's menu.
    void theSelectionAddedUpAveragedOrCopied_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<QStringList>("added");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("added up") << "Additionner la sélection"
                                  << QStringList{"15h55 + 7h45 = 23h40", "23h40 + 7h50 = 31h30"} << "";
        QTest::newRow("averaged") << "Moyenne de la sélection"
                                  << QStringList{"15h55 + 7h45 = 23h40", "23h40 + 7h50 = 31h30", "31h30 / 3 = 10h30"}
                                  << "";
        QTest::newRow("copied") << "Copier la sélection" << QStringList()
                                << "7h45 + 8h10 = 15h55\nLundi\n1h00 + 6h45 = 7h45\n2h00 + 5h50 = 7h50\n";
    }
    void theSelectionAddedUpAveragedOrCopied()
    {
        QFETCH(QString, entry);
        QFETCH(QStringList, added);
        WindowFixture f;
        QGuiApplication::clipboard()->clear();
        typeThreeDays(f);
        const QStringList before = tapeLines(f);
        clickLine(f, 0);
        clickLine(f, 2, Qt::ControlModifier);
        clickLine(f, 3, Qt::ControlModifier);
        QCOMPARE(pickedRows(tapeView(f)), QList<int>({0, 2, 3}));
        // Only the copy case also picks the title.
        if (entry == u"Copier la sélection") // the title counts nothing, but is copied
            clickLine(f, 1, Qt::ControlModifier);
        tapeAction(f, entry)->trigger();
        QCOMPARE(tapeLines(f), before + added);
        QTEST(QGuiApplication::clipboard()->text(), "clipboard");
        if (added.isEmpty())
            return;
        // After adding or averaging, the keyboard is back in the display.
        QCOMPARE(f.window.focusWidget(), f.display());
        // One undo step takes every added line back.
        tapeAction(f, QStringLiteral("Annuler"))->trigger();
        QCOMPARE(tapeLines(f), before);
    }

private:
    // Scratch settings folder, replaced by init before each test.
    std::unique_ptr<QTemporaryDir> m_config;
};

// QTEST_MAIN builds a full QApplication, needed here for widgets, the clipboard and tooltips.
QTEST_MAIN(TestTapeView)
#include "tst_tapeview.moc"
