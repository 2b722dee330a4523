/*
 * Builds the calculator's main window from the layout rows, and connects its buttons, tape, sign
 * box and mode options to the calculator. The calculator calls showState back with everything the
 * controls show. Controls are placed proportionally from design rectangles in twips. The window's
 * outer size is the client size plus a fixed frame. The constructor builds, connects and adds the
 * menu actions. load() then restores the placement and starts layouts. The display and the tape
 * each carry a context menu of actions; most actions hand the focus back to the display when they
 * finish.
 */
#include "mainwindow.h"

#include "aboutwindow.h"
#include "busycursor.h"
#include "buttoncommands.h"
#include "calculator.h"
#include "calculatorreporttape.h"
#include "displayfield.h"
#include "documentopener.h"
#include "formbuilder.h"
#include "helppage.h"
#include "journal.h"
#include "keyboardback.h"
#include "keypadkeys.h"
#include "mainwindowlayout.h"
#include "messageboxes.h"
#include "printtapelist.h"
#include "reportexport.h"
#include "signbox.h"
#include "tapemodel.h"
#include "tapeoptionactions.h"
#include "lifecycle.h"
#include "tapeview.h"
#include "twipscale.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// The window's outer size counts the client area plus this frame, whatever the real frame is, so
// that the design client area of 6930 x 4230 twips is the reference outer size 7050 x 4635.
constexpr double frameWidth = 120;
constexpr double frameHeight = 405;

// The text colour of the display and the sign box whenever the state's colour is not Positive.
const QColor negativeColour(128, 0, 0);

namespace Controls = MainWindowControls;

} // namespace

