#pragma once

#include "calculatorview.h"
#include "command.h"
#include "qtclipboard.h"
#include "proportionallayout.h"
#include "startupsettings.h"

#include <QWidget>

#include <functional>
#include <memory>

class Beeper;
class Calculator;
class CalculatorDialogs;
class Clock;
class DisplayField;
class DocumentOpener;
class FormBuilder;
class Journal;
class MessageBoxes;
class PrinterAccess;
class SettingsStore;
class SignBox;
class TapeModel;
class TapeSession;
class TapeView;
class QAction;
class QCheckBox;
class QLabel;
class QRadioButton;
struct ControlLayout;
struct HandOver;
struct RecoveredTape;

// What the main window reaches outside itself. main() builds these; they outlive the window.
struct MainWindowServices
{
    HandOver &handOver;
    MessageBoxes &boxes;
    SettingsStore &settings;
    Journal &journal;
    CalculatorDialogs &dialogs;
    DocumentOpener &opener;
    Clock &clock;
    // The printer, made on the first print (finding the printers takes time) and kept for the next.
    std::function<PrinterAccess &()> printer;
    Beeper &beeper;
};

// The main window "dezozodevo": builds its controls from the layout table, keeps them in
// proportion to its size, restores and saves its geometry and the journal path, asks before
// closing, and passes every click and key to the calculator, whose state it shows. What a key or
// a click does is the calculator's decision.
class MainWindow : public QWidget, public CalculatorView
{
    Q_OBJECT

public:
    explicit MainWindow(MainWindowServices services, QWidget *parent = nullptr);
    ~MainWindow() override;

    // The Load of the window: the calculator's start-up state, the journal reopened from the
    // settings, the stored geometry. Runs once, before the window is first shown.
    void load();

    Calculator &calculator() { return *m_calculator; }

    // After load(): offers back the tape of a last run that did not end normally, then keeps
    // every change of the tape in the session until the close.
    void recoverTape(TapeSession &session);
    // The program is asked to end from outside (a signal, a logout): the close steps run without
    // the question; the window then accepts any close.
    void endWithoutAsking();

    // The outer frame in twips: frame position, client size plus the design frame of 120 x 405.
    WindowFrame frameInTwips() const;
    // Sizes and places the window from an outer frame in twips.
    void setOuterSize(const QSizeF &twips);

    void focusDisplay() override;
    void displayChanged() override;
    void signChanged() override;
    void labelChanged() override;
    void durationButtonChanged() override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildControls();
    // The display, the sign box and the tape are widgets of the window's own classes.
    QWidget *newOwnControl(const ControlLayout &row);
    // Keys typed on a focused button of the window go to the display.
    void forwardKeypadKeys();
    void connectControls();
    void layOut();
    void unload();
    void offerRecoveredTape(const RecoveredTape &tape);
    void showMode(bool hours);
    void switchMode(bool hours);
    void clickJournal(bool ticked);
    void showAbout();
    void showHelp();
    void printTape();
    // The tape's context menu: preview, PDF and CSV export of the report.
    void addReportActions();
    // Copy, paste, undo and redo on the display and the tape, in their context menus and as keys.
    void addEditActions();
    void undoOrRedo(Command command);
    void paintText(QWidget *field) const;
    QList<QRectF> screensInTwips() const;

    MainWindowServices m_services;
    StartUpSettings m_startUp;
    std::unique_ptr<Calculator> m_calculator;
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
    TapeSession *m_session = nullptr;
    bool m_unloaded = false;
};
