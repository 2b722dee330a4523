#pragma once

#include <QTableView>

// List1, the tape on screen: one column of lines of one height, without headers or grid. A table
// rather than a list view, because a list view lays out every row again after each inserted or
// removed row (over 10 ms at 32,000 lines), while a table only moves one row of its header.
//
// A click on a line (or moving to a line with the keyboard) is reported as lineClicked, a double
// click as lineDoubleClicked after the click of its first press, as the calculator expects; the
// release that ends a double click reports nothing. Lines that the program selects itself
// (selectLine) are not reported.
//
// A click never scrolls the list, so that the second click of a double click lands on the line of
// the first, which is the line the double click acts on. Lines wider than the list are read whole
// by scrolling sideways or in their tooltip; the accessible text of a row is its whole line.
class TapeView : public QTableView
{
    Q_OBJECT

public:
    explicit TapeView(QWidget *parent = nullptr);

    // Selects the line and brings it into view, unless the pointer has just pressed it; -1 selects none.
    void selectLine(int row);

signals:
    void lineClicked(int row);
    void lineDoubleClicked(int row);

protected:
    void changeEvent(QEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

    void rowsInserted(const QModelIndex &parent, int first, int last) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void reset() override;

private:
    void fitRowHeight();
    int lineWidth(int row) const;
    void widenFor(int first, int last);
    void measureAllLines();
    void showWholeLine(const QPoint &at, const QPoint &globalAt);

    int m_pressedRow = -1;
    bool m_endingDoubleClick = false;
    // The width that the widest line needs, in pixels; the column is never narrower. It shrinks
    // only when the whole tape is replaced.
    int m_widestLine = 0;
};
