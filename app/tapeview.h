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
class TapeView : public QTableView
{
    Q_OBJECT

public:
    explicit TapeView(QWidget *parent = nullptr);

    // Selects the line and brings it into view; -1 selects none.
    void selectLine(int row);

signals:
    void lineClicked(int row);
    void lineDoubleClicked(int row);

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fitRowHeight();

    int m_pressedRow = -1;
    bool m_endingDoubleClick = false;
};
