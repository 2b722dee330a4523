/*
 * Builds the week sheet's window and forwards every edit, button and shortcut to m_sheet, which
 * fills the window back through showWeek. The content sits in a scroll area: navigation, a grid of
 * day rows with their time cells and totals, summary lines, the rounding choice, notes and action
 * buttons. The window filters each cell's events: Enter, Up and Down move between days, leaving a
 * cell tells the sheet, and a cell's text is selected when the cell is reached. The first open
 * fills the window, sizes it to the screen and places it beside its owner; each later activation
 * reloads the sheet.
 */
#include "weeksheetwindow.h"

#include "fieldproblem.h"
#include "keyboardback.h"
#include "reportexport.h"
#include "savepath.h"
#include "weekcalendar.h"
#include "weekrulesdialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// A cell takes at most 32 characters; the line edit cuts longer typing before the sheet sees it.
constexpr int maxCellLength = 32;

// Room for the widest value a column shows, so that nothing moves as totals come and go.
int widthFor(const QWidget *widget, const QString &sample)
{
    // The sample is measured in the widget's own font, so a bold or larger font widens the field
    // too; two average character widths are added as padding.
    return widget->fontMetrics().horizontalAdvance(sample) + 2 * widget->fontMetrics().averageCharWidth();
}

QPushButton *newButton(const QString &text, QWidget *owner, std::function<void()> run)
{
    auto *button = new QPushButton(text);
    button->setAutoDefault(false);
    // The owner is the connection's context, so the lambda is dropped if the window is destroyed
    // before the button.
    QObject::connect(button, &QPushButton::clicked, owner, std::move(run));
    return button;
}

// A total: its accessible name says what it is, its description its value.
QLabel *newTotal(const QString &name)
{
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // newSummary passes an empty name here; showSummary sets the real one once the line's label is
    // known.
    label->setAccessibleName(name);
    return label;
}

void showTotal(QLabel *label, const QString &value)
{
    // An unchanged value is skipped, so the accessible description is set again only when the
    // total really changes.
    if (label->text() == value)
        return;
    label->setText(value);
    label->setAccessibleDescription(value);
}

