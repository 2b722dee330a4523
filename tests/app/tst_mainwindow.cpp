/*
 * Drives the calculator's main window through WindowFixture with simulated keys and mouse events,
 * then checks the display's text and selection, the tape's model and scrolling, colours, geometry
 * in twips and the settings left behind. Helpers turn a compact key string into clicks, read the
 * selection as a pair, find the pixel for a caret index, and cut one tape row in half at the
 * bottom. init points user-scope settings at a fresh temporary folder before each test, so a
 * second fixture in the same test reads back what the first wrote. The fixture's boxes, dialogs,
 * opener, beeper and printer record what the window asked, ran, opened, beeped or drew, and take
 * scripted answers.
 */
#include "darktheme.h"
#include "mainwindowlayout.h"
#include "twipscale.h"
#include "windowfixture.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QMenu>
#include <QLabel>
#include <QAbstractItemView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTableView>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolTip>
#include <QHelpEvent>

#include <memory>

namespace {

namespace Controls = MainWindowControls;

// Types a key sequence into a widget: plain characters as themselves, "\n" Enter, "\x1b" Esc,
// and named keys in angle brackets: <L> <R> <U> <Dn> left, right, up, down, <I> Insert,
// <Del> Delete, <B> Backspace, <Home>, <End>.
void type(QWidget *widget, const QString &keys)
{
    static const QHash<QString, Qt::Key> named{
        {"L", Qt::Key_Left}, {"R", Qt::Key_Right}, {"U", Qt::Key_Up}, {"Dn", Qt::Key_Down},
        {"I", Qt::Key_Insert}, {"Del", Qt::Key_Delete}, {"B", Qt::Key_Backspace},
        {"Home", Qt::Key_Home}, {"End", Qt::Key_End}};
    for (qsizetype i = 0; i < keys.size(); ++i) {
        const QChar c = keys[i];
        if (c == QLatin1Char('<')) {
            // The name runs from after '<' to the next '>', and i jumps to that '>' so that the
            // loop's ++i resumes after it; "<Dn>" sends Key_Down and consumes four characters.
            const qsizetype end = keys.indexOf(QLatin1Char('>'), i);
            QTest::keyClick(widget, named.value(keys.mid(i + 1, end - i - 1)));
            i = end;
        } else if (c == QLatin1Char('\n')) {
            QTest::keyClick(widget, Qt::Key_Return);
        } else if (c == QLatin1Char('\x1b')) {
            QTest::keyClick(widget, Qt::Key_Escape);
        } else {
            // Any other character is clicked as its Latin-1 char, which QTest turns into the
            // matching key with that character as text, so 'h', ':', 'x' and '*' arrive as a user
            // would type them.
            QTest::keyClick(widget, c.toLatin1());
        }
    }
}

// The display's selection as the field shows it: (start, length), the caret when nothing is selected.
QPair<int, int> selection(const QLineEdit *field)
{
    // Without a selection selectionStart() is -1, so the caret is reported with length 0 instead;
    // one pair then compares both a selected digit and a bare caret.
    if (field->hasSelectedText())
        return {field->selectionStart(), int(field->selectedText().size())};
    return {field->cursorPosition(), 0};
}

// A point of the field where a click puts the caret at `position` (the middle of the span of
// points that give that caret position).
QPoint caretPoint(QLineEdit *field, int position)
{
    // Scans every pixel column along the vertical middle, keeping the first and last x whose click
    // would give position. Aiming halfway between them keeps the point away from the edges, where
    // one pixel more gives the neighbouring index.
    const int y = field->height() / 2;
    int first = -1;
    int last = -1;
    for (int x = 0; x < field->width(); ++x) {
        if (field->cursorPositionAt(QPoint(x, y)) == position) {
            if (first < 0)
                first = x;
            last = x;
        }
    }
    if (position == field->text().size())
        last = qMin(last, first + 6); // just past the last character, not the far empty part
    return QPoint((first + last) / 2, y);
}

// Clicks the radio button as a user would, so the mode change and any question it raises go
// through the window's own handlers and the fixture's boxes.
void switchToDecimal(WindowFixture &f)
{
    QTest::mouseClick(f.control<QRadioButton>(Controls::DecimalMode), Qt::LeftButton);
}

// Returns the text of column 0 at row; row 0 holds the oldest line and rowCount() - 1 the newest.
QString lineOnTape(WindowFixture &f, int row)
{
    const QAbstractItemModel *model = f.control<QAbstractItemView>(Controls::Tape)->model();
    return model->data(model->index(row, 0)).toString();
}

int tapeRows(WindowFixture &f)
{
    return f.control<QAbstractItemView>(Controls::Tape)->model()->rowCount();
}

// Sizes the tape so that it shows some whole rows and half of one more, and scrolls it so that
// this half row is `row`. Returns a point in the visible half of the row.
QPoint showHalfOfRow(QTableView *tape, int row)
{
    // Every row is taken as tall as row 0. For rows 20 pixels high, the viewport is made 6 x 20 +
    // 10 = 130 pixels, and chrome (what the frame, header and scroll bars take beyond the
    // viewport) is added to get the widget's height.
    const int rowHeight = tape->rowHeight(0);
    const int wholeRows = 6;
    const int chrome = tape->height() - tape->viewport()->height();
    tape->resize(tape->width(), chrome + wholeRows * rowHeight + rowHeight / 2);
    // The scroll bar is expected to count rows, so a value of row - 6 puts that row at the top.
    // For row 13 the value 7 shows rows 7 to 12 whole and cuts row 13 at the bottom; the check
    // below fails the test when the row is not cut by the viewport's bottom edge.
    tape->verticalScrollBar()->setValue(row - wholeRows);
    const QRect half = tape->visualRect(tape->model()->index(row, 0));
    const int bottom = tape->viewport()->height();
    // qFail only records the failure, and the caller goes on with the point returned below.
    if (!(half.top() < bottom && half.bottom() >= bottom))
        QTest::qFail(qPrintable(QStringLiteral("row %1 is not half visible: %2..%3 in %4")
                                    .arg(row).arg(half.top()).arg(half.bottom()).arg(bottom)),
                     __FILE__, __LINE__);
    // y is midway between the row's top and the viewport's bottom, so it lies in the half that
    // shows.
    return QPoint(half.center().x(), (half.top() + bottom) / 2);
}

// A double click as the desktop delivers it: press, release, double click, release.
void doubleClick(QWidget *widget, const QPoint &at)
{
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}


// Matches the action's text exactly, accents and apostrophes included. When nothing matches, it
// records a failure and returns nullptr.
QAction *actionNamed(const QList<QAction *> &actions, const QString &text)
{
    for (QAction *action : actions) {
        if (action->text() == text)
            return action;
    }
    QTest::qFail(qPrintable(QStringLiteral("no entry %1").arg(text)), __FILE__, __LINE__);
    return nullptr;
}

// Tests open this one file with NativeFormat and with IniFormat; on Unix-like systems the native
// format is the same INI text, so either format reads what the window wrote.
QString settingsFile(const QTemporaryDir &folder)
{
    return folder.filePath(QStringLiteral("Vexcalc.conf"));
}

} // namespace

