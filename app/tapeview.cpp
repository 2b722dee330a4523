#include "tapeview.h"

#include <QKeyEvent>
#include <QMouseEvent>

TapeView::TapeView(QWidget *parent) : QListView(parent)
{
    // Every line has the height of the first: a tape of 32,000 lines is not measured line by line.
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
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
    selectionModel()->setCurrentIndex(line, QItemSelectionModel::ClearAndSelect);
    scrollTo(line);
}

void TapeView::mousePressEvent(QMouseEvent *event)
{
    QListView::mousePressEvent(event);
    // A modal question opened by a double click may swallow the release that ends it.
    m_endingDoubleClick = false;
    m_pressedRow = event->button() == Qt::LeftButton ? indexAt(event->position().toPoint()).row() : -1;
}

void TapeView::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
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
    QListView::mouseDoubleClickEvent(event);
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
    QListView::keyPressEvent(event);
    const int after = currentIndex().row();
    if (after >= 0 && after != before)
        emit lineClicked(after);
}