QLabel *newHeading(const QString &text)
{
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

// The layouts of a window not shown yet take the texts just set in only at their next event, from
// the inside out: they are brought up to date at once, so that the size they ask for is known.
void settleLayouts(QWidget *widget)
{
    // Children first: a parent's layout reads its children's size hints, which are right only once
    // their own layouts have been activated.
    for (QWidget *child : widget->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        settleLayouts(child);
    if (QLayout *layout = widget->layout()) {
        // invalidate drops the cached hints, so activate recomputes them from the texts just set.
        layout->invalidate();
        layout->activate();
        widget->updateGeometry();
    }
}

} // namespace

WeekSheetWindow::WeekSheetWindow(WeekSheetServices services, QWidget *parent)
    : QWidget(parent, Qt::Window),
      m_store(services.dataFolder, services.clock),
      m_tape(services.calculator, services.boxes),
      m_sheet(m_store, services.settings, services.clock, services.boxes, m_tape, services.zone)
{
    setWindowTitle(QStringLiteral("Feuille de la semaine"));
    m_heading = new QLabel;
    QFont font = m_heading->font();
    font.setBold(true);
    font.setPointSizeF(font.pointSizeF() * 1.2);
    m_heading->setFont(font);
    m_rules = new QLabel;
    m_rules->setWordWrap(true);
    m_rulesNote = new QLabel;
    m_rulesNote->setWordWrap(true);
    // The note and the save problem stay hidden until showWeek gives them non-empty text.
    m_rulesNote->hide();
    m_saveProblem = new QLabel;
    m_saveProblem->setWordWrap(true);
    QPalette palette = m_saveProblem->palette();
    palette.setColor(QPalette::WindowText, QColor(192, 0, 0));
    m_saveProblem->setPalette(palette);
    m_saveProblem->hide();

    // The whole sheet scrolls when the screen is too small for it (a laptop's screen at a scale of 2).
    auto *content = new QWidget;
    auto *contentLayout = new QVBoxLayout(content);
    contentLayout->addWidget(m_heading);
    contentLayout->addWidget(newNavigation());
    contentLayout->addWidget(newDays());
    contentLayout->addWidget(newSummary());
    contentLayout->addWidget(newRounding());
    contentLayout->addWidget(m_rules);
    contentLayout->addWidget(m_rulesNote);
    contentLayout->addWidget(m_saveProblem);
    // The stretch pushes the action row to the bottom whenever the window is taller than its
    // content.
    contentLayout->addStretch();
    contentLayout->addWidget(newActions());
    m_scroll = new QScrollArea;
    m_scroll->setFrameShape(QFrame::NoFrame);
    // The content grows to fill the viewport; below its size hint the area scrolls instead.
    m_scroll->setWidgetResizable(true);
    m_scroll->setWidget(content);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
    addShortcuts();
    // Registered last, once every widget that showWeek fills exists.
    m_sheet.setView(*this);
}

QWidget *WeekSheetWindow::newNavigation()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    QPushButton *previous = newButton(QStringLiteral("Semaine p&récédente"), this, [this] { m_sheet.previousWeek(); });
    QPushButton *next = newButton(QStringLiteral("Semaine &suivante"), this, [this] { m_sheet.nextWeek(); });
    // The tooltips name the Alt+arrow shortcuts from addShortcuts, which do the same as these
    // buttons.
    previous->setToolTip(QStringLiteral("Alt+Gauche"));
    next->setToolTip(QStringLiteral("Alt+Droite"));
    layout->addWidget(previous);
    layout->addWidget(newButton(QStringLiteral("Cette se&maine"), this, [this] { m_sheet.thisWeek(); }));
    layout->addWidget(next);
    layout->addStretch();
    return row;
}

QWidget *WeekSheetWindow::newDays()
{
    auto *days = new QWidget;
    auto *grid = new QGridLayout(days);
    grid->setContentsMargins(0, 0, 0, 0);
    // Row 0 puts "Matin" and "Après-midi" over two columns each; row 1 names each column, starting
    // at column 1 because column 0 holds the day names.
    grid->addWidget(newHeading(QStringLiteral("Matin")), 0, 1, 1, 2);
    grid->addWidget(newHeading(QStringLiteral("Après-midi")), 0, 3, 1, 2);
    const QStringList columns{QStringLiteral("Début"), QStringLiteral("Fin"),     QStringLiteral("Début"),
                              QStringLiteral("Fin"),   QStringLiteral("Pause"),   QStringLiteral("Total"),
                              QStringLiteral("Centièmes")};
    for (int c = 0; c < columns.size(); ++c)
        grid->addWidget(newHeading(columns[c]), 1, c + 1);
    QWidget *previous = nullptr;
    // Day d sits on grid row d + 2, under both heading rows, and its cell c sits in column c + 1.
    for (int d = 0; d < daysPerWeek; ++d) {
        DayRow &row = m_days[d];
        row.name = new QLabel;
        grid->addWidget(row.name, d + 2, 0);
        for (int c = 0; c < cellsPerDay; ++c) {
            auto *field = new QLineEdit;
            field->setMaxLength(maxCellLength);
            field->setAccessibleName(cellName(d, WeekCell(c)));
            field->setAlignment(Qt::AlignCenter);
            // A fixed width that fits "000h00", so the cells keep their size whatever text they
            // hold.
            field->setFixedWidth(widthFor(field, QStringLiteral("000h00")));
            // The window sees each cell's keys, focus changes and mouse releases first, in
            // eventFilter.
            field->installEventFilter(this);
            // textEdited fires only on typing, so the setText in showCell never echoes back to the
            // sheet as an edit.
            connect(field, &QLineEdit::textEdited, this,
                    [this, d, c](const QString &text) { m_sheet.editCell(d, WeekCell(c), text); });
            grid->addWidget(field, d + 2, c + 1);
            // Tab goes through a day's cells from left to right, then on to the first cell of the
            // next day.
            if (previous)
                setTabOrder(previous, field);
            previous = row.cells[c] = field;
        }
        row.total = newTotal(dayName(d) + QStringLiteral(", total"));
        row.hundredths = newTotal(dayName(d) + QStringLiteral(", centièmes"));
        row.total->setMinimumWidth(widthFor(row.total, QStringLiteral("00h00")));
        row.hundredths->setMinimumWidth(widthFor(row.hundredths, QStringLiteral("Centièmes")));
        grid->addWidget(row.total, d + 2, cellsPerDay + 1);
        grid->addWidget(row.hundredths, d + 2, cellsPerDay + 2);
    }
    // The column after the hundredths takes any extra width, so the table stays packed on the
    // left.
    grid->setColumnStretch(cellsPerDay + 3, 1);
    return days;
}