class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Each test has its own settings file, never the user's.
        m_config = std::make_unique<QTemporaryDir>();
        // Replacing the pointer destroys the previous QTemporaryDir, which removes its folder and
        // whatever the last test wrote there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
    }

    // With no settings the window opens at its design size. At the 15 twips per pixel these
    // numbers assume, the 462 x 282 client area is 6930 x 4230 twips, and the frame brings the
    // outer size to 7050 x 4635.
    void firstRunShowsTheDesignState()
    {
        WindowFixture f;
        const WindowFrame frame = f.window.frameInTwips();
        QCOMPARE(frame.width, 7050.0);
        QCOMPARE(frame.height, 4635.0);
        QCOMPARE(f.display()->text(), QStringLiteral("0h00"));
        // (0, 1) means the hours digit of 0h00 is selected, ready to be typed over.
        QCOMPARE(selection(f.display()), qMakePair(0, 1));
        QCOMPARE(f.control<QLineEdit>(Controls::SignField)->text(), QStringLiteral(" +"));
        QCOMPARE(f.control<QLabel>(Controls::DecimalHours)->text(), QStringLiteral("0.00"));
        QVERIFY(f.control<QRadioButton>(Controls::HoursMode)->isChecked());
        QVERIFY(!f.control<QCheckBox>(Controls::JournalBox)->isChecked());
        QVERIFY(f.control(Controls::DecimalFrame)->isVisible());
        QVERIFY(f.control(Controls::Duration)->isEnabled());
        QCOMPARE(f.window.focusWidget(), f.display());
        QCOMPARE(f.window.windowTitle(), QStringLiteral("Dezozodevo Vexaro 4.1"));
        QVERIFY(!f.window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    }

    void everyControlStandsWhereTheTablePutsIt()
    {
        WindowFixture f;
        const TwipScale scale(f.window.logicalDpiX());
        // Each table row must match a live widget: found by object name, placed at its twips
        // rectangle converted at the window's logical DPI, and given a non-empty accessible name.
        // Its parent must be the row's container, or the default container named below when the
        // row names none.
        for (const ControlLayout &row : MainWindowLayout::controls()) {
            QWidget *control = f.window.findChild<QWidget *>(row.name);
            QVERIFY2(control, qPrintable(row.name));
            QCOMPARE(control->geometry(), scale.toPixels(QRectF(row.twips)));
            const QString container = row.container.isEmpty() ? QStringLiteral("dezozodevo") : row.container;
            QCOMPARE(control->parentWidget()->objectName(), container);
            QVERIFY2(!control->accessibleName().isEmpty(), qPrintable(row.name));
        }
    }

    // Each row types its keys into the display and expects the display, the decimal-hours label
    // and the newest tape line. Worked example: 7h30 + 1h45 is 450 + 105 = 555 minutes, shown as
    // 9h15 and as 9 + 15/60 = 9.25. ':', ';', 'H' and ',' also separate hours from minutes, Enter
    // also gives '=', and 'x', 'X' and '*' all multiply.
    void typedCalculations_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tape");
        QTest::newRow("7h30+1h45=") << "7h30+1h45=" << "9h15" << "9.25" << "7h30 + 1h45 = 9h15";
        QTest::newRow("colon, comma and Enter") << "7:30+1,45\n" << "9h15" << "9.25" << "7h30 + 1h45 = 9h15";
        // 150 minutes x 3 = 450 minutes, shown as 7h30 or 7.50. The tape writes the separator as h
        // whichever key typed it.
        QTest::newRow("semicolon, H and *") << "2;30*3=" << "7h30" << "7.50" << "2h30 x 3 = 7h30";
        // The second X chains the calculation: 1h00 x 2 gives 2h00, which becomes the first
        // operand, so the newest line reads 2h00 x 3 = 6h00.
        QTest::newRow("x and X multiply") << "1H00x2X3=" << "6h00" << "6.00" << "2h00 x 3 = 6h00";
        // 60 - 150 = -90 minutes. The tape line carries the minus, while the display and the label
        // show the magnitude, 1h30 and 1.50, with the sign going to the separate sign field.
        QTest::newRow("minus and divide") << "1h00-2h30=" << "1h30" << "1.50" << "1h00 - 2h30 = -1h30";
        // The 'a' is ignored, and 7 and 1 are taken as whole hours: 7h00 + 1h00.
        QTest::newRow("a letter changes nothing") << "7a+1=" << "8h00" << "8.00" << "7h00 + 1h00 = 8h00";
        // Backspace removes the h, leaving 7, which is read as 7h00.
        QTest::newRow("backspace") << "7h<B>+1=" << "8h00" << "8.00" << "7h00 + 1h00 = 8h00";
    }
    void typedCalculations()
    {
        WindowFixture f;
        QFETCH(QString, keys);
        type(f.display(), keys);
        QTEST(f.display()->text(), "display");
        QTEST(f.control<QLabel>(Controls::DecimalHours)->text(), "label");
        QTEST(lineOnTape(f, tapeRows(f) - 1), "tape");
    }

    void escapeDropsThePendingLine()
    {
        WindowFixture f;
        // The operator puts the pending line "7h30 + " on the tape; Esc before '=' drops that line
        // together with the operand, leaving no rows and 0h00.
        type(f.display(), QStringLiteral("7h30+1h45\x1b"));
        QCOMPARE(f.display()->text(), QStringLiteral("0h00"));
        QCOMPARE(tapeRows(f), 0);
    }

    // selStart and selLength are as selection() reports them: length 1 is a digit selected to be
    // typed over, length 0 a bare caret. Left and Right skip the h or the point, a Left stops on
    // the first digit, and in decimal mode a Right from the last digit leaves a caret at the end.
    void keysMoveTheSelection_data()
    {
        QTest::addColumn<bool>("decimal");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::newRow("second minutes digit selected") << false << "7h35" << "7h35" << 3 << 1;
        QTest::newRow("left walks one digit") << false << "7h35<L>" << "7h35" << 2 << 1;
        QTest::newRow("left passes the separator") << false << "7h35<L><L>" << "7h35" << 0 << 1;
        QTest::newRow("left stops on the first digit") << false << "7h35<L><L><L>" << "7h35" << 0 << 1;
        QTest::newRow("right enters the minutes of 7h00") << false << "7<R>" << "7h00" << 2 << 1;
        QTest::newRow("a minutes digit replaces the selected one") << false << "7<R>4" << "7h40" << 3 << 1;
        // The row expects 7 to be refused as the first minutes digit, leaving 7h00 with that digit
        // still selected.
        QTest::newRow("7 refused as first minutes digit") << false << "7<R>7" << "7h00" << 2 << 1;
        QTest::newRow("decimal: left from the end") << true << "12.5<L><L><L>" << "12.5" << 0 << 1;
        QTest::newRow("decimal: right walks") << true << "12.5<L><L><L><R>" << "12.5" << 1 << 1;
        QTest::newRow("decimal: right past the separator") << true << "12.5<L><L><L><R><R>" << "12.5" << 3 << 1;
        QTest::newRow("decimal: right off the end") << true << "12.5<L><L><L><R><R><R>" << "12.5" << 4 << 0;
        // Insert turns the selection on the 2 of 12.5 into a caret before it. The 9 typed next
        // goes in there, giving 192.5 with the caret at the end, index 5.
        QTest::newRow("insert leaves a caret before the digit") << true << "12.5<L><L><I>" << "12.5" << 1 << 0;
        QTest::newRow("then a digit is inserted") << true << "12.5<L><L><I>9" << "192.5" << 5 << 0;
        QTest::newRow("insert on a minutes digit does nothing") << false << "7h35<I>" << "7h35" << 3 << 1;
        QTest::newRow("up and down are consumed") << false << "7h35<U><Dn>" << "7h35" << 3 << 1;
        QTest::newRow("home moves only the display's caret") << false << "7h35<Home>" << "7h35" << 0 << 0;
        // Home moved only the field's caret: the 1 typed next still replaces the selected second
        // minutes digit, so 7h35 becomes 7h31.
        QTest::newRow("the parts kept their selection") << false << "7h35<Home>1" << "7h31" << 3 << 1;
        QTest::newRow("end moves only the display's caret") << false << "7<End>" << "7h00" << 4 << 0;
        QTest::newRow("backspace on 7h gives 7h00") << false << "7h<B>" << "7h00" << 1 << 0;
    }
    void keysMoveTheSelection()
    {
        WindowFixture f;
        QFETCH(bool, decimal);
        QFETCH(QString, keys);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        // Decimal rows switch mode first, since the display then starts at 0 with no h.
        if (decimal)
            switchToDecimal(f);
        type(f.display(), keys);
        QTEST(f.display()->text(), "display");
        QCOMPARE(selection(f.display()), qMakePair(selStart, selLength));
    }

    // clickAt is the caret index that caretPoint aims at. The window turns the caret a click gives
    // into its own selection: the digit after the caret, the first minutes digit when the caret
    // sits before the h, or the last digit past the end. With one minutes digit or none typed, the
    // result is a bare caret instead.
    void clicksSelectADigit_data()
    {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<int>("clickAt");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        QTest::newRow("click on a minutes digit") << "7h35" << 2 << 2 << 1;
        QTest::newRow("click on the hours") << "17h35" << 0 << 0 << 1;
        QTest::newRow("click before the h selects the first minutes digit") << "7h30" << 1 << 2 << 1;
        QTest::newRow("click past the end selects the second minutes digit") << "7h35" << 4 << 3 << 1;
        QTest::newRow("click past the end of one minutes digit") << "7h3" << 3 << 3 << 0;
        // Typing 7 shows 7h00, yet a click at index 2 leaves the caret at 1, just after the hours.
        QTest::newRow("minutes not entered: caret back after the hours") << "7" << 2 << 1 << 0;
    }
    void clicksSelectADigit()
    {
        WindowFixture f;
        QFETCH(QString, keys);
        QFETCH(int, clickAt);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        type(f.display(), keys);
        QTest::mouseClick(f.display(), Qt::LeftButton, {}, caretPoint(f.display(), clickAt));
        QCOMPARE(selection(f.display()), qMakePair(selStart, selLength));
    }

    void clickedDigitIsOverwritten()
    {
        WindowFixture f;
        type(f.display(), QStringLiteral("17h35"));
        // A caret at index 1 of 17h35, between the 1 and the 7, selects the 7, so the 2 typed next
        // gives 12h35.
        QTest::mouseClick(f.display(), Qt::LeftButton, {}, caretPoint(f.display(), 1));
        type(f.display(), QStringLiteral("2"));
        QCOMPARE(f.display()->text(), QStringLiteral("12h35"));
    }

    void drags_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<QString>("thenType");
        QTest::addColumn<QString>("display");
        QTest::addColumn<int>("selStart");
        QTest::addColumn<int>("selLength");
        // from and to are caret indices in 7h30. A drag from 0 to 2 covers "7h", and the window
        // widens it to the whole entry (0, 4); a digit typed then starts a new operand, 5h00 with
        // the caret after the 5.
        QTest::newRow("two characters select everything") << 0 << 2 << "" << "7h30" << 0 << 4;
        QTest::newRow("a digit then starts a new operand") << 0 << 2 << "5" << "5h00" << 1 << 0;
        // The caret goes to the end of the entry, where the refresh selects the second minutes digit.
        QTest::newRow("exactly the h") << 1 << 2 << "" << "7h30" << 3 << 1;
    }
    void drags()
    {
        WindowFixture f;
        QFETCH(int, from);
        QFETCH(int, to);
        QFETCH(QString, thenType);
        QFETCH(int, selStart);
        QFETCH(int, selLength);
        type(f.display(), QStringLiteral("7h30"));
        // Press, move and release are sent separately, so the line edit selects by dragging
        // instead of treating the gesture as a click.
        QTest::mousePress(f.display(), Qt::LeftButton, {}, caretPoint(f.display(), from));
        QTest::mouseMove(f.display(), caretPoint(f.display(), to));
        QTest::mouseRelease(f.display(), Qt::LeftButton, {}, caretPoint(f.display(), to));
        type(f.display(), thenType);
        QTEST(f.display()->text(), "display");
        QCOMPARE(selection(f.display()), qMakePair(selStart, selLength));
    }

    void errorLock_data()
    {
        QTest::addColumn<QString>("unlock");
        QTest::newRow("Esc") << "\x1b";
        QTest::newRow("C") << "C";
        QTest::newRow("c") << "c";
    }
    void errorLock()
    {
        WindowFixture f;
        QFETCH(QString, unlock);
        switchToDecimal(f);
        // In decimal mode 999999999999 x 10 gives the 13-digit 9999999999990. That result stays
        // shown but locks the display, with the same hint set as tooltip and as accessible
        // description.
        type(f.display(), QStringLiteral("999999999999*10="));
        const QString locked = f.display()->text();
        QCOMPARE(locked, QStringLiteral("9999999999990"));
        const QString hint = QStringLiteral("Résultat trop long : Échap pour reprendre");
        QCOMPARE(f.display()->toolTip(), hint);
        QCOMPARE(f.display()->accessibleDescription(), hint);
        // While the display is locked, the digit 5 beeps. Left, Backspace, Delete, +, =, the point
        // and Right are dropped without a beep, and none of these keys changes the text.
        type(f.display(), QStringLiteral("5<L><B><Del>+=.<R>"));
        QCOMPARE(f.display()->text(), locked);
        QCOMPARE(f.beeper.beeps, 1); // the digit, not the other keys
        // A click does not unlock the display either: the digit typed after it beeps again, and so
        // does the keypad's 4 button.
        QTest::mouseClick(f.display(), Qt::LeftButton, {}, caretPoint(f.display(), 2));
        type(f.display(), QStringLiteral("4"));
        QCOMPARE(f.display()->text(), locked);

        QCOMPARE(f.beeper.beeps, 2);
        QTest::mouseClick(f.control(Controls::Digits[4]), Qt::LeftButton);
        QCOMPARE(f.beeper.beeps, 3);
        QCOMPARE(f.display()->text(), locked);

        // Esc, C or c each clear the lock: the display shows 0, both hints are gone, and 4 + 1
        // then computes normally.
        type(f.display(), unlock);
        QCOMPARE(f.display()->text(), QStringLiteral("0"));
        QCOMPARE(f.display()->toolTip(), QString());
        QCOMPARE(f.display()->accessibleDescription(), QString());
        type(f.display(), QStringLiteral("4+1="));
        QCOMPARE(f.display()->text(), QStringLiteral("5"));
    }

    // "Arrondir" in the display's menu rounds the way ticked; the way and "Conserver la bande à la
    // fermeture" are kept in the settings for the next run.
    void roundingAndKeepingTheTapeFromTheMenus()
    {
        {
            WindowFixture f;
            QAction *rounding = actionNamed(f.display()->actions(), QStringLiteral("Arrondir"));
            QVERIFY(rounding->menu());
            const QList<QAction *> entries = rounding->menu()->actions();
            QVERIFY(actionNamed(entries, QStringLiteral("au plus proche"))->isChecked());
            // Rounded to the nearest quarter hour, 7h38 gives 7h45, which is 7 minutes away
            // against 8 for 7h30.
            type(f.display(), QStringLiteral("7h38"));
            actionNamed(entries, QStringLiteral("au quart d'heure"))->trigger();
            QCOMPARE(f.display()->text(), QStringLiteral("7h45"));
            // Ticking "par défaut" and then the quarter hour again leaves 7h45, which is already
            // on a quarter.
            actionNamed(entries, QStringLiteral("par défaut"))->trigger();
            actionNamed(entries, QStringLiteral("au quart d'heure"))->trigger();
            QCOMPARE(f.display()->text(), QStringLiteral("7h45"));
            type(f.display(), QStringLiteral("+0h14"));
            // With rounding down ticked, rounding 0h14 to the half hour gives 0h00, so the newest
            // line adds nothing: 7h45 + 0h00 = 7h45.
            actionNamed(entries, QStringLiteral("à la demi-heure"))->trigger();
            type(f.display(), QStringLiteral("="));
            QCOMPARE(lineOnTape(f, 0), QStringLiteral("7h45 + 0h00 = 7h45"));
            QCOMPARE(f.window.focusWidget(), f.display());
            QVERIFY(rounding->isEnabled());

            switchToDecimal(f);
            QVERIFY(!rounding->isEnabled());
            QCOMPARE(rounding->toolTip(), QStringLiteral("En mode « Décimal », il n'y a pas de minutes à arrondir."));
            QAction *keep = actionNamed(f.control(Controls::Tape)->actions(),
                                        QStringLiteral("Conserver la bande à la fermeture"));
            QVERIFY(keep->isCheckable());
            QVERIFY(!keep->isChecked());
            keep->trigger();
        }
        // The first fixture's scope has ended here. The file it left must hold the keep-tape flag
        // as "true" and the rounding way as "down", and a new fixture must show both entries
        // ticked.
        QSettings stored(settingsFile(*m_config), QSettings::NativeFormat);
        QCOMPARE(stored.value(QStringLiteral("Tape/KeepAtClose")).toString(), QStringLiteral("true"));
        QCOMPARE(stored.value(QStringLiteral("Tape/RoundTowards")).toString(), QStringLiteral("down"));
        WindowFixture next;
        QVERIFY(actionNamed(next.control(Controls::Tape)->actions(), QStringLiteral("Conserver la bande à la fermeture"))
                    ->isChecked());
        QVERIFY(actionNamed(actionNamed(next.display()->actions(), QStringLiteral("Arrondir"))->menu()->actions(),
                            QStringLiteral("par défaut"))
                    ->isChecked());
    }

    void modeSwitch()
    {
        WindowFixture f;
        // Switching to Decimal hides the decimal-hours frame, disables Duration and restarts the
        // display at 0; 10 / 4 then shows 2.5. Going back to hours with no scripted answer empties
        // the tape, shows 0h00 and puts focus on the display.
        switchToDecimal(f);
        QVERIFY(!f.control(Controls::DecimalFrame)->isVisible());
        QVERIFY(!f.control(Controls::Duration)->isEnabled());
        QCOMPARE(f.display()->text(), QStringLiteral("0"));
        type(f.display(), QStringLiteral("10/4="));
        QCOMPARE(f.display()->text(), QStringLiteral("2.5"));

        QTest::mouseClick(f.control<QRadioButton>(Controls::HoursMode), Qt::LeftButton);
        QVERIFY(f.control(Controls::DecimalFrame)->isVisible());
        QVERIFY(f.control(Controls::Duration)->isEnabled());
        QCOMPARE(f.display()->text(), QStringLiteral("0h00"));
        QCOMPARE(tapeRows(f), 0);
        QCOMPARE(f.window.focusWidget(), f.display());
    }

    void modeSwitchAnsweredNoKeepsTheTape()
    {
        WindowFixture f;
        type(f.display(), QStringLiteral("1+1=2+2="));
        // Two calculations put two lines on the tape, so the switch raises one question. Answering
        // no keeps both lines, although the display still restarts at 0.
        f.boxes.answers = {false};
        switchToDecimal(f);
        QCOMPARE(f.boxes.questions.size(), 1);
        QCOMPARE(f.boxes.questions[0].second, QStringLiteral("Ok pour RAZ affichage ?"));
        QCOMPARE(tapeRows(f), 2);
        QCOMPARE(f.display()->text(), QStringLiteral("0"));
    }

    void durationKeyFollowsTheButton()
    {
        WindowFixture f;
        // 'd' opens the duration dialog once. After "2*", with a multiplication pending, 'D' opens
        // nothing; nor does it in decimal mode, where the Duration button is disabled.
        type(f.display(), QStringLiteral("d"));
        QCOMPARE(f.dialogs.durationRuns, 1);
        type(f.display(), QStringLiteral("2*D"));
        QCOMPARE(f.dialogs.durationRuns, 1);
        switchToDecimal(f);
        type(f.display(), QStringLiteral("D"));
        QCOMPARE(f.dialogs.durationRuns, 1);
    }

    void tapeClickRecallsAndDoubleClickDeletes()
    {
        WindowFixture f;
        type(f.display(), QStringLiteral("6h00+1h05=2+3="));
        QCOMPARE(tapeRows(f), 2);
        auto *tape = f.control<QAbstractItemView>(Controls::Tape);
        const QPoint first = tape->visualRect(tape->model()->index(0, 0)).center();

        // Row 0 is 6h00 + 1h05 = 7h05 and row 1 is 2h00 + 3h00 = 5h00. A single click on row 0
        // recalls its result into the display.
        QTest::mouseClick(tape->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(f.display()->text(), QStringLiteral("7h05"));

        // A double click as the desktop delivers it: press, release, double click, release.
        QTest::mouseClick(tape->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseDClick(tape->viewport(), Qt::LeftButton, {}, first);
        QTest::mouseRelease(tape->viewport(), Qt::LeftButton, {}, first);
        // The double click asks once whether to delete the line. With no scripted answer the line
        // is deleted, leaving only the 2 + 3 line.
        QCOMPARE(f.boxes.questions.size(), 1);
        QCOMPARE(f.boxes.questions[0], qMakePair(QStringLiteral("Dezozodevo Vexaro"), QStringLiteral("supprimer la ligne ?")));
        QCOMPARE(tapeRows(f), 1);
        QCOMPARE(lineOnTape(f, 0), QStringLiteral("2h00 + 3h00 = 5h00"));
        // The release that ends the double click recalls nothing from the line now under the mouse.
        QCOMPARE(f.display()->text(), QStringLiteral("7h05"));
    }

    // lines: "c" a calculation, "t" a title; the double click goes to the half-visible `row`.
    void doubleClickActsOnTheLineOfTheFirstClick_data()
    {
        QTest::addColumn<QString>("lines");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("title");
        QTest::newRow("last line of the tape") << "cccccccccccccc" << 13 << false;
        QTest::newRow("calculation above a title") << "ccccccccccccct" << 12 << false;
        QTest::newRow("title above a calculation") << "cccccccccccctc" << 12 << true;
    }
    // Fourteen lines in decimal mode overflow the tape, so showHalfOfRow can cut row in half at
    // the bottom. On a calculation, the double click must ask and then delete exactly the line
    // under the first click, and that line must be current while the question is open. On a title,
    // it shows that title's dialog, keeps the row current and deletes nothing.
    void doubleClickActsOnTheLineOfTheFirstClick()
    {
        QFETCH(QString, lines);
        QFETCH(int, row);
        QFETCH(bool, title);
        WindowFixture f;
        switchToDecimal(f);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i] == QLatin1Char('t')) {
                // titlesToGive is what the title dialog returns on the next InsertTitle click, so
                // each title is named after its position in lines.
                f.dialogs.titlesToGive = {QStringLiteral("Titre %1").arg(i)};
                QTest::mouseClick(f.control(Controls::InsertTitle), Qt::LeftButton);
            } else {
                type(f.display(), QStringLiteral("%1+1=").arg(i));
            }
        }
        QCOMPARE(tapeRows(f), int(lines.size()));
        auto *tape = f.control<QTableView>(Controls::Tape);
        const QString target = lineOnTape(f, row);
        const QPoint at = showHalfOfRow(tape, row);
        bool selectedWhileAsked = false;
        // onQuestion runs while the question is open, before any deletion, and records whether the
        // target row was current at that moment.
        f.boxes.onQuestion = [&] { selectedWhileAsked = tape->currentIndex().row() == row; };

        doubleClick(tape->viewport(), at);
        if (title) {
            QCOMPARE(f.boxes.questions.size(), 0);
            QCOMPARE(f.dialogs.titlesShown.last(), target);
            QCOMPARE(tape->currentIndex().row(), row);
            QCOMPARE(tapeRows(f), int(lines.size()));
        } else {
            QCOMPARE(f.boxes.questions.size(), 1);
            QVERIFY(selectedWhileAsked);
            QCOMPARE(tapeRows(f), int(lines.size()) - 1);
            for (int i = 0; i < tapeRows(f); ++i)
                QVERIFY(lineOnTape(f, i) != target);
        }
    }

    void aClickDoesNotScrollTheTape()
    {
        WindowFixture f;
        switchToDecimal(f);
        for (int i = 0; i < 14; ++i)
            type(f.display(), QStringLiteral("%1+1=").arg(i));
        auto *tape = f.control<QTableView>(Controls::Tape);
        const QPoint at = showHalfOfRow(tape, 13);
        const int scrolled = tape->verticalScrollBar()->value();
        QTest::mouseClick(tape->viewport(), Qt::LeftButton, {}, at);
        QCOMPARE(f.display()->text(), QStringLiteral("14"));
        QCOMPARE(tape->verticalScrollBar()->value(), scrolled);
        // Nor a moment later, once no double click can follow.
        QTest::qWait(QApplication::doubleClickInterval() + 200);
        QCOMPARE(tape->verticalScrollBar()->value(), scrolled);
        // The keyboard still brings the line it moves to into view.
        QTest::keyClick(tape, Qt::Key_Up);
        QTest::keyClick(tape, Qt::Key_Down);
        QVERIFY(tape->viewport()->rect().contains(tape->visualRect(tape->model()->index(13, 0))));
    }

    // A tape taken back at the start (kept at the last close, or recovered) opens on its newest
    // lines, as a tape being typed does; so does one taken back into a window already shown.
    void aTapeTakenBackShowsItsLastLine_data()
    {
        QTest::addColumn<bool>("beforeTheWindowShows");
        QTest::newRow("at the start") << true;
        QTest::newRow("window shown") << false;
    }
    void aTapeTakenBackShowsItsLastLine()
    {
        QFETCH(bool, beforeTheWindowShows);
        QList<TapeLine> lines;
        {
            WindowFixture typed;
            // Typing 40 calculations in a first window gives real TapeLine values to restore.
            // Forty lines are more than the tape shows at once, so the scroll position matters.
            for (int i = 0; i < 40; ++i)
                type(typed.display(), QStringLiteral("%1h+1h=").arg(i));
            lines = typed.calculator.tape().lines();
        }
        WindowFixture f;
        // Hiding the window first makes the restore happen before it is shown again, as it does at
        // start-up.
        if (beforeTheWindowShows)
            f.window.hide();
        f.calculator.restoreTape(lines, true);
        f.window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f.window));
        auto *tape = f.control<QTableView>(Controls::Tape);
        QCOMPARE(tapeRows(f), 40);
        QVERIFY(tape->viewport()->rect().contains(tape->visualRect(tape->model()->index(39, 0))));
        QVERIFY(!tape->viewport()->rect().intersects(tape->visualRect(tape->model()->index(0, 0))));
    }

    void aLongLineIsReadWholeSidewaysAndInItsTooltip()
    {
        WindowFixture f;
        const QString longTitle(30, QLatin1Char('M'));
        f.dialogs.titlesToGive = {longTitle};
        QTest::mouseClick(f.control(Controls::InsertTitle), Qt::LeftButton);
        type(f.display(), QStringLiteral("1+1="));
        auto *tape = f.control<QTableView>(Controls::Tape);
        QVERIFY(tape->fontMetrics().horizontalAdvance(longTitle) > tape->viewport()->width());

        // The column is made wider than the title, which gives the horizontal scroll bar a range
        // that reaches the title's end.
        QVERIFY(tape->horizontalScrollBar()->maximum() > 0);
        QVERIFY(tape->columnWidth(0) > tape->fontMetrics().horizontalAdvance(longTitle));

        // Sends the ToolTip help event that a hover would produce straight to the viewport, and
        // reads the tooltip shown, or an empty string when none is shown.
        const auto tooltipAt = [tape](int row) {
            const QPoint at = tape->visualRect(tape->model()->index(row, 0)).center();
            QHelpEvent help(QEvent::ToolTip, at, tape->viewport()->mapToGlobal(at));
            QApplication::sendEvent(tape->viewport(), &help);
            return QToolTip::isVisible() ? QToolTip::text() : QString();
        };
        QCOMPARE(tooltipAt(1), QString()); // a line shown whole needs none
        QCOMPARE(tooltipAt(0), longTitle);
        QCOMPARE(tape->model()->index(0, 0).data(Qt::DisplayRole).toString(), longTitle);
    }

    void signBoxDoubleClickTogglesTheSign()
    {
        WindowFixture f;
        type(f.display(), QStringLiteral("7"));
        // A double click on the sign field flips + to -, and the display's text turns to the dark
        // red (128, 0, 0) used for negatives. The SignToggle button flips it back, and the text
        // returns to black.
        QTest::mouseDClick(f.control(Controls::SignField), Qt::LeftButton);
        QCOMPARE(f.control<QLineEdit>(Controls::SignField)->text(), QStringLiteral(" -"));
        QCOMPARE(f.display()->palette().color(QPalette::Text), QColor(128, 0, 0));
        QTest::mouseClick(f.control(Controls::SignToggle), Qt::LeftButton);
        QCOMPARE(f.control<QLineEdit>(Controls::SignField)->text(), QStringLiteral(" +"));
        QCOMPARE(f.display()->palette().color(QPalette::Text), QColor(Qt::black));
    }

    // Under a dark theme the window keeps the design's colours: dark text on the light tape and
    // display, black captions on the grey ground, the design's greens and reds.
    void aDarkThemeLeavesTheWindowAsDesigned()
    {
        // dark is declared before the fixture, so it is destroyed after the window; the whole
        // window is built and checked while dark exists.
        const DarkTheme dark;
        WindowFixture f;
        type(f.display(), QStringLiteral("7h45+8h10=1h00+2h00="));
        const QColor black(Qt::black);
        // field is the light background expected both for the tape's lines and for the display.
        const QColor field(236, 244, 255);
        const auto colour = [&f](QLatin1StringView name, QPalette::ColorRole role) {
            return f.control(name)->palette().color(role);
        };
        const QWidget *lines = f.control<QAbstractItemView>(Controls::Tape)->viewport();
        QCOMPARE(lines->palette().color(QPalette::Text), black);
        QCOMPARE(lines->palette().color(QPalette::Base), field);
        QCOMPARE(colour(Controls::Display, QPalette::Text), black);
        QCOMPARE(colour(Controls::Display, QPalette::Base), field);
        QCOMPARE(colour(Controls::HoursMode, QPalette::WindowText), black);
        QCOMPARE(colour(Controls::HoursMode, QPalette::Window), QColor(192, 192, 192));
        QCOMPARE(colour(Controls::Digits[7], QPalette::ButtonText), black);
        QCOMPARE(colour(Controls::Digits[7], QPalette::Button), QColor(239, 239, 239));
        QCOMPARE(colour(Controls::DecimalFrame, QPalette::WindowText), QColor(0, 64, 0));
        QCOMPARE(colour(Controls::DecimalHours, QPalette::Window), QColor(224, 224, 224));
        // After 1h00 + 2h00 = 3h00, subtracting 9 gives -6h00, which turns the display's text dark
        // red.
        type(f.display(), QStringLiteral("-9="));
        QCOMPARE(colour(Controls::Display, QPalette::Text), QColor(128, 0, 0));
    }

    void keypadButtons()
    {
        WindowFixture f;
        // Clicking 1, 2, separator, 3, x, 2, = enters 12h30 x 2: 750 minutes x 2 = 1500 minutes,
        // shown as 25h00 without wrapping at 24 hours.
        for (QLatin1StringView name : {Controls::Digits[1], Controls::Digits[2], Controls::Separator, Controls::Digits[3],
                                       Controls::Multiply, Controls::Digits[2], Controls::Equals})
            QTest::mouseClick(f.control(name), Qt::LeftButton);
        QCOMPARE(f.display()->text(), QStringLiteral("25h00")); // 12h30 x 2
        QCOMPARE(f.window.focusWidget(), f.display());
    }

    void keysTypedOnAFocusedKeypadButtonReachTheDisplay()
    {
        WindowFixture f;
        switchToDecimal(f);
        QWidget *seven = f.control(Controls::Digits[7]);
        // Presses Tab on whichever widget has focus until the 7 key has it. The bound of 60
        // presses stops the loop if the tab order never reaches that key.
        for (int tabs = 0; tabs < 60 && QApplication::focusWidget() != seven; ++tabs)
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), seven);

        // Each character is sent to whatever holds focus at that moment. The keys pass on to the
        // display and focus ends there, so 12 + 3 is computed and written to the tape.
        for (const QChar c : QStringLiteral("12+3\n"))
            type(QApplication::focusWidget(), QString(c));
        QCOMPARE(lineOnTape(f, 0), QStringLiteral("12 + 3 = 15"));
        QCOMPARE(QApplication::focusWidget(), f.display());

        // Space still presses the focused button; Esc typed there resets the operand.
        seven->setFocus(Qt::TabFocusReason);
        QTest::keyClick(seven, Qt::Key_Space);
        QCOMPARE(f.display()->text(), QStringLiteral("7"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QCOMPARE(f.display()->text(), QStringLiteral("0"));
    }

    // Enter on a focused button of the window's own presses it; on a key of the keypad it is "=".
    void enterOnAFocusedButton_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("happened");
        QTest::newRow("7") << QString(Controls::Digits[7]) << "=";
        QTest::newRow("Clear") << QString(Controls::Clear) << "=";
        QTest::newRow("=") << QString(Controls::Equals) << "=";
        QTest::newRow("insèrer un titre") << QString(Controls::InsertTitle) << "titre";
        QTest::newRow("Durée") << QString(Controls::Duration) << "durée";
        QTest::newRow("imprimer la liste") << QString(Controls::PrintTape) << "Mise en forme pour impression";
        QTest::newRow("à propos") << QString(Controls::About) << "À propos";
        QTest::newRow("?") << QString(Controls::Help) << "aide";
        QTest::newRow("Décimal") << QString(Controls::DecimalMode) << "décimal";
    }
    void enterOnAFocusedButton()
    {
        QFETCH(QString, button);
        {
            // A help host is stored so that the help button has a page to open through the opener.
            QSettings stored(settingsFile(*m_config), QSettings::IniFormat);
            stored.setValue("StartUp/HelpHost", "aide.example.org");
        }
        WindowFixture f;
        type(f.display(), QStringLiteral("7+1"));
        QWidget *focused = f.window.findChild<QWidget *>(button);
        focused->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), focused);
        QString modal;
        QTimer closer; // goes with the test when no window opened
        closer.setSingleShot(true);
        // A button that opens a modal dialog makes keyClick wait in the dialog's event loop. The
        // zero-interval timer fires inside that loop, records the dialog's title and rejects the
        // dialog, so keyClick returns.
        connect(&closer, &QTimer::timeout, this, [&modal] {
            if (auto *window = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
                modal = window->windowTitle();
                window->done(QDialog::Rejected);
            }
        });
        closer.start(0);
        QTest::keyClick(focused, Qt::Key_Return);

        // Every effect seen is listed and the list is joined, so a key that did something extra,
        // or nothing, gives a different string. With "7+1" pending, "=" means the Enter completed
        // the line.
        QStringList happened;
        if (tapeRows(f) > 0 && lineOnTape(f, tapeRows(f) - 1).contains(QStringLiteral(" = ")))
            happened << QStringLiteral("=");
        if (f.dialogs.titleRuns > 0)
            happened << QStringLiteral("titre");
        if (f.dialogs.durationRuns > 0)
            happened << QStringLiteral("durée");
        if (!modal.isEmpty())
            happened << modal;
        if (!f.opener.opened.isEmpty())
            happened << QStringLiteral("aide");
        if (f.control<QRadioButton>(Controls::DecimalMode)->isChecked())
            happened << QStringLiteral("décimal");
        QTEST(happened.join(QLatin1Char(',')), "happened");
    }

    void refusedCloseKeepsTheWindowAndItsState()
    {
        WindowFixture f;
        type(f.display(), QStringLiteral("7h30+1"));
        f.boxes.answers = {false};
        // With the close question answered no, close() returns false and nothing changes: 1h00 is
        // still being typed after the pending "7h30 + " line, and no settings file is written.
        QVERIFY(!f.window.close());
        QCOMPARE(f.boxes.questions.value(0), qMakePair(QStringLiteral("Dezozodevo Vexaro"),
                                                       QStringLiteral("Fermer la calculette ?")));
        QVERIFY(f.window.isVisible());
        QCOMPARE(f.display()->text(), QStringLiteral("1h00"));
        QCOMPARE(lineOnTape(f, 0), QStringLiteral("7h30 + "));
        QVERIFY(!QFile::exists(settingsFile(*m_config)));
    }

    void closeWritesTheFiveKeysAndTheNextRunRestoresThem()
    {
        {
            WindowFixture f;
            // At 15 twips per pixel, the position 45, 30 is 675, 450 twips. The 592 x 373 client
            // area is 8880 x 5595 twips, which the frame brings to 9000 x 6000.
            f.window.move(45, 30);
            f.window.resize(592, 373); // outer 9000 x 6000 twips
            QVERIFY(f.window.close());
        }
        QSettings stored(settingsFile(*m_config), QSettings::IniFormat);
        stored.beginGroup(QStringLiteral("StartUp"));
        // StartUp holds exactly five keys: the four frame values and an empty Log, since the
        // journal box is unticked.
        QCOMPARE(stored.childKeys().size(), 5);
        QCOMPARE(stored.value("Width").toString(), QStringLiteral("9000"));
        QCOMPARE(stored.value("Height").toString(), QStringLiteral("6000"));
        QCOMPARE(stored.value("Left").toString(), QStringLiteral("675"));
        QCOMPARE(stored.value("Top").toString(), QStringLiteral("450"));
        QCOMPARE(stored.value("Log").toString(), QString());

        WindowFixture next;
        const WindowFrame frame = next.window.frameInTwips();
        QCOMPARE(frame.width, 9000.0);
        QCOMPARE(frame.height, 6000.0);
        QCOMPARE(frame.left, 675.0);
        QCOMPARE(frame.top, 450.0);
        QVERIFY(!next.control<QCheckBox>(Controls::JournalBox)->isChecked());
    }

    void aPositionOffEveryScreenStartsAtTheOrigin()
    {
        {
            QSettings stored(settingsFile(*m_config), QSettings::IniFormat);
            // Left and Top lie far past any screen, and Width is given without Height.
            stored.setValue("StartUp/Left", "900000");
            stored.setValue("StartUp/Top", "600000");
            stored.setValue("StartUp/Width", "9000");
        }
        WindowFixture f;
        const WindowFrame frame = f.window.frameInTwips();
        // The window then starts at the origin and at its design size; the lone Width is not
        // applied.
        QCOMPARE(QPointF(frame.left, frame.top), QPointF(0, 0));
        QCOMPARE(QSizeF(frame.width, frame.height), QSizeF(7050, 4635));
    }

    void controlsKeepTheirProportions_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSizeF>("outer");
        // client is the requested pixel size and outer the expected frame in twips. At twice the
        // design, 924 x 564 pixels is 13860 x 8460 twips, plus the frame's 120 x 405. A 40 x 40
        // request is held at the minimum, which measures 3600 x 2205 outside.
        QTest::newRow("the design") << QSize(462, 282) << QSizeF(7050, 4635);
        QTest::newRow("twice the design") << QSize(924, 564) << QSizeF(13980, 8865);
        QTest::newRow("below the minimum") << QSize(40, 40) << QSizeF(3600, 2205);
    }
    void controlsKeepTheirProportions()
    {
        WindowFixture f;
        QFETCH(QSize, client);
        QFETCH(QSizeF, outer);
        f.window.resize(client);
        const WindowFrame frame = f.window.frameInTwips();
        QCOMPARE(QSizeF(frame.width, frame.height), outer);
        // The tape's frame is designed at 3180,780 3735 x 2655 of a client area of 6930 x 4230.
        const TwipScale scale(f.window.logicalDpiX());
        // kx and ky compare the client's actual size in twips with the design's 6930 x 4230, so a
        // size held at the minimum is measured as it is shown. At the design size both factors are
        // 1, and the tape frame lands at 212, 52, 249 x 177 pixels.
        const double kx = scale.toTwips(f.window.width()) / 6930;
        const double ky = scale.toTwips(f.window.height()) / 4230;
        QCOMPARE(f.control(Controls::TapeFrame)->geometry(), scale.toPixels(QRectF(3180 * kx, 780 * ky, 3735 * kx, 2655 * ky)));
        QCOMPARE(f.control(Controls::Digits[7])->font().pointSizeF(), 8.25);
        // Every control, the bottom row included, stands inside the client area.
        for (QWidget *control : f.window.findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (control->isWindow() || control->isHidden())
                continue;
            QVERIFY2(f.window.rect().contains(control->geometry()), qPrintable(control->objectName()));
            for (QWidget *inner : control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
                if (!inner->isWindow() && !inner->isHidden())
                    QVERIFY2(control->rect().contains(inner->geometry()), qPrintable(inner->objectName()));
            }
        }
    }

    void helpOpensThePageOfTheHost()
    {
        {
            QSettings stored(settingsFile(*m_config), QSettings::IniFormat);
            stored.setValue("StartUp/HelpHost", "aide.example.org");
        }
        WindowFixture f;
        // The stored host decides where the help page is. The click hands exactly one URL, https
        // on that host with a fixed path, to the opener.
        QTest::mouseClick(f.control(Controls::Help), Qt::LeftButton);
        QCOMPARE(f.opener.opened,
                 QList<QUrl>{QUrl(QStringLiteral("https://aide.example.org/viderov-arezev-udirazu/redadozuz.htm"))});
    }

    // F1 opens the help as "?" does; when the desktop cannot open it the user is told, in
    // French, which page could not be opened.
    void helpByKeyOrButton_data()
    {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("opens");
        QTest::newRow("F1") << true << true;
        QTest::newRow("?") << false << true;
        QTest::newRow("F1, nothing to open it") << true << false;
        QTest::newRow("?, nothing to open it") << false << false;
    }
    void helpByKeyOrButton()
    {
        QFETCH(bool, byKey);
        QFETCH(bool, opens);
        {
            QSettings stored(settingsFile(*m_config), QSettings::IniFormat);
            stored.setValue("StartUp/HelpHost", "aide.example.org");
        }
        WindowFixture f;
        // opens tells the opener whether the desktop succeeds; the URL is recorded either way.
        f.opener.opens = opens;
        if (byKey)
            QTest::keyClick(f.display(), Qt::Key_F1);
        else
            QTest::mouseClick(f.control(Controls::Help), Qt::LeftButton);
        const QUrl page(QStringLiteral("https://aide.example.org/viderov-arezev-udirazu/redadozuz.htm"));
        QCOMPARE(f.opener.opened, QList<QUrl>{page});
        if (opens) {
            QVERIFY(f.boxes.messages.isEmpty());
            return;
        }
        // On failure exactly one message appears. It is titled applicationTitle, and its text
        // contains the full address of the page.
        QCOMPARE(f.boxes.messages.size(), 1);
        QCOMPARE(f.boxes.messages.first().first, applicationTitle);
        QVERIFY2(f.boxes.messages.first().second.contains(page.toString()), qPrintable(f.boxes.messages.first().second));
    }

    void printingTheListCountsItsLinesAsPrinted_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("printedCount");
        QTest::addColumn<bool>("drawn");
        QTest::newRow("Imprimer") << "Imprimer" << 3 << true;
        QTest::newRow("Annuler") << "Annuler" << 0 << false;
    }
    void printingTheListCountsItsLinesAsPrinted()
    {
        WindowFixture f;
        QFETCH(QString, button);
        type(f.display(), QStringLiteral("1+1=2+2=3+3="));
        // The print dialog is modal, so the click on PrintTape waits in its event loop. This
        // zero-delay call runs inside that loop and presses the button whose text matches the row.
        QTimer::singleShot(0, this, [&] {
            QWidget *window = QApplication::activeModalWidget();
            QVERIFY(window);
            for (QPushButton *push : window->findChildren<QPushButton *>()) {
                if (push->text() == button)
                    QTest::mouseClick(push, Qt::LeftButton);
            }
        });
        QTest::mouseClick(f.control(Controls::PrintTape), Qt::LeftButton);
        QVERIFY(!QApplication::activeModalWidget());
        // Imprimer counts the three lines as printed and draws text on the fixture's printer.
        // Annuler counts none and draws nothing.
        QTEST(f.calculator.printedCount(), "printedCount");
        QTEST(!f.printer.recorder.texts.isEmpty(), "drawn");
        QCOMPARE(f.window.focusWidget(), f.display());
    }

    void aboutWindowShowsNameVersionAndCloses_data()
    {
        QTest::addColumn<bool>("byEscape");
        QTest::newRow("Fermer") << false;
        QTest::newRow("Escape") << true;
    }
    void aboutWindowShowsNameVersionAndCloses()
    {
        QFETCH(bool, byEscape);
        WindowFixture f;
        QStringList texts;
        // closeBox and stillOpen start at the failing values, so the checks below fail if the
        // timer never found the dialog.
        bool closeBox = true;
        bool stillOpen = true;
        QTimer::singleShot(0, this, [&] {
            QWidget *about = QApplication::activeModalWidget();
            QVERIFY(about);
            closeBox = about->windowFlags().testFlag(Qt::WindowCloseButtonHint);
            for (const QLabel *label : about->findChildren<QLabel *>())
                texts.append(label->text());
            if (byEscape)
                QTest::keyClick(about, Qt::Key_Escape);
            else
                QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("Fermer")), Qt::LeftButton);
            stillOpen = about->isVisible();
            if (stillOpen)
                static_cast<QDialog *>(about)->done(QDialog::Rejected); // lets the test go on
        });
        QTest::mouseClick(f.control(Controls::About), Qt::LeftButton);
        QCOMPARE(texts, (QStringList{"Dezozodevo Vexaro", "Version 4.1"}));
        QVERIFY(!closeBox);
        QVERIFY(!stillOpen);
        QVERIFY(!QApplication::activeModalWidget());
    }

private:
    // Owns the folder that init points the settings at; each init replaces it.
    std::unique_ptr<QTemporaryDir> m_config;
};

// QTEST_MAIN creates a QApplication here, which the widgets need.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
