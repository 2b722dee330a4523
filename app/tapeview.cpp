#include "tapeview.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <utility>

TapeView::TapeView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    // The column fills the list, and grows past it for a line wider than the list.
    horizontalHeader()->setStretchLastSection(true);
    // Every line has the same height: a tape of 32,000 lines is never measured line by line.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowHeight();
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setCornerButtonEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
    // The table would bring a line pressed at the list's edge into view a moment after the click,
    // and scroll while the pointer is held near an edge; lines are brought into view only by
    // selectLine and by the keys.
    setAutoScroll(false);
}

void TapeView::fitRowHeight()
{
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 2);
}

void TapeView::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        fitRowHeight();
        measureAllLines();
    }
}

void TapeView::showEvent(QShowEvent *event)
{
    QTableView::showEvent(event);
    if (std::exchange(m_lastLineWhenShown, false))
        scrollToBottom();
}

void TapeView::showLastLine()
{
    if (isVisible())
        scrollToBottom();
    else
        m_lastLineWhenShown = true;
}

void TapeView::selectLine(int row)
{
    if (!model())
        return;
    const QModelIndex line = model()->index(row, 0);
    if (!line.isValid()) {
        selectionModel()->clear();
        return;
    }
    selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // Scrolling under the pointer between the two clicks of a double click would put the second
    // click on another line.
    if (row != m_pressedRow)
        scrollTo(line);
}

QList<int> TapeView::selectedLines() const
{
    QList<int> rows;
    if (!selectionModel())
        return rows;
    for (const QItemSelectionRange &range : selectionModel()->selection()) {
        for (int row = range.top(); row <= range.bottom(); ++row)
            rows.append(row);
    }
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

void TapeView::setSelectionSummary(const QString &summary)
{
    m_summary = summary;
    setAccessibleDescription(summary);
}

void TapeView::selectionChanged(const QItemSelection &selected, const QItemSelection &deselected)
{
    QTableView::selectionChanged(selected, deselected);
    emit selectedLinesChanged();
}

void TapeView::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    QTableView::currentChanged(current, previous);
    emit selectedLinesChanged();
}

int TapeView::currentLine() const
{
    return currentIndex().row();
}

void TapeView::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    // A modal question opened by a double click may swallow the release that ends it.
    m_endingDoubleClick = false;
    m_plainPress = !(event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier));
    m_pressedRow = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
}

void TapeView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    if (m_endingDoubleClick) {
        m_endingDoubleClick = false;
        return;
    }
    // Ctrl and Shift only pick lines.
    if (event->button() != Qt::LeftButton || m_pressedRow < 0 || !m_plainPress)
        return;
    if (indexAt(event->position().toPoint()).row() == m_pressedRow)
        emit lineClicked(m_pressedRow);
}

void TapeView::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QTableView::mouseDoubleClickEvent(event);
        return;
    }
    if (event->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier)) {
        // Picking lines quickly: the second press picks as the first did.
        QMouseEvent press(QEvent::MouseButtonPress, event->position(), event->scenePosition(),
                          event->globalPosition(), event->button(), event->buttons(), event->modifiers());
        mousePressEvent(&press);
        return;
    }
    // The line of the first click is selected and is the one the double click is about; the
    // table's own handling would select the line under the second click instead.
    event->accept();
    m_endingDoubleClick = true;
    const int row = m_pressedRow >= 0 ? m_pressedRow : indexAt(event->position().toPoint()).row();
    if (row < 0)
        return;
    scrollTo(model()->index(row, 0));
    emit lineDoubleClicked(row);
}

void TapeView::keyPressEvent(QKeyEvent *event)
{
    m_pressedRow = -1;
    if (answerKey(event)) {
        event->accept();
        return;
    }
    const QModelIndex before = currentIndex();
    QTableView::keyPressEvent(event);
    if (currentIndex().isValid() && currentIndex() != before)
        scrollTo(currentIndex());
}

