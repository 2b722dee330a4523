#pragma once

#include <QLineEdit>

class Calculator;

// The display Text2. It never takes typed text: each key goes to the calculator as a key-down code
// then, when the key yields a character, as a key-press character; only a key that the calculator
// left unhandled and that merely moves the caret (Home, End, arrows in the error lock, ...) gets
// the field's own handling. A mouse click or drag hands the selection it left to the calculator.
// What the field shows is set from the calculator's state by the window (showState()); it keeps the
// selection it last showed, to show it again when the focus comes back.
class DisplayField : public QLineEdit
{
    Q_OBJECT

public:
    explicit DisplayField(Calculator &calculator, QWidget *parent = nullptr);

    // Shows the text and the selection that the calculator holds for the display.
    void showState(const QString &text, int selStart, int selLength);
    // Says why the display refuses digits (its tooltip and accessible description); empty: nothing to say.
    void showHint(const QString &hint);

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void ownCaretMove(QKeyEvent *event);
    int selectionStart() const;
    int selectionLength() const;

    Calculator &m_calculator;
    int m_shownSelStart = 0;
    int m_shownSelLength = 0;
};
