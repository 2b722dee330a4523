#pragma once

#include "editfield.h"
#include "fieldevent.h"

#include <QLineEdit>

#include <functional>

// A dialog's text field whose typing is done by the field input controller. It hands its events to
// the handler (a Click with the selection the mouse left), and lets the line edit's own handling of
// a key run only when the handler returned a non-zero code for every event of that key. Paste by
// mouse, drag and drop and the context menu are off: every change goes through the handler.
// The dialogs and the controller write its text with replaceText, which puts the caret at 0.
// Escape on a text unchanged since the field got the focus has nothing to restore: it goes to the
// field's window, which may cancel.
class ControlledField : public QLineEdit, public EditField
{
    Q_OBJECT

public:
    // (event, code) -> the code to hand back; 0 consumes the key.
    using Handler = std::function<int(FieldEvent event, int code)>;

    explicit ControlledField(QWidget *parent = nullptr);
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    QString text() const override { return QLineEdit::text(); }
    int caret() const override;
    int selectedLength() const override;
    void replaceText(const QString &text) override;
    void placeCaret(int position) override;
    void selectFromCaret(int length) override;
    int heightTwips() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int handle(FieldEvent event, int code);

    Handler m_handler;
    QString m_textAtFocus;
};
