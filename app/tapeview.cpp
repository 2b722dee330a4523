#include "tapeview.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QToolTip>

#include <algorithm>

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
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setTabKeyNavigation(false);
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

void TapeView::selectLine(int row)
{
    if (!model())
        return;
    const QModelIndex line = model()->index(row, 0);
    if (!line.isValid()) {
        selectionModel()->clear();
        return;
    }
    // Scrolling under the pointer between the two clicks of a double click would put the second
    // click on another line.
    const bool underPointer = row == m_pressedRow;
    const bool scrolling = hasAutoScroll();
    setAutoScroll(false);
    selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    setAutoScroll(scrolling);
    if (!underPointer)
        scrollTo(line);
}

void TapeView::mousePressEvent(QMouseEvent *event)
{
    QTableView::mousePressEvent(event);
    // A modal question opened by a double click may swallow the release that ends it.
    m_endingDoubleClick = false;
    m_pressedRow = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
}

void TapeView::mouseReleaseEvent(QMouseEvent *event)
{
    QTableView::mouseReleaseEvent(event);
    if (m_endingDoubleClick) {
        m_endingDoubleClick = false;
        return;
    }
    if (event->button() != Qt::LeftButton || m_pressedRow < 0)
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
    const int before = currentIndex().row();
    QTableView::keyPressEvent(event);
    const int after = currentIndex().row();
    if (after >= 0 && after != before)
        emit lineClicked(after);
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
}

bool TapeView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        showWholeLine(help->pos(), help->globalPos());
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