bool TapeView::answerKey(QKeyEvent *event)
{
    const int row = currentIndex().row();
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (row >= 0)
            emit lineClicked(row);
        return true;
    case Qt::Key_Delete:
        if (row >= 0)
            emit deleteRequested(row);
        return true;
    case Qt::Key_F2:
        if (row >= 0)
            emit titleEditRequested(row);
        return true;
    default:
        return false;
    }
}

void TapeView::keyboardSearch(const QString &)
{
    // A letter typed on the tape is the calculator's, never a search that would recall a line.
}

QModelIndex TapeView::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    // Home and End go to the first and the last line rather than along the one column.
    if ((cursorAction == MoveHome || cursorAction == MoveEnd) && model() && model()->rowCount() > 0)
        return model()->index(cursorAction == MoveHome ? 0 : model()->rowCount() - 1, 0);
    return QTableView::moveCursor(cursorAction, modifiers);
}

bool TapeView::event(QEvent *event)
{
    const bool handled = QTableView::event(event);
    if (event->type() == QEvent::Paint && hasFocus())
        drawFocusFrame();
    return handled;
}

// Drawn over the list's own frame, which never scrolls, rather than in the lines; in the colour of
// the text, so that it is never taken for a selected line.
void TapeView::drawFocusFrame()
{
    QPainter painter(this);
    QPen pen(palette().color(QPalette::Active, QPalette::Text), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TapeView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    update();
}

void TapeView::focusOutEvent(QFocusEvent *event)
{
    QTableView::focusOutEvent(event);
    update();
}

int TapeView::lineWidth(int row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegate()->sizeHint(option, model()->index(row, 0)).width();
}

void TapeView::widenFor(int first, int last)
{
    const int before = m_widestLine;
    for (int row = first; row <= last; ++row)
        m_widestLine = std::max(m_widestLine, lineWidth(row));
    if (m_widestLine != before)
        horizontalHeader()->setMinimumSectionSize(m_widestLine);
}

void TapeView::measureAllLines()
{
    m_widestLine = 0;
    horizontalHeader()->setMinimumSectionSize(0);
    if (model())
        widenFor(0, model()->rowCount() - 1);
}

void TapeView::rowsInserted(const QModelIndex &parent, int first, int last)
{
    QTableView::rowsInserted(parent, first, last);
    m_pressedRow = -1;
    widenFor(first, last);
}

void TapeView::rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last)
{
    QTableView::rowsAboutToBeRemoved(parent, first, last);
    // The column keeps its width: measuring every line again at each removal would cost a pass
    // over the whole tape, and a little room to scroll past the widest line harms no one.
    m_pressedRow = -1;
}

void TapeView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight, const QList<int> &roles)
{
    QTableView::dataChanged(topLeft, bottomRight, roles);
    if (topLeft.isValid() && bottomRight.isValid())
        widenFor(topLeft.row(), bottomRight.row());
}

void TapeView::reset()
{
    QTableView::reset();
    m_pressedRow = -1;
    measureAllLines();
    // The selection went with the lines, without a word from the selection model.
    emit selectedLinesChanged();
}

bool TapeView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (m_summary.isEmpty())
            showWholeLine(help->pos(), help->globalPos());
        else
            QToolTip::showText(help->globalPos(), m_summary, viewport());
        return true;
    }
    return QTableView::viewportEvent(event);
}

void TapeView::showWholeLine(const QPoint &at, const QPoint &globalAt)
{
    const QModelIndex line = indexAt(at);
    const QRect shown = visualRect(line);
    // Only a line that the list shows cut gets its tooltip.
    if (!line.isValid() || (shown.left() >= 0 && shown.left() + lineWidth(line.row()) <= viewport()->width())) {
        QToolTip::hideText();
        return;
    }
    QToolTip::showText(globalAt, line.data().toString(), viewport(), shown);
}