MainWindow::MainWindow(MainWindowServices services, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      m_services(services),
      m_calculator(services.calculator),
      m_builder(std::make_unique<FormBuilder>(this))
{
    // The order matters: the actions below attach to the display and the tape, and read the tape
    // model that buildControls makes.
    buildControls();
    connectControls();
    addEditActions();
    addTapeOptions();
    addReportActions();
    addMenuKey();
    // The calculator gets this window as its view only once every control exists, since showState
    // touches them all.
    m_calculator.setView(*this);
    const TwipScale scale(logicalDpiX());
    const WindowLayout window = MainWindowLayout::window();
    // The minimum outer size less the fixed frame gives the minimum client size.
    setMinimumSize(scale.toPixels(ProportionalLayout::minimumWidth - frameWidth),
                   scale.toPixels(ProportionalLayout::minimumHeight - frameHeight));
    resize(scale.toPixels(window.clientTwips.width()), scale.toPixels(window.clientTwips.height()));
}

MainWindow::~MainWindow()
{
    // The controls read the calculator until they go; they go first.
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    // The tape model is a child object, not a widget, so the loop above leaves it; it goes here,
    // after the view that showed it.
    delete m_tapeModel;
}

void MainWindow::buildControls()
{
    m_builder->dressWindow(MainWindowLayout::window());
    QList<QRect> design;
    for (const ControlLayout &row : MainWindowLayout::controls()) {
        // newOwnControl hands over the display, sign box or tape made here, and nullptr for any
        // other row.
        QWidget *control = m_builder->build(row, newOwnControl(row));
        if (auto *button = qobject_cast<QPushButton *>(control)) {
            // Clicking a key leaves the keyboard focus on the display; Tab still reaches the key.
            button->setFocusPolicy(Qt::TabFocus);
            button->setAutoDefault(false);
        }
        // m_placed and design grow in the same order, so layOut can pair place i with control i.
        m_placed.append(control);
        design.append(row.twips);
    }
    m_layout = std::make_unique<ProportionalLayout>(design);
    m_tapeModel = new TapeModel(m_calculator, this);
    m_tape->setModel(m_tapeModel);
    // The model follows the calculator's tape changes and passes its selection and new lines on to
    // the view.
    m_calculator.addTapeListener(*m_tapeModel);
    connect(m_tapeModel, &TapeModel::lineSelected, m_tape, &TapeView::selectLine);
    connect(m_tapeModel, &TapeModel::linesAddedAtEnd, m_tape, &TapeView::showLastLine);
    m_decimalFrame = m_builder->control(Controls::DecimalFrame);
    m_decimalHours = qobject_cast<QLabel *>(m_builder->control(Controls::DecimalHours));
    m_duration = m_builder->control(Controls::Duration);
    m_hoursOption = qobject_cast<QRadioButton *>(m_builder->control(Controls::HoursMode));
    m_decimalOption = qobject_cast<QRadioButton *>(m_builder->control(Controls::DecimalMode));
    m_journalBox = qobject_cast<QCheckBox *>(m_builder->control(Controls::JournalBox));
    // Focusing the window focuses the display.
    setFocusProxy(m_display);
    // Needs m_display, m_tape and both mode options, all set above.
    forwardKeypadKeys();
}

void MainWindow::forwardKeypadKeys()
{
    auto *forwarder = new KeypadKeyForwarder(*m_display, this);
    // Each push button is classed by its object name: one listed in OwnCommands is the window's
    // own, and Enter presses it. Any other is a keypad key, and Enter on it goes to the display.
    for (QPushButton *button : findChildren<QPushButton *>()) {
        const bool own = std::ranges::find(Controls::OwnCommands, button->objectName()) != Controls::OwnCommands.end();
        forwarder->watch(*button, own ? FocusedControl::OwnCommand : FocusedControl::KeypadKey);
    }
    // Both mode options count as the window's own, so Enter presses them.
    for (QRadioButton *mode : {m_hoursOption, m_decimalOption})
        forwarder->watch(*mode, FocusedControl::OwnCommand);
    forwarder->watch(*m_tape, FocusedControl::Tape);
}

QWidget *MainWindow::newOwnControl(const ControlLayout &row)
{
    if (row.name == Controls::Display)
        return m_display = new DisplayField(m_calculator);
    if (row.name == Controls::SignField)
        return m_sign = new SignBox;
    if (row.name == Controls::Tape)
        return m_tape = new TapeView;
    return nullptr;
}

void MainWindow::connectControls()
{
    for (const ButtonCommand &command : calculatorButtonCommands()) {
        auto *button = qobject_cast<QPushButton *>(m_builder->control(command.button));
        // Each button captures its own command by value.
        connect(button, &QPushButton::clicked, this, [this, run = command.command] { m_calculator.run(run); });
    }
    const auto button = [this](QLatin1StringView name) {
        return qobject_cast<QPushButton *>(m_builder->control(name));
    };
    connect(button(Controls::About), &QPushButton::clicked, this, &MainWindow::showAbout);
    connect(button(Controls::Help), &QPushButton::clicked, this, &MainWindow::showHelp);
    auto *help = new QAction(this);
    help->setShortcut(QKeySequence::HelpContents);
    help->setShortcutContext(Qt::WindowShortcut);
    connect(help, &QAction::triggered, this, &MainWindow::showHelp);
    addAction(help);
    connect(button(Controls::PrintTape), &QPushButton::clicked, this, &MainWindow::printTape);
    // toggled fires for the option turned off as well; only the one turned on runs its mode, so a
    // switch runs one command.
    connect(m_hoursOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_calculator.run(Command::HoursMode);
    });
    connect(m_decimalOption, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            m_calculator.run(Command::DecimalMode);
    });
    // clicked rather than toggled, so only a user's click reaches the lifecycle, not the
    // setChecked calls below.
    connect(m_journalBox, &QCheckBox::clicked, this, &MainWindow::clickJournal);
    connect(m_sign, &SignBox::textEdited, this, [this] { m_calculator.changeSignBox(); });
    connect(m_sign, &SignBox::doubleClicked, this, [this] { m_calculator.run(Command::SignBoxDoubleClick); });
    connect(m_tape, &TapeView::lineClicked, this, [this](int row) { m_calculator.clickTapeLine(row); });
    connect(m_tape, &TapeView::lineDoubleClicked, this, [this](int row) { m_calculator.doubleClickTapeLine(row); });
    connect(m_tape, &TapeView::deleteRequested, this, [this](int row) { m_calculator.deleteTapeLine(row); });
    // Title editing asked for from the keyboard acts only on title lines, by the same path as a
    // double click.
    connect(m_tape, &TapeView::titleEditRequested, this, [this](int row) {
        if (m_calculator.tapeLineIsTitle(row))
            m_calculator.doubleClickTapeLine(row);
    });
    connect(m_tape, &TapeView::selectedLinesChanged, this, &MainWindow::showSelection);
}