QWidget *WeekSheetWindow::newSummary()
{
    auto *summary = new QWidget;
    auto *grid = new QGridLayout(summary);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setColumnStretch(0, 1);
    // The summary rows are all built here; showSummary shows as many of them as there are lines
    // and hides the rest.
    for (int r = 0; r < int(m_summary.size()); ++r) {
        SummaryRow &row = m_summary[r];
        row.label = new QLabel;
        row.hours = newTotal({});
        row.hundredths = newTotal({});
        row.hours->setMinimumWidth(widthFor(row.hours, QStringLiteral("000h00")));
        row.hundredths->setMinimumWidth(widthFor(row.hundredths, QStringLiteral("000,00")));
        // Column 0 stretches and its labels are right-aligned, so each label stands next to its
        // values.
        grid->addWidget(row.label, r, 0, Qt::AlignRight);
        grid->addWidget(row.hours, r, 1);
        grid->addWidget(row.hundredths, r, 2);
    }
    return summary;
}

QWidget *WeekSheetWindow::newRounding()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    m_step = new QComboBox;
    // "Aucun" carries step 0, which showRounding reads as no rounding and uses to disable the way
    // box.
    m_step->addItem(QStringLiteral("Aucun"), 0);
    for (const int step : roundingSteps)
        m_step->addItem(QStringLiteral("%1 minutes").arg(step), step);
    m_way = new QComboBox;
    m_way->addItem(QStringLiteral("au plus proche"), int(RoundingWay::Nearest));
    m_way->addItem(QStringLiteral("en faveur du salarié"), int(RoundingWay::EmployeeFavour));
    m_way->setAccessibleName(QStringLiteral("Sens de l'arrondi"));
    auto *label = new QLabel(QStringLiteral("Arrondi des &pointages :"));
    label->setBuddy(m_step);
    // activated fires only on a choice made by the user, so showRounding's setCurrentIndex never
    // sends the rounding back to the sheet.
    connect(m_step, &QComboBox::activated, this, &WeekSheetWindow::changeRounding);
    connect(m_way, &QComboBox::activated, this, &WeekSheetWindow::changeRounding);
    layout->addWidget(label);
    layout->addWidget(m_step);
    layout->addWidget(m_way);
    layout->addStretch();
    layout->addWidget(newButton(QStringLiteral("Rè&gles…"), this, [this] { editRules(); }));
    return row;
}

QWidget *WeekSheetWindow::newActions()
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(newButton(QStringLiteral("&Copier"), this, [this] { m_clipboard.setText(m_sheet.copyText()); }));
    layout->addWidget(newButton(QStringLiteral("E&xporter en CSV…"), this, [this] { exportCsv(); }));
    layout->addStretch();
    // Kept so that showWeek can enable it from canSend.
    m_send = newButton(QStringLiteral("&Envoyer sur la bande"), this, [this] { m_sheet.sendToTape(); });
    layout->addWidget(m_send);
    layout->addWidget(newButton(QStringLiteral("&Fermer"), this, [this] { close(); }));
    return row;
}

