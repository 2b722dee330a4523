#pragma once

#include "calculatorweektape.h"
#include "qtclipboard.h"
#include "weeksheet.h"
#include "weekstore.h"

#include <QTimeZone>
#include <QWidget>

#include <array>

class Calculator;
class Clock;
class MessageBoxes;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class SettingsStore;

// What the week sheet window reaches outside itself; main() builds these, they outlive the window.
struct WeekSheetServices
{
    Calculator &calculator;
    MessageBoxes &boxes;
    const Clock &clock;
    SettingsStore &settings; // the week sheet's own group
    QString dataFolder;      // where the week files are kept
    QTimeZone zone = QTimeZone::systemTimeZone(); // the clock times' (the TZ variable honoured)
};

// The window "Feuille de la semaine", beside the calculator (not modal): a row a day of clock
// times and a pause, the day and week totals, the overtime and the hours to pay, the rounding, and
// the buttons that change the week, copy it, export it and send it to the tape. Built with Qt
// layouts, in the system's theme. It shows the WeekSheet's state and hands it every edit and
// click; what they mean is the sheet's decision. It shows the week's rules in a line, and what the
// last change of the rules applied to. Every cell and total has an accessible name
// ("Lundi, matin, début", "Lundi, total"); a total's accessible description is its value. The cells
// edit as a spreadsheet's: Enter and Down go to the same cell of the next day, Up to the previous
// day, and a cell reached by the keyboard or a click has its whole text selected, so that typing
// replaces it. Coming back to the window reads the week again, as another copy may have changed it.
class WeekSheetWindow : public QWidget, public WeekSheetView
{
    Q_OBJECT

public:
    explicit WeekSheetWindow(WeekSheetServices services, QWidget *parent = nullptr);

    // Shows the window in front, the sheet read on the first opening.
    void open();
    WeekSheet &sheet() { return m_sheet; }

    void showWeek(const WeekSheetState &state) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    struct DayRow
    {
        QLabel *name = nullptr;
        std::array<QLineEdit *, cellsPerDay> cells{};
        QLabel *total = nullptr;
        QLabel *hundredths = nullptr;
    };
    struct SummaryRow
    {
        QLabel *label = nullptr;
        QLabel *hours = nullptr;
        QLabel *hundredths = nullptr;
    };

    QWidget *newNavigation();
    QWidget *newDays();
    QWidget *newSummary();
    QWidget *newRounding();
    QWidget *newActions();
    void addShortcuts();
    void fitScreen(const QRect &area, const QSize &frame);
    void placeBesideOwner();
    // The day and the cell of a cell's field; day -1 for anything else.
    std::pair<int, int> cellPlace(const QObject *object) const;
    bool moveByDay(int day, int cell, const QKeyEvent &key);
    void selectWhenReached(QLineEdit *field, QEvent *event);
    void showCell(QLineEdit *field, const CellView &cell);
    void showSummary(const QList<SummaryLine> &lines);
    void showRounding(const Rounding &rounding);
    void changeRounding();
    void editRules();
    void exportCsv();

    WeekStore m_store;
    CalculatorWeekTape m_tape;
    WeekSheet m_sheet;
    QtClipboard m_clipboard;
    bool m_opened = false;

    QScrollArea *m_scroll = nullptr;
    QLabel *m_heading = nullptr;
    std::array<DayRow, daysPerWeek> m_days;
    std::array<SummaryRow, 5> m_summary;
    QComboBox *m_step = nullptr;
    QComboBox *m_way = nullptr;
    QPushButton *m_send = nullptr;
    QLabel *m_rules = nullptr;
    QLabel *m_rulesNote = nullptr;
    QLabel *m_saveProblem = nullptr;
    QLineEdit *m_selectOnRelease = nullptr; // the cell that a click is giving the keyboard to
};
