// The week sheet window with real key and mouse events, beside the real main window: Ctrl+E and the
// context menus open it, Tab walks the cells, Enter and the arrows move between days as in a
// spreadsheet, a cell reached has its text selected, totals are labels that carry their values,
// red cells say why and what to type, the rounding and Alt+arrows change what is shown, and
// "Envoyer sur la bande" puts the week on the calculator's tape as one undo step.
#include "recordingsettingsstore.h"
#include "weekrulesdialog.h"
#include "weeksheetwindow.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>

// Each test builds its own main window and week sheet through SheetFixture. init first points the
// user settings at a fresh temporary folder. The clock is fixed, so the current week is week 51 of
// 2026.
class TestWeekSheetWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void openedByCtrlEAndContextMenus();
    void tabWalksTheCells();
    void movesLikeASpreadsheet_data();
    void movesLikeASpreadsheet();
    void clickSelectsTheCell();
    void typedWeekShowsTotals();
    void anotherCopysChangeShows();
    void problemCellSaysWhy();
    void roundingShowsTimesUsed();
    void altArrowsChangeWeek();
    void sendPutsWeekOnTapeAsOneStep();
    void calculatorStaysUsable();
    void rulesWindowTakesReadableDurations();
    void fitsTheScreenAndScrollsTheRest();
    void showsEverythingWhereTheScreenHasRoom();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    // Scratch settings folder, replaced by init before each test.
    std::unique_ptr<QTemporaryDir> m_config;
};

namespace {

// The main window, and the week sheet on scratch files, opened by the main window's entries.
struct SheetFixture
{
    // The real main window with its scripted clock and dialogs. The sheet shares its calculator
    // and clock and is made its child.
    WindowFixture main;
    // Message boxes for the sheet, kept apart from the main window's own.
    ScriptedMessageBoxes weekBoxes;
    // Keeps the sheet's settings in memory. The rounding test reads the keys stored there.
    RecordingSettingsStore weekSettings;
    // Scratch folder for the week files. The week starting 14/12/2026 is stored as
    // semaines/2026-12-14.json.
    QTemporaryDir folder;
    // Null until the main window's week-sheet entry first runs. After that the same window is
    // reused.
    WeekSheetWindow *sheet = nullptr;