// QShortcut rather than QAction: the calculator's display gives up to the window's actions the
// keys that they take, and these keys are only this window's.
void WeekSheetWindow::addShortcuts()
{
    const auto add = [this](QKeyCombination keys, auto run) {
        // Each shortcut belongs to the window and has the default window context, so it fires only
        // while this window is active.
        connect(new QShortcut(QKeySequence(keys), this), &QShortcut::activated, this, run);
    };
    add(Qt::ALT | Qt::Key_Left, [this] { m_sheet.previousWeek(); });
    add(Qt::ALT | Qt::Key_Right, [this] { m_sheet.nextWeek(); });
    add(QKeyCombination(Qt::Key_Escape), [this] { close(); });
}

// A linear search over every cell; {-1, 0} means the object is not a cell.
std::pair<int, int> WeekSheetWindow::cellPlace(const QObject *object) const
{
    for (int d = 0; d < daysPerWeek; ++d) {
        for (int c = 0; c < cellsPerDay; ++c) {
            if (m_days[d].cells[c] == object)
                return {d, c};
        }
    }
    return {-1, 0};
}

bool WeekSheetWindow::eventFilter(QObject *watched, QEvent *event)
{
    const auto [day, cell] = cellPlace(watched);
    if (day < 0)
        return QWidget::eventFilter(watched, event);
    // The answer of moveByDay decides: true swallows Enter, Up and Down, false leaves every other
    // key to the line edit.
    if (event->type() == QEvent::KeyPress)
        return moveByDay(day, cell, *static_cast<QKeyEvent *>(event));
    // Losing focus tells the sheet, whether the focus goes to another cell, another widget or
    // another window.
    if (event->type() == QEvent::FocusOut)
        m_sheet.leaveCell();
    // Returning false lets the field handle the focus or release event itself after the selection
    // has been set up.
    selectWhenReached(m_days[day].cells[cell], event);
    return false;
}