void MainWindow::load()
{
    m_journalBox->setChecked(m_services.journal.boxTicked());

    // The stored placement is judged against the current frame and the screens' usable areas. With
    // no position, the window stays where it is.
    const StartUpSettings::Placement placement =
        m_services.startUp.restoredPlacement(frameInTwips(), screensInTwips());
    setOuterSize(placement.size);
    if (placement.position) {
        const TwipScale scale(logicalDpiX());
        move(scale.toPixels(placement.position->x()), scale.toPixels(placement.position->y()));
    }
    // resizeEvent lays nothing out until this is set; from here each resize lays the controls out.
    m_shown = true;
    m_calculator.setShown(true);
    layOut();
    m_display->setFocus(); // the display is the first control the keyboard reaches
}

WindowFrame MainWindow::frameInTwips() const
{
    const TwipScale scale(logicalDpiX());
    // Width and height get the fixed frame added, for example a 6930 twip wide client reports an
    // outer width of 7050.
    return WindowFrame{scale.toTwips(x()), scale.toTwips(y()), scale.toTwips(width()) + frameWidth,
                       scale.toTwips(height()) + frameHeight};
}

void MainWindow::setOuterSize(const QSizeF &twips)
{
    const TwipScale scale(logicalDpiX());
    // The inverse of frameInTwips: an outer 7050 x 4635 gives a client of 6930 x 4230 twips.
    resize(scale.toPixels(twips.width() - frameWidth), scale.toPixels(twips.height() - frameHeight));
}

QList<QRectF> MainWindow::screensInTwips() const
{
    const TwipScale scale(logicalDpiX());
    QList<QRectF> screens;
    for (const QScreen *screen : QGuiApplication::screens()) {
        // availableGeometry leaves out the areas that panels and docks take.
        const QRect area = screen->availableGeometry();
        screens.append(QRectF(scale.toTwips(area.x()), scale.toTwips(area.y()), scale.toTwips(area.width()),
                              scale.toTwips(area.height())));
    }
    return screens;
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Skipped while minimized, or before load() has placed the window.
    if (isMinimized() || !m_shown)
        return;
    const WindowFrame frame = frameInTwips();
    const QSizeF outer(frame.width, frame.height);
    const QSizeF allowed = ProportionalLayout::clampToMinimum(outer);
    // A size below the minimum is resized again, which brings another resizeEvent. This one still
    // lays out, at least at the minimum size.
    if (allowed != outer)
        setOuterSize(allowed);
    layOut();
}

void MainWindow::layOut()
{
    const TwipScale scale(logicalDpiX());
    // Never laid out smaller than the client area of the smallest window, while a resize below it waits.
    const QSizeF client(std::max(scale.toTwips(width()), ProportionalLayout::minimumWidth - frameWidth),
                        std::max(scale.toTwips(height()), ProportionalLayout::minimumHeight - frameHeight));
    // One rectangle per placed control, in the order of m_placed.
    const QList<QRectF> places = m_layout->place(client);
    for (qsizetype i = 0; i < m_placed.size(); ++i)
        m_placed[i]->setGeometry(scale.toPixels(places[i]));
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // The lifecycle decides whether closing goes ahead; an ignored event keeps the window open.
    if (m_services.lifecycle.close(frameInTwips()))
        event->accept();
    else
        event->ignore();
}

void MainWindow::clickJournal(bool ticked)
{
    m_services.lifecycle.toggleJournal(ticked);
    // The box shows the journal's own state afterwards, which need not be what was clicked.
    m_journalBox->setChecked(m_services.journal.boxTicked());
    m_display->setFocus();
}

void MainWindow::showAbout()
{
    AboutWindow about(this);
    about.exec();
    // The modal dialog is over; the keyboard comes back to this window.
    takeKeyboardBack(this);
}