    SheetFixture()
    {
        // Thursday 17 December 2026 at 13:05, so "this week" is week 51, Monday 14 to Sunday 20.
        main.clock.value = QDateTime(QDate(2026, 12, 17), QTime(13, 5));
        main.window.addWeekSheetEntries([this] {
            // The sheet is built only on the first call, so later openings show the same window
            // and week.
            if (!sheet) {
                sheet = new WeekSheetWindow(WeekSheetServices{main.calculator, weekBoxes, main.clock, weekSettings,
                                                              folder.path(), QTimeZone("Europe/Paris")},
                                            &main.window);
            }
            sheet->open();
        });
    }
    void open()
    {
        // Ctrl+E typed in the main window's display opens the sheet. The helper waits until the
        // window is exposed.
        QTest::keyClick(main.display(), Qt::Key_E, Qt::ControlModifier);
        QVERIFY(sheet && QTest::qWaitForWindowExposed(sheet));
    }
    QLineEdit *cell(const QString &name)
    {
        // Finds a cell by its accessible name, such as "Lundi, matin, début". A wrong name aborts
        // the whole run through qFatal.
        for (auto *field : sheet->findChildren<QLineEdit *>()) {
            if (field->accessibleName() == name)
                return field;
        }
        qFatal("no cell %s", qPrintable(name));
    }
    QLabel *total(const QString &name)
    {
        for (auto *label : sheet->findChildren<QLabel *>()) {
            // Hidden labels do not count, so a total the sheet hides gives nullptr, as "Heures
            // manquantes" does here.
            if (label->accessibleName() == name && label->isVisibleTo(sheet))
                return label;
        }
        return nullptr;
    }
    QPushButton *button(const QString &text)
    {
        for (auto *button : sheet->findChildren<QPushButton *>()) {
            // Ampersands are dropped before comparing, so shortcut markers in button texts don't
            // matter.
            if (button->text().remove(u'&') == text)
                return button;
        }
        qFatal("no button %s", qPrintable(text));
    }
    // Types into the focused cell, then Tab, for each text.
    void typeCells(const QStringList &texts)
    {
        // Each text goes to whichever widget has the focus, and Tab moves on. Cells fill in tab
        // order from the focused one, and an empty text just skips a cell.
        for (const QString &text : texts) {
            QTest::keyClicks(QApplication::focusWidget(), text);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
    // The heading is the sheet's first QLabel child.
    QString heading() { return sheet->findChildren<QLabel *>().first()->text(); }
};

} // namespace

void TestWeekSheetWindow::init()
{
    m_config = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_config->path());
}

void TestWeekSheetWindow::openedByCtrlEAndContextMenus()
{
    SheetFixture f;
    // Both the display's menu and the tape's menu end with the week-sheet entry, and that entry
    // carries Ctrl+E.
    for (QWidget *menu : {static_cast<QWidget *>(f.main.display()), f.main.control(MainWindowControls::Tape)}) {
        const QList<QAction *> actions = menu->actions();
        QCOMPARE(actions.last()->text(), QStringLiteral("Feuille de la semaine…"));
        QCOMPARE(actions.last()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_E));
    }
    f.open();
    QCOMPARE(f.sheet->windowTitle(), QStringLiteral("Feuille de la semaine"));
    QVERIFY(f.sheet->isWindow());
    QCOMPARE(f.sheet->windowModality(), Qt::NonModal);
    // Fixed by the fixture's clock.
    QCOMPARE(f.heading(), QStringLiteral("Semaine 51 : du lundi 14/12/2026 au dimanche 20/12/2026"));
    // A screen reader reads the whole week, not a word.
    QLabel *heading = f.sheet->findChildren<QLabel *>().first();
    QCOMPARE(QAccessible::queryAccessibleInterface(heading)->text(QAccessible::Name), f.heading());
    // Opening puts the keyboard in Monday's first cell.
    QCOMPARE(QApplication::focusWidget()->accessibleName(), QStringLiteral("Lundi, matin, début"));
    // Closed, then opened from the tape's menu: the same window, the same week.
    QTest::keyClick(f.sheet, Qt::Key_Escape);
    QVERIFY(!f.sheet->isVisible());
    WeekSheetWindow *first = f.sheet;
    f.main.control(MainWindowControls::Tape)->actions().last()->trigger();
    QCOMPARE(f.sheet, first);
    QVERIFY(f.sheet->isVisible());
}

void TestWeekSheetWindow::tabWalksTheCells()
{
    SheetFixture f;
    f.open();
    // Seven days of five cells each: Tab must visit all 35 in this order.
    const QStringList days{"Lundi", "Mardi", "Mercredi", "Jeudi", "Vendredi", "Samedi", "Dimanche"};
    const QStringList cells{"matin, début", "matin, fin", "après-midi, début", "après-midi, fin", "pause"};
    for (const QString &day : days) {
        for (const QString &cell : cells) {
            QCOMPARE(QApplication::focusWidget()->accessibleName(), day + QStringLiteral(", ") + cell);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }
    // After the last cell, the rounding.
    QVERIFY(qobject_cast<QComboBox *>(QApplication::focusWidget()));
}

void TestWeekSheetWindow::movesLikeASpreadsheet_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("to");
    // A default-constructed value, meaning no modifiers.
    const Qt::KeyboardModifiers none;
    // Enter moves down to the same cell of the next day, as in a spreadsheet.
    QTest::newRow("Entrée to the next day") << "Lundi, matin, fin" << Qt::Key_Return << none << "Mardi, matin, fin";
    // A real keypad Enter carries KeypadModifier, so it is sent that way.
    QTest::newRow("Entrée du pavé") << "Mercredi, pause" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                    << "Jeudi, pause";
    QTest::newRow("Bas") << "Vendredi, après-midi, début" << Qt::Key_Down << none << "Samedi, après-midi, début";
    QTest::newRow("Haut") << "Mardi, matin, début" << Qt::Key_Up << none << "Lundi, matin, début";
    // On the first and last days, moving past the edge leaves the focus where it was.
    QTest::newRow("Haut on Monday stays") << "Lundi, après-midi, fin" << Qt::Key_Up << none
                                          << "Lundi, après-midi, fin";
    QTest::newRow("Bas on Sunday stays") << "Dimanche, matin, début" << Qt::Key_Down << none
                                         << "Dimanche, matin, début";
    QTest::newRow("Entrée on Sunday stays") << "Dimanche, pause" << Qt::Key_Return << none << "Dimanche, pause";
    QTest::newRow("Tab along the day") << "Jeudi, matin, début" << Qt::Key_Tab << none << "Jeudi, matin, fin";
    // Shift+Tab from a day's first cell goes back to the previous day's last cell.
    QTest::newRow("Maj+Tab back") << "Jeudi, matin, début" << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                  << "Mercredi, pause";
}

