#include "tapeview.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>

TapeView::TapeView(QWidget *parent) : QTableView(parent)
{
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    // Every line has the same height: a tape of 32,000 lines is never measured line by line.
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    fitRowHeight();
    setShowGrid(false);
    setWordWrap(false);
    setTextElideMode(Qt::ElideNone);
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
    if (event->type() == QEvent::FontChange)
        fitRowHeight();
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
    QTableView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    m_endingDoubleClick = true;
    const int row = indexAt(event->position().toPoint()).row();
    if (row >= 0)
        emit lineDoubleClicked(row);
}

void TapeView::keyPressEvent(QKeyEvent *event)
{
    const int before = currentIndex().row();
    QTableView::keyPressEvent(event);
    const int after = currentIndex().row();
    if (after >= 0 && after != before)
        emit lineClicked(after);
}
