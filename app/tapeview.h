#pragma once

#include <QTableView>

// List1, the tape on screen: one column of lines of one height, without headers or grid. A table
// rather than a list view, because a list view lays out every row again after each inserted or
// removed row (over 10 ms at 32,000 lines), while a table only moves one row of its header.
//
// A plain click on a line, or Enter on the line the keyboard stands on, is reported as
// lineClicked; a double click as lineDoubleClicked after the click of its first press, as the
// calculator expects; the release that ends a double click reports nothing. The arrows, Home,
// End and the page keys only move along the lines (a recall would take the keyboard to the
// display); Delete asks for deleteRequested, F2 for titleEditRequested. Lines that the program
// selects itself (selectLine) are not reported. Ctrl+click, Shift+click and Shift with the arrows
// select several lines without recalling any; the window tells what they add up to
// (setSelectionSummary), shown as the tooltip and read as the accessible description. Typed
// letters never search the list. While the list has the keyboard focus, a frame shows it.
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
    // Scrolls to the last line, now or, while the list is hidden, once it is shown.
    void showLastLine();
    // The selected lines, in the order of the tape.
    QList<int> selectedLines() const;
    // The line the keyboard stands on (the one clicked or moved to); -1: none.
    int currentLine() const;
    // Empty: no summary, the tooltip shows cut lines whole.
    void setSelectionSummary(const QString &summary);

signals:
    void lineClicked(int row);
    void lineDoubleClicked(int row);
    void deleteRequested(int row);
    void titleEditRequested(int row);
    // The selected lines, or the line the keyboard stands on, changed.
    void selectedLinesChanged();

protected:
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &search) override;
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool event(QEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void selectionChanged(const QItemSelection &selected, const QItemSelection &deselected) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

    void rowsInserted(const QModelIndex &parent, int first, int last) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int first, int last) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void reset() override;

private:
    void fitRowHeight();
    void drawFocusFrame();
    int lineWidth(int row) const;
    void widenFor(int first, int last);
    void measureAllLines();
    void showWholeLine(const QPoint &at, const QPoint &globalAt);

    // A key the list answers itself; false for the keys of the table.
    bool answerKey(QKeyEvent *event);

    int m_pressedRow = -1;
    bool m_plainPress = false;
    QString m_summary;
    bool m_endingDoubleClick = false;
    bool m_lastLineWhenShown = false;
    // The width that the widest line needs, in pixels; the column is never narrower. It shrinks
    // only when the whole tape is replaced.
    int m_widestLine = 0;
};