// Every cell filled; the cell reached has its whole text selected, so that typing replaces it.
void TestWeekSheetWindow::movesLikeASpreadsheet()
{
    QFETCH(QString, from);
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QString, to);
    SheetFixture f;
    f.open();
    // Every cell gets text, so the reached cell always has something to select.
    for (int day = 0; day < daysPerWeek; ++day)
        f.typeCells({"8h00", "12h00", "13h00", "17h00", "0h30"});
    f.cell(from)->setFocus();
    QTest::keyClick(f.cell(from), key, modifiers);
    QLineEdit *reached = f.cell(to);
    QCOMPARE(QApplication::focusWidget(), reached);
    // The cell reached has its whole text selected, so the typing that follows replaces it.
    QCOMPARE(reached->selectedText(), reached->text());
    QTest::keyClicks(reached, QStringLiteral("9h15"));
    QCOMPARE(reached->text(), QStringLiteral("9h15"));
    // The window is still open: Entrée in a cell presses no button.
    QVERIFY(f.sheet->isVisible());
}

// A click gives a cell the keyboard with its whole text selected; a click in the cell that has it
// places the caret, and a drag selects what it covers.
void TestWeekSheetWindow::clickSelectsTheCell()
{
    SheetFixture f;
    f.open();
    // Fills Monday's morning start and end, then moves on.
    f.typeCells({"8h30", "12h15"});
    QLineEdit *start = f.cell(QStringLiteral("Lundi, matin, début"));
    QLineEdit *end = f.cell(QStringLiteral("Lundi, matin, fin"));
    // Clicking a cell that lacks the focus selects all of its text.
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    QCOMPARE(QApplication::focusWidget(), start);
    QCOMPARE(start->selectedText(), QStringLiteral("8h30"));
    QTest::keyClicks(start, QStringLiteral("9h00"));
    QCOMPARE(start->text(), QStringLiteral("9h00"));
    // Typing updates the sheet's data at once: day 0, cell 0.
    QCOMPARE(f.sheet->sheet().times()[0][0], QStringLiteral("9h00"));
    // A second click in the focused cell places the caret and drops the selection.
    QTest::mouseClick(start, Qt::LeftButton, {}, start->rect().center());
    QCOMPARE(start->selectedText(), QString());

    QTest::mouseClick(end, Qt::LeftButton, {}, end->rect().center());
    QCOMPARE(end->selectedText(), QStringLiteral("12h15"));
    // End then "0" appends, which shows the click left a caret rather than a selection.
    QTest::keyClick(end, Qt::Key_End);
    QTest::keyClicks(end, QStringLiteral("0"));
    QCOMPARE(end->text(), QStringLiteral("12h150"));
}