void MainWindow::showHelp()
{
    const QString host = m_services.startUp.helpHost();
    const QStringList folders = HelpPage::shippedFolders(QCoreApplication::applicationDirPath());
    const QUrl page = HelpPage::address(host, folders);
    // The callback may run after the window is gone, hence the QPointer. Host, folders and page
    // are captured by value, so the failure message uses the same inputs as the address.
    m_services.opener.open(page, [window = QPointer(this), host, folders, page](bool opened) {
        if (!opened && window)
            window->m_services.boxes.inform(applicationTitle, HelpPage::failure(host, folders, page));
    });
}

void MainWindow::printTape()
{
    const CalculatorReportTape tape(m_calculator);
    // The tape is marked printed only when printing reports success.
    if (printTapeList(this, m_services.printer(), tape, m_services.clock))
        m_calculator.tapePrinted();
    m_display->setFocus();
}

void MainWindow::addReportActions()
{
    // Each action builds the report from the tape as it is when triggered. Window-wide shortcuts
    // let Ctrl+P work wherever the focus is.
    const auto addAction = [this](const QString &text, const QKeySequence &shortcut, auto run) {
        auto *action = new QAction(text, m_tape);
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, [this, run] {
            const CalculatorReportTape tape(m_calculator);
            // After the report, the keyboard and the focus come back to the display.
            run(tape);
            takeKeyboardBack(this);
            m_display->setFocus();
        });
        m_tape->addAction(action);
    };
    auto *separator = new QAction(m_tape);
    separator->setSeparator(true);
    m_tape->addAction(separator);
    addAction(QStringLiteral("Aperçu avant impression…"), QKeySequence(Qt::CTRL | Qt::Key_P),
              [this](const ReportTape &tape) {
                  if (previewTapeReport(this, m_services.printer(), tape, m_services.clock))
                      m_calculator.tapePrinted();
              });
    addAction(QStringLiteral("Exporter en PDF…"), {}, [this](const ReportTape &tape) {
        exportTapeToPdf(this, m_services.printer(), tape, m_services.clock);
    });
    addAction(QStringLiteral("Exporter en CSV…"), {}, [this](const ReportTape &tape) {
        exportTapeToCsv(this, m_services.printer(), tape, m_services.clock);
    });
    // Right-clicking the tape lists its actions as a menu.
    m_tape->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void MainWindow::addEditActions()
{
    // Builds one action owned by the given widget; its context decides where its keys work.
    const auto newAction = [this](QWidget *owner, const QString &text, QList<QKeySequence> keys,
                                  Qt::ShortcutContext context, auto run) {
        auto *action = new QAction(text, owner);
        action->setShortcuts(keys);
        action->setShortcutContext(context);
        connect(action, &QAction::triggered, this, run);
        return action;
    };
    const auto copy = [this](auto text) {
        // The text is read when the action fires, not when it is made.
        return [this, text] { m_clipboard.setText(text()); };
    };
    // Undo and redo work from anywhere in the window and sit in both menus.
    auto *undo = m_undo = newAction(this, QStringLiteral("Annuler"), {QKeySequence(Qt::CTRL | Qt::Key_Z)},
                                    Qt::WindowShortcut, [this] { runFromMenu(Command::Undo); });
    auto *redo = m_redo = newAction(this, QStringLiteral("Rétablir"),
                           {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                           Qt::WindowShortcut, [this] { runFromMenu(Command::Redo); });
    auto *paste = newAction(this, QStringLiteral("Coller"),
                            {QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                            Qt::WindowShortcut, [this] {
                                const BusyCursor busy;
                                m_calculator.paste(m_clipboard.text());
                                m_display->setFocus();
                            });
    // Greyed while the clipboard holds no text, which it would paste as nothing. Only the formats
    // are asked for: another program's copy of a large text is not fetched until it is pasted.
    const auto showPasteable = [paste] {
        const QMimeData *data = QGuiApplication::clipboard()->mimeData();
        paste->setEnabled(data && data->hasText());
    };
    // Set once now, then on each clipboard change.
    showPasteable();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, paste, showPasteable);
    // One separator is shared by the display's and the tape's menus.
    auto *separator = new QAction(this);
    separator->setSeparator(true);
    // The display's Ctrl+C copies its value; the tape's copies its line. Each works only when its
    // owner or a child has the focus.
    m_display->addActions({
        newAction(m_display, QStringLiteral("Copier"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
                  Qt::WidgetWithChildrenShortcut, copy([this] { return m_calculator.displayValueText(); })),
        m_copyDecimalHours = newAction(m_display, QStringLiteral("Copier en heures décimales"), {},
                                       Qt::WidgetWithChildrenShortcut,
                                       copy([this] { return m_calculator.decimalHoursText(); })),
        paste, separator, undo, redo});
    // The line clicked or moved to with the keyboard.
    m_copyLine = newAction(m_tape, QStringLiteral("Copier"), {QKeySequence(Qt::CTRL | Qt::Key_C)},
                           Qt::WidgetWithChildrenShortcut, copy([this] { return m_calculator.tapeLine(m_tape->currentLine()); }));
    m_copyTape = newAction(m_tape, QStringLiteral("Copier toute la bande"), {}, Qt::WidgetWithChildrenShortcut,
                           copy([this] { return m_calculator.wholeTapeText(); }));
    m_tape->addActions({m_copyLine, m_copyTape});
    m_tape->addActions(newSelectionActions());
    m_tape->addActions({separator, undo, redo});
    // Greyed while there is no line to copy.
    m_copyLine->setEnabled(false);
    m_copyTape->setEnabled(false);
    // Enabled while the model has at least one row; kept up on inserts, removals and resets.
    const auto showTapeCopyable = [this] { m_copyTape->setEnabled(m_tapeModel->rowCount() > 0); };
    connect(m_tapeModel, &QAbstractItemModel::rowsInserted, this, showTapeCopyable);
    connect(m_tapeModel, &QAbstractItemModel::rowsRemoved, this, showTapeCopyable);
    connect(m_tapeModel, &QAbstractItemModel::modelReset, this, showTapeCopyable);
    showActionsMenuWithToolTips(m_display);
    m_tape->setContextMenuPolicy(Qt::ActionsContextMenu);
}

QList<QAction *> MainWindow::newSelectionActions()
{
    const auto newAction = [this](const QString &text, auto run) {
        auto *action = new QAction(text, m_tape);
        // Each selection action stays hidden until showSelection finds at least two counted lines.
        action->setVisible(false);
        connect(action, &QAction::triggered, this, [this, run] {
            const BusyCursor busy;
            run();
            m_display->setFocus();
        });
        // Every action made here is collected, so showSelection can show or hide them together.
        m_selectionActions.append(action);
        return action;
    };
    auto *copySelection = newAction(QStringLiteral("Copier la sélection"), [this] {
        m_clipboard.setText(m_calculator.linesText(m_tape->selectedLines()));
    });
    auto *separator = new QAction(m_tape);
    separator->setSeparator(true);
    // Only the sum and the average are greyed when the totals do not fit.
    m_selectionSums = {
        newAction(QStringLiteral("Additionner la sélection"), [this] { m_calculator.addUpLines(m_tape->selectedLines()); }),
        newAction(QStringLiteral("Moyenne de la sélection"), [this] { m_calculator.averageLines(m_tape->selectedLines()); })};
    // The order of the tape menu: copy, separator, sum, average.
    return {copySelection, separator, m_selectionSums[0], m_selectionSums[1]};
}

void MainWindow::showSelection()
{
    // A current line of -1 means no line to copy.
    m_copyLine->setEnabled(m_tape->currentLine() >= 0);
    // The command's end shows the selection again once the list has caught up with the tape.
    const PickedLines picked = m_calculator.pickedLines(m_tape->selectedLines());
    m_tape->setSelectionSummary(picked.summary);
    for (QAction *action : std::as_const(m_selectionActions))
        action->setVisible(picked.counted >= 2);
    // A total too long for the display would be refused: the tooltip says so.
    for (QAction *action : std::as_const(m_selectionSums))
        action->setEnabled(picked.sumsFit);
}

// Shift+F10 opens the focused control's context menu. For the display, the menu opens at the text
// cursor. For the tape, it opens at the current line, or the middle of the list when no line is
// visible. With any other control focused, nothing opens.
void MainWindow::addMenuKey()
{
    auto *menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    connect(menuKey, &QAction::triggered, this, [this] {
        QWidget *owner = focusWidget();
        QPoint at;
        if (owner == m_display) {
            at = m_display->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        } else if (owner == m_tape) {
            const QRect line = m_tape->visualRect(m_tape->currentIndex());
            // visualRect is in viewport coordinates; the event goes to the tape, so the point is
            // mapped to it.
            at = m_tape->viewport()->mapTo(m_tape, line.isValid() ? line.center() : m_tape->viewport()->rect().center());
        } else {
            return;
        }
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, owner->mapToGlobal(at));
        QCoreApplication::sendEvent(owner, &menu);
    });
    addAction(menuKey);
}

void MainWindow::addTapeOptions()
{
    const auto separator = [](QWidget *owner) {
        auto *action = new QAction(owner);
        action->setSeparator(true);
        return action;
    };
    // Rounding sits in the display's menu and hands the focus back to the display.
    m_rounding = newRoundingAction(m_display, m_calculator, m_services.roundingWay, m_services.boxes,
                                   [this] { m_display->setFocus(); });
    m_display->addActions({separator(m_display), m_rounding});
    // Keeping the tape is offered in the tape's menu.
    m_tape->addActions({separator(m_tape), newKeepTapeAction(m_tape, m_services.lifecycle, m_services.boxes)});
}

void MainWindow::addWeekSheetEntries(std::function<void()> open)
{
    // One action serves both menus and the window-wide Ctrl+E; the `open` callback runs each time.
    auto *action = new QAction(QStringLiteral("Feuille de la semaine…"), this);
    action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_E));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, std::move(open));
    addAction(action);
    // Each menu gets its own separator ahead of the shared entry.
    for (QWidget *menu : {static_cast<QWidget *>(m_display), static_cast<QWidget *>(m_tape)}) {
        auto *separator = new QAction(menu);
        separator->setSeparator(true);
        menu->addActions({separator, action});
    }
}