// Enter and Down to the next day, Up to the previous one; taken on the first and last days too, where
// they stay.
bool WeekSheetWindow::moveByDay(int day, int cell, const QKeyEvent &key)
{
    // Any modifier other than the keypad's leaves the key to the field: keypad Enter counts as
    // Enter, while Shift+Up stays the field's own key.
    if ((key.modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    int to = day;
    switch (key.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down: to = day + 1; break;
    case Qt::Key_Up: to = day - 1; break;
    default: return false;
    }
    if (to >= 0 && to < daysPerWeek)
        m_days[to].cells[cell]->setFocus(Qt::OtherFocusReason);
    return true;
}

// The whole text selected when the cell is reached; after a click, once the click has placed the
// caret, unless it dragged over some text. Coming back from another window keeps the selection.
void WeekSheetWindow::selectWhenReached(QLineEdit *field, QEvent *event)
{
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        // A click is handled at its release, because the press places the caret and would clear a
        // selection made now.
        if (reason == Qt::MouseFocusReason)
            m_selectOnRelease = field;
        else if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            field->selectAll();
    } else if (event->type() == QEvent::MouseButtonRelease && m_selectOnRelease == field) {
        m_selectOnRelease = nullptr;
        // A drag left some text selected, and that selection is kept.
        if (!field->hasSelectedText())
            field->selectAll();
    }
}

// Enter presses the focused button, as in the calculator's window; a plain window leaves it to Space.
void WeekSheetWindow::keyPressEvent(QKeyEvent *event)
{
    auto *button = qobject_cast<QAbstractButton *>(focusWidget());
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only a plain Enter on an enabled button clicks it; any other key, or Enter elsewhere, gets
    // the window's usual handling.
    if (enter && button && button->isEnabled() && event->modifiers() == Qt::NoModifier) {
        button->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// Another copy may have changed the week while this window was in the background.
void WeekSheetWindow::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The sheet is reloaded only when the window becomes active, not when it loses activation.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        m_sheet.reload();
}

void WeekSheetWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Without a window manager nothing would give the keyboard back to the calculator.
    if (event->isAccepted())
        takeKeyboardBack(parentWidget());
}

void WeekSheetWindow::open()
{
    // The first open fills, sizes, places and focuses the window; later opens only refill it and
    // leave it where it is.
    if (!m_opened) {
        m_opened = true;
        // Filled and polished first, so that its size is known where it is placed.
        ensurePolished();
        m_sheet.open();
        placeBesideOwner();
        // The keyboard starts on the first day's first cell.
        m_days[0].cells[0]->setFocus();
    } else {
        m_sheet.open();
    }
    // show, raise and activateWindow also bring a window that is already open to the front.
    show();
    raise();
    activateWindow();
}

// Beside the calculator, on the side where its screen has more room, and whole on that screen: it
// covers as little of the calculator as the screen allows. The window's frame is taken to be as
// thick as the calculator's.
void WeekSheetWindow::placeBesideOwner()
{
    const QWidget *owner = parentWidget();
    if (!owner || !owner->screen())
        return;
    const QRect area = owner->screen()->availableGeometry();
    const QRect ownerFrame = owner->frameGeometry();
    // The frame's thickness is the owner's frame size minus its inner size; for example, a
    // 1022x790 frame around a 1000x760 window gives 22x30.
    fitScreen(area, ownerFrame.size() - owner->size());
    const QSize outer = size() + ownerFrame.size() - owner->size();
    const int roomRight = area.right() - ownerFrame.right();
    const int roomLeft = ownerFrame.left() - area.left();
    // The window goes right when it fits there, or when the right has at least as much room as the
    // left; for example, with roomRight 300, roomLeft 500 and an outer width of 400, it goes left.
    const bool right = roomRight >= outer.width() || roomRight >= roomLeft;
    // QRect::right() is the last pixel, so + 1 starts just past the owner; on the left, the window
    // ends just before ownerFrame.left().
    const int x = right ? ownerFrame.right() + 1 : ownerFrame.left() - outer.width();
    const auto within = [](int at, int length, int from, int room) {
        // The start is clamped so that the window ends inside the room; when the window is longer
        // than the room, max pins it to the room's start. For example, from 0, room 1000 and
        // length 400 turn at 800 into 600.
        return std::clamp(at, from, std::max(from, from + room - length));
    };
    move(within(x, outer.width(), area.left(), area.width()),
         within(ownerFrame.top(), outer.height(), area.top(), area.height()));
}

// As large as its content, but never larger than the screen's room: what does not fit scrolls.
// (adjustSize would bound a window to a part of the screen of its own choosing.)
void WeekSheetWindow::fitScreen(const QRect &area, const QSize &frame)
{
    settleLayouts(m_scroll->widget());
    // The window's own layout margins, set to zero in the constructor, are added around the
    // content's hint.
    const QSize whole = m_scroll->widget()->sizeHint().grownBy(layout()->contentsMargins());
    const QSize room = area.size() - frame;
    QSize fitted = whole.boundedTo(room);
    // A scroll bar needed one way takes room the other way.
    if (fitted.height() < whole.height())
        fitted.rwidth() = std::min(room.width(), fitted.width() + m_scroll->verticalScrollBar()->sizeHint().width());
    // This is checked after the width grew, so a width that is still cut also makes the height
    // grow by the horizontal bar's height.
    if (fitted.width() < whole.width())
        fitted.rheight() = std::min(room.height(), fitted.height() + m_scroll->horizontalScrollBar()->sizeHint().height());
    resize(fitted);
}

void WeekSheetWindow::showWeek(const WeekSheetState &state)
{
    m_heading->setText(state.heading);
    m_heading->setAccessibleName(state.heading);
    for (int d = 0; d < daysPerWeek; ++d) {
        const DayView &day = state.days[d];
        DayRow &row = m_days[d];
        // Only the first five characters of the date are shown after the day's name.
        row.name->setText(day.name + u' ' + day.date.left(5));
        for (int c = 0; c < cellsPerDay; ++c)
            showCell(row.cells[c], day.cells[c]);
        showTotal(row.total, day.total);
        showTotal(row.hundredths, day.hundredths);
    }
    showSummary(state.summary);
    showRounding(state.rules.rounding);
    m_rules->setText(state.rulesText);
    m_rules->setAccessibleName(state.rulesText);
    m_rulesNote->setText(state.rulesNote);
    m_rulesNote->setAccessibleName(state.rulesNote);
    m_rulesNote->setVisible(!state.rulesNote.isEmpty());
    m_send->setEnabled(state.canSend);
    m_saveProblem->setText(state.saveProblem);
    m_saveProblem->setVisible(!state.saveProblem.isEmpty());
}

void WeekSheetWindow::showCell(QLineEdit *field, const CellView &cell)
{
    // Set only when it differs: the field being typed into keeps its caret.
    if (field->text() != cell.text)
        field->setText(cell.text);
    // This runs even when the text is equal, so the cell's problem and rounded marks always follow
    // the state.
    showFieldProblem(field, cell.problem, cell.rounded);
}

void WeekSheetWindow::showSummary(const QList<SummaryLine> &lines)
{
    for (int r = 0; r < int(m_summary.size()); ++r) {
        const SummaryRow &row = m_summary[r];
        // Rows beyond the lines given are hidden; lines beyond the number of rows are not shown.
        const bool shown = r < lines.size();
        row.label->setVisible(shown);
        row.hours->setVisible(shown);
        row.hundredths->setVisible(shown);
        if (!shown)
            continue;
        const SummaryLine &line = lines[r];
        row.label->setText(line.label + QStringLiteral(" :"));
        row.hours->setAccessibleName(line.label);
        row.hundredths->setAccessibleName(line.label + QStringLiteral(", centièmes"));
        showTotal(row.hours, line.hours);
        showTotal(row.hundredths, line.hundredths);
    }
}

void WeekSheetWindow::showRounding(const Rounding &rounding)
{
    // findData gives -1 for a value that is not in the list, and max turns that into the first
    // item; an unknown step, for example, shows "Aucun".
    m_step->setCurrentIndex(std::max(0, m_step->findData(rounding.step)));
    m_way->setCurrentIndex(std::max(0, m_way->findData(int(rounding.way))));
    // The way only matters with a step, so it is disabled while "Aucun" is chosen.
    m_way->setEnabled(rounding.step > 0);
}

void WeekSheetWindow::changeRounding()
{
    // Both boxes are sent together, whichever of the two the user changed.
    m_sheet.setRounding(Rounding{m_step->currentData().toInt(), RoundingWay(m_way->currentData().toInt())});
}

void WeekSheetWindow::editRules()
{
    // The dialog starts from the rules of the week on screen; "Annuler" leaves them unchanged.
    WeekRulesDialog dialog(m_sheet.state().rules, this);
    if (dialog.exec() == QDialog::Accepted)
        m_sheet.setRules(dialog.rules(), dialog.thisWeekOnly() ? RulesScope::ThisWeekOnly : RulesScope::WeeksToType);
}

void WeekSheetWindow::exportCsv()
{
    const QDate monday = m_sheet.state().monday;
    const QString path = askSavePath(
        this, QStringLiteral("Exporter en CSV"),
        QStringLiteral("semaine-%1-%2.csv").arg(monday.addDays(3).year()).arg(monday.weekNumber(), 2, 10, QLatin1Char('0')),
        QStringLiteral("Fichiers CSV (*.csv)"), QStringLiteral("csv"));
    // Nothing is exported on an empty path.
    if (!path.isEmpty())
        m_sheet.exportCsv(path);
}
