#pragma once

#include "calculatorview.h"
#include "command.h"
#include "qtclipboard.h"
#include "proportionallayout.h"
#include "startupsettings.h"

#include <QWidget>

#include <functional>
#include <memory>

class Calculator;
class Clock;
class DisplayField;
class DocumentOpener;
class FormBuilder;
class Journal;
class Lifecycle;
class MessageBoxes;
class PrinterAccess;
class SignBox;
class TapeModel;
class RoundingWaySetting;
class TapeView;
class QAction;
class QCheckBox;
class QLabel;
class QRadioButton;
struct ControlLayout;

// What the main window reaches outside itself. main() builds these; they outlive the window.
struct MainWindowServices
{
    Calculator &calculator;
    Lifecycle &lifecycle;
    MessageBoxes &boxes;
    StartUpSettings &startUp;
    RoundingWaySetting &roundingWay;
    Journal &journal;
    DocumentOpener &opener;
    Clock &clock;
    // The printer, made on the first print (finding the printers takes time) and kept for the next.
    std::function<PrinterAccess &()> printer;
};

// The main window "dezozodevo": builds its controls from the layout table, keeps them in
// proportion to its size, restores its geometry, and passes every click and key to the
// calculator, whose state it shows as the calculator tells it. What a key or a click does is the
// calculator's decision; what a close does is the lifecycle's.
class MainWindow : public QWidget, public CalculatorView
{
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The Load of the window, after the lifecycle's start: the journal box, the stored geometry.
    // Runs once, before the window is first shown.
    void load();

    Calculator &calculator() { return m_calculator; }

    // The outer frame in twips: frame position, client size plus the design frame of 120 x 405.
    WindowFrame frameInTwips() const;
    // Sizes and places the window from an outer frame in twips.
    void setOuterSize(const QSizeF &twips);

    void showState(const ViewState &state) override;
    // "Feuille de la semaine…" in the display's and the tape's context menus, and Ctrl+E: each
    // runs `open`.
    void addWeekSheetEntries(std::function<void()> open);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    // The display, the sign box and the tape are widgets of the window's own classes.
    QWidget *newOwnControl(const ControlLayout &row);
    // Keys typed on a focused button of the window go to the display; Enter presses a button that
    // is not a key of the keypad.
    void forwardKeypadKeys();
    void connectControls();
    void layOut();
    void clickJournal(bool ticked);
    void showAbout();
    void showHelp();
    void printTape();
    // The tape's context menu: preview, PDF and CSV export of the report.
    void addReportActions();
    // Copy, paste, undo and redo on the display and the tape, in their context menus and as keys.
    void addEditActions();
    // The picked lines of the tape added up, averaged or copied, offered while two lines count.
    QList<QAction *> newSelectionActions();
    void showSelection();
    // Shift+F10: the context menu of the display or the tape, whichever has the keyboard, as the
    // Menu key opens it.
    void addMenuKey();
    // "Arrondir" on the display, "Conserver la bande à la fermeture" on the tape.
    void addTapeOptions();
    void runFromMenu(Command command);
    void paintText(QWidget *field, TextColour colour) const;
    QList<QRectF> screensInTwips() const;

    MainWindowServices m_services;
    Calculator &m_calculator;
    std::unique_ptr<FormBuilder> m_builder;
    std::unique_ptr<ProportionalLayout> m_layout;
    QList<QWidget *> m_placed; // in the order of the layout table
    DisplayField *m_display = nullptr;
    SignBox *m_sign = nullptr;
    TapeView *m_tape = nullptr;
    TapeModel *m_tapeModel = nullptr;
    QWidget *m_decimalFrame = nullptr;
    QLabel *m_decimalHours = nullptr;
    QWidget *m_duration = nullptr;
    QRadioButton *m_hoursOption = nullptr;
    QRadioButton *m_decimalOption = nullptr;
    QCheckBox *m_journalBox = nullptr;
    bool m_shown = false;
    QtClipboard m_clipboard;
    QAction *m_copyDecimalHours = nullptr;
    QAction *m_undo = nullptr;
    QAction *m_redo = nullptr;
    QAction *m_copyLine = nullptr;
    QAction *m_copyTape = nullptr;
    QList<QAction *> m_selectionActions;
    QList<QAction *> m_selectionSums; // adding up and averaging, among them
    QAction *m_rounding = nullptr;
};