// Runs an undo or redo under a busy cursor, then hands the focus back to the display.
void MainWindow::runFromMenu(Command command)
{
    const BusyCursor busy;
    m_calculator.run(command);
    m_display->setFocus();
}

void MainWindow::paintText(QWidget *field, TextColour colour) const
{
    // Only the Text role changes; the rest of the field's palette stays.
    QPalette palette = field->palette();
    const bool positive = colour == TextColour::Positive;
    // The window's text colour is the design's, never a theme's light text on the light field.
    palette.setColor(QPalette::Text, positive ? this->palette().color(QPalette::WindowText) : negativeColour);
    field->setPalette(palette);
}

void MainWindow::showState(const ViewState &state)
{
    m_display->showState(state.displayText, state.displaySelStart, state.displaySelLength);
    m_display->showHint(state.displayHint);
    paintText(m_display, state.colour);
    m_sign->setText(state.signText);
    paintText(m_sign, state.colour);
    m_decimalHours->setText(state.decimalLabel);
    // The label is named for what it is; a screen reader reads its value here.
    m_decimalHours->setAccessibleDescription(state.decimalLabel);
    m_decimalFrame->setVisible(state.decimalLabelVisible);
    m_decimalHours->setVisible(state.decimalLabelVisible);
    m_copyDecimalHours->setEnabled(state.decimalLabelVisible);
    m_undo->setEnabled(state.canUndo);
    m_redo->setEnabled(state.canRedo);
    m_duration->setEnabled(state.durationEnabled);
    showRoundingState(m_rounding, state);
    {
        // Blocking both options' signals keeps the check set from the state from running the mode
        // command back into the calculator.
        const QSignalBlocker hours(m_hoursOption);
        const QSignalBlocker decimal(m_decimalOption);
        (state.hoursMode ? m_hoursOption : m_decimalOption)->setChecked(true);
    }
    // The selected lines' totals follow the tape's changes and the mode.
    showSelection();
    // The focus moves only when the state asks for it.
    if (state.focusDisplay)
        m_display->setFocus();
}
