#pragma once

#include <QListView>

// List1, the tape on screen. A click on a line (or moving to a line with the keyboard) is reported
// as lineClicked, a double click as lineDoubleClicked after the click of its first press, as the
// calculator expects; the release that ends a double click reports nothing. Lines that the program
// selects itself (selectLine) are not reported.
class TapeView : public QListView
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
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    int m_pressedRow = -1;
    bool m_endingDoubleClick = false;
};