void TestWeekSheetWindow::typedWeekShowsTotals()
{
    SheetFixture f;
    f.open();
    // 13.30 is read as 13h30. Each day works out to 4h00 + 4h15 - 0h15 of pause = 8h00, so five
    // days make 40h00.
    for (int day = 0; day < 5; ++day)
        f.typeCells({"8h00", "12:00", "13.30", "17h45", "0h15"});
    QLabel *monday = f.total(QStringLiteral("Lundi, total"));
    QCOMPARE(monday->text(), QStringLiteral("8h00"));
    QCOMPARE(monday->accessibleDescription(), QStringLiteral("8h00"));
    QCOMPARE(f.total(QStringLiteral("Lundi, centièmes"))->accessibleDescription(), QStringLiteral("8,00"));
    QCOMPARE(f.total(QStringLiteral("Samedi, total"))->accessibleDescription(), QString());
    QCOMPARE(f.total(QStringLiteral("Total de la semaine"))->accessibleDescription(), QStringLiteral("40h00"));
    // 40h00 against the 35h00 reference leaves 5h00 of overtime, all within the first tier of
    // 8h00, so it is paid at 25%.
    QCOMPARE(f.total(QStringLiteral("Heures supplémentaires à 25\u00a0%"))->accessibleDescription(),
             QStringLiteral("5h00"));
    // 35h00 + 5h00 × 1.25 = 41h15, which is 41,25 in hundredths.
    QCOMPARE(f.total(QStringLiteral("Heures à payer"))->accessibleDescription(), QStringLiteral("41h15"));
    QCOMPARE(f.total(QStringLiteral("Heures à payer, centièmes"))->accessibleDescription(), QStringLiteral("41,25"));
    QVERIFY(!f.total(QStringLiteral("Heures manquantes")));
    // Kept at once in the file.
    QFile file(f.folder.filePath(QStringLiteral("semaines/2026-12-14.json")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("17h45"));
    // The week's rules in a line.
    QVERIFY(f.total(QStringLiteral("Règles de la semaine : référence 35h00 ; première tranche d'heures "
                                        "supplémentaires 8h00 majorée de 25\u00a0%, au-delà 50\u00a0% ; pointages "
                                        "non arrondis")));
}

// Another running copy's change of the week shows without a key typed here; the cell being typed
// in keeps what is typed until it is left.
void TestWeekSheetWindow::anotherCopysChangeShows()
{
    SheetFixture f;
    f.open();
    QLineEdit *typing = f.cell(QStringLiteral("Lundi, matin, début"));
    typing->setFocus();
    QTest::keyClicks(typing, QStringLiteral("8h"));
    // A second WeekStore on the same folder plays another running copy writing the same week.
    WeekStore other(f.folder.path(), f.main.clock);
    other.open(WeekRules());
    // Day 1 is Tuesday and day 0 is Monday, both in the week of 14/12/2026.
    other.changeCell(QDate(2026, 12, 14), 1, WeekCell::MorningStart, QStringLiteral("9h00"));
    other.changeCell(QDate(2026, 12, 14), 0, WeekCell::MorningStart, QStringLiteral("7h00"));
    QVERIFY(other.save(WeekRules()));
    // QTRY_ waits for the sheet to notice the file's change without any key typed.
    QTRY_COMPARE(f.cell(QStringLiteral("Mardi, matin, début"))->text(), QStringLiteral("9h00"));
    // The cell with the focus keeps its half-typed "8h" over the stored value.
    QCOMPARE(typing->text(), QStringLiteral("8h"));
    // Leaving the cell makes it take the stored 7h00.
    f.cell(QStringLiteral("Lundi, matin, fin"))->setFocus();
    QCOMPARE(typing->text(), QStringLiteral("7h00"));
}

void TestWeekSheetWindow::problemCellSaysWhy()
{
    SheetFixture f;
    f.open();
    QLineEdit *start = f.cell(QStringLiteral("Mardi, matin, début"));
    QLineEdit *end = f.cell(QStringLiteral("Mardi, matin, fin"));
    const QColor usual = start->palette().color(QPalette::Base);
    start->setFocus();
    // "830" has no separator and is kept as typed but marked unreadable.
    QTest::keyClicks(start, QStringLiteral("830"));
    QCOMPARE(start->text(), QStringLiteral("830"));
    const QString unreadable = QStringLiteral("Heure illisible : tapez par exemple 8h30, 08:30 ou 8.30");
    QCOMPARE(start->toolTip(), unreadable);
    QCOMPARE(start->accessibleDescription(), unreadable);
    QVERIFY(start->palette().color(QPalette::Base) != usual);
    QVERIFY(end->palette().color(QPalette::Base) == usual);
    // Mended: the start counts, the empty end is now what is missing.
    QTest::keyClick(start, Qt::Key_Backspace);
    QTest::keyClick(start, Qt::Key_Backspace);
    QTest::keyClicks(start, QStringLiteral("h30"));
    QCOMPARE(start->toolTip(), QString());
    QVERIFY(start->palette().color(QPalette::Base) == usual);
    QVERIFY(end->toolTip().startsWith(QStringLiteral("Heure de fin manquante : ")));
    QVERIFY(end->palette().color(QPalette::Base) != usual);
    // The morning lacks its end, so Tuesday counts 0h00.
    QCOMPARE(f.total(QStringLiteral("Mardi, total"))->text(), QStringLiteral("0h00"));

    // Overlapping periods: the four cells red and saying so, the day counting nothing until mended.
    QTest::keyClick(start, Qt::Key_Tab);
    // Tab to the morning end, then 12h15, 11h30 and 17h45. The afternoon now starts before the
    // morning ends.
    f.typeCells({"12h15", "11h30", "17h45"});
    for (const char *name : {"matin, début", "matin, fin", "après-midi, début", "après-midi, fin"}) {
        QLineEdit *cell = f.cell(QStringLiteral("Mardi, ") + QString::fromUtf8(name));
        QVERIFY2(cell->accessibleDescription().startsWith(QStringLiteral("Périodes qui se chevauchent : ")), name);
        QVERIFY(cell->palette().color(QPalette::Base) != usual);
    }
    QCOMPARE(f.total(QStringLiteral("Mardi, total"))->text(), QStringLiteral("0h00"));
    QLineEdit *afternoonStart = f.cell(QStringLiteral("Mardi, après-midi, début"));
    afternoonStart->setFocus();
    // Ctrl+A selects the 11h30 so that 13h30 replaces it.
    QTest::keyClick(afternoonStart, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(afternoonStart, QStringLiteral("13h30"));
    QCOMPARE(afternoonStart->toolTip(), QString());
    // Worked numbers: 8h30 to 12h15 is 3h45, and 13h30 to 17h45 is 4h15, making 8h00.
    QCOMPARE(f.total(QStringLiteral("Mardi, total"))->text(), QStringLiteral("8h00"));
}

void TestWeekSheetWindow::roundingShowsTimesUsed()
{
    SheetFixture f;
    f.open();
    f.typeCells({"8h07", "12h08"});
    // The first combo box is the rounding step and the second the way. The way is greyed while
    // there is no rounding.
    auto *step = f.sheet->findChildren<QComboBox *>().at(0);
    auto *way = f.sheet->findChildren<QComboBox *>().at(1);
    QVERIFY(!way->isEnabled());
    step->setFocus();
    // "Aucun", then 5, 6, 10, 15 minutes.
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(step, Qt::Key_Down);
    QCOMPARE(step->currentText(), QStringLiteral("15 minutes"));
    QVERIFY(way->isEnabled());
    // 8h07 becomes 8h00 and 12h08 becomes 12h15 for the counting only. The cell text stays as
    // typed and the tooltip shows the time used.
    QCOMPARE(f.cell(QStringLiteral("Lundi, matin, début"))->toolTip(), QStringLiteral("Arrondi : 8h00"));
    QCOMPARE(f.cell(QStringLiteral("Lundi, matin, début"))->text(), QStringLiteral("8h07"));
    QCOMPARE(f.cell(QStringLiteral("Lundi, matin, fin"))->toolTip(), QStringLiteral("Arrondi : 12h15"));
    // 12h15 - 8h00 = 4h15.
    QCOMPARE(f.total(QStringLiteral("Lundi, total"))->text(), QStringLiteral("4h15"));
    QCOMPARE(f.weekSettings.values.value(QStringLiteral("RoundingStep")), QStringLiteral("15"));
    way->setFocus();
    // One Down on the way combo stores "employee" under RoundingWay.
    QTest::keyClick(way, Qt::Key_Down);
    QCOMPARE(f.weekSettings.values.value(QStringLiteral("RoundingWay")), QStringLiteral("employee"));
}

void TestWeekSheetWindow::altArrowsChangeWeek()
{
    SheetFixture f;
    f.open();
    f.typeCells({"8h00", "9h00"});
    // Alt+arrows work from the focused cell. The week before, 50, has nothing typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left, Qt::AltModifier);
    QCOMPARE(f.heading(), QStringLiteral("Semaine 50 : du lundi 07/12/2026 au dimanche 13/12/2026"));
    QCOMPARE(f.cell(QStringLiteral("Lundi, matin, début"))->text(), QString());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    // Two steps forward go from week 50 to week 52.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right, Qt::AltModifier);
    QCOMPARE(f.heading(), QStringLiteral("Semaine 52 : du lundi 21/12/2026 au dimanche 27/12/2026"));
    // "Cette semaine" comes back to week 51 and the 9h00 typed there.
    QTest::mouseClick(f.button(QStringLiteral("Cette semaine")), Qt::LeftButton);
    QCOMPARE(f.cell(QStringLiteral("Lundi, matin, fin"))->text(), QStringLiteral("9h00"));
}

void TestWeekSheetWindow::sendPutsWeekOnTapeAsOneStep()
{
    SheetFixture f;
    f.open();
    QPushButton *send = f.button(QStringLiteral("Envoyer sur la bande"));
    // With nothing typed, there is nothing to send.
    QVERIFY(!send->isEnabled());
    // The empty text skips the pause. Monday is 4h00 + 3h45 = 7h45. Tuesday runs from 22h00 to
    // 6h10 across midnight, which is 8h10.
    f.typeCells({"8h00", "12h00", "13h00", "16h45", "", "22h00", "6h10"});
    QVERIFY(send->isEnabled());
    QTest::mouseClick(send, Qt::LeftButton);
    Calculator &calculator = f.main.calculator;
    QCOMPARE(calculator.tape().texts(),
             QStringList({"Semaine 51 du 14/12/2026 au 20/12/2026", "7h45 + 8h10 = 15h55"}));
    // The week's heading goes onto the tape as a title line, ahead of the sum.
    QVERIFY(calculator.tapeLineIsTitle(0));
    QCOMPARE(f.main.display()->text(), QStringLiteral("15h55"));
    // "Annuler" from the display's menu: one step takes the title and the lines back.
    for (QAction *action : f.main.display()->actions()) {
        // One undo from the display's menu must take back the title and the sum together.
        if (action->text() == u"Annuler")
            action->trigger();
    }
    QCOMPARE(calculator.tapeLineCount(), 0);
    QVERIFY(!calculator.canUndo());
}

void TestWeekSheetWindow::calculatorStaysUsable()
{
    SheetFixture f;
    f.open();
    QVERIFY(f.sheet->isVisible());
    // The sheet is non-modal, so the display still takes keys while the sheet stays open.
    QTest::keyClicks(f.main.display(), QStringLiteral("2h30+1h45="));
    QCOMPARE(f.main.calculator.tape().texts(), QStringList({"2h30 + 1h45 = 4h15"}));
    QVERIFY(f.sheet->isVisible());
}

void TestWeekSheetWindow::rulesWindowTakesReadableDurations()
{
    WeekRules rules;
    // A non-default rounding, checked below to come back unchanged from the dialog.
    rules.rounding = Rounding{15, RoundingWay::EmployeeFavour};
    WeekRulesDialog dialog(rules);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // Only direct children are taken, and the first line edit is the reference duration.
    const QList<QLineEdit *> durations = dialog.findChildren<QLineEdit *>(Qt::FindDirectChildrenOnly);
    QLineEdit *reference = durations.at(0);
    QCOMPARE(reference->text(), QStringLiteral("35h00"));
    QPushButton *ok = nullptr;
    for (auto *button : dialog.findChildren<QPushButton *>()) {
        if (button->text() == u"OK")
            ok = button;
    }
    QVERIFY(ok);
    reference->selectAll();
    // "39" alone is an unreadable duration. OK greys and the tooltip says why.
    QTest::keyClicks(reference, QStringLiteral("39"));
    QVERIFY(!ok->isEnabled());
    QVERIFY(reference->toolTip().startsWith(QStringLiteral("Durée illisible")));
    // "39h30" reads as 39 × 60 + 30 = 2370 minutes.
    QTest::keyClicks(reference, QStringLiteral("h30"));
    QVERIFY(ok->isEnabled());
    QCOMPARE(reference->toolTip(), QString());
    // The second spin box sets the rate of the second overtime tier.
    dialog.findChildren<QSpinBox *>().at(1)->setValue(100);
    const WeekRules chosen = dialog.rules();
    QCOMPARE(chosen.referenceMinutes, 39 * 60 + 30);
    // The first tier keeps its default 8h00, since no value was typed for it.
    QCOMPARE(chosen.firstTierMinutes, 8 * 60);
    QCOMPARE(chosen.secondTierRate, 100);
    QCOMPARE(chosen.rounding, rules.rounding);
    // For the weeks to type as well, unless this week alone is asked for.
    QVERIFY(!dialog.thisWeekOnly());
    auto *thisWeekOnly = dialog.findChild<QCheckBox *>();
    QCOMPARE(thisWeekOnly->text(), QStringLiteral("Pour cette &semaine seulement"));
    QTest::mouseClick(thisWeekOnly, Qt::LeftButton);
    QVERIFY(dialog.thisWeekOnly());
}

// Large fonts (a scale of 2 on a laptop's screen): the window stays within the screen's room and
// what does not fit scrolls into view.
void TestWeekSheetWindow::fitsTheScreenAndScrollsTheRest()
{
    const QFont usual = QApplication::font();
    QFont large = usual;
    // The large font is set before the sheet is built and restored right after opening. The
    // sheet's size is chosen under it, and later tests keep the usual font.
    large.setPointSizeF(usual.pointSizeF() * 2.5);
    QApplication::setFont(large);
    SheetFixture f;
    f.open();
    QApplication::setFont(usual);
    const QRect room = f.sheet->screen()->availableGeometry();
    // The whole frame, title bar included, must fit the screen's available room.
    QVERIFY2(room.contains(f.sheet->frameGeometry()),
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                            .arg(f.sheet->width()).arg(f.sheet->height()).arg(room.width()).arg(room.height())));
    auto *scroll = f.sheet->findChild<QScrollArea *>();
    // What does not fit must scroll vertically.
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    QPushButton *close = f.button(QStringLiteral("Fermer"));
    // Scrolling to Fermer must bring its whole rectangle inside the viewport.
    scroll->ensureWidgetVisible(close);
    QVERIFY(scroll->viewport()->rect().contains(QRect(close->mapTo(scroll->viewport(), QPoint()), close->size())));
}

// Where the screen has room, the sheet opens at the size of what it shows: no scroll bar.
void TestWeekSheetWindow::showsEverythingWhereTheScreenHasRoom()
{
    SheetFixture f;
    f.open();
    auto *scroll = f.sheet->findChild<QScrollArea *>();
    // Without a large font, the sheet is at least as large as its content's size hint, so neither
    // scroll bar shows.
    QVERIFY2(f.sheet->width() >= scroll->widget()->sizeHint().width(),
             qPrintable(QStringLiteral("%1 wide for %2").arg(f.sheet->width()).arg(scroll->widget()->sizeHint().width())));
    QVERIFY(f.sheet->height() >= scroll->widget()->sizeHint().height());
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
}

void TestWeekSheetWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Entrée") << Qt::Key_Return;
    // The keypad's Enter key must act like the main Enter key.
    QTest::newRow("Entrée du pavé") << Qt::Key_Enter;
}
void TestWeekSheetWindow::enterPressesTheFocusedButton()
{
    QFETCH(Qt::Key, key);
    SheetFixture f;
    f.open();
    QPushButton *next = f.button(QStringLiteral("Semaine suivante"));
    next->setFocus();
    // Enter on the focused "Semaine suivante" presses it, moving from week 51 to 52.
    QTest::keyClick(next, key);
    QCOMPARE(f.heading(), QStringLiteral("Semaine 52 : du lundi 21/12/2026 au dimanche 27/12/2026"));
    QPushButton *close = f.button(QStringLiteral("Fermer"));
    close->setFocus();
    // Enter on the focused Fermer button hides the sheet.
    QTest::keyClick(close, key);
    QVERIFY(!f.sheet->isVisible());
}

// QTEST_MAIN gives the widgets a full QApplication.
QTEST_MAIN(TestWeekSheetWindow)
#include "tst_weeksheetwindow.moc"
