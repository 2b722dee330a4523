#pragma once

#include "editfield.h"

#include <QLineEdit>

#include <functional>

// A dialog's text field whose typing is done by the field input controller. It hands its Click
// ("CK", with the selection the mouse left), GotFocus ("GF"), KeyDown ("KD") and KeyPress ("KP")
// to the handler, and lets the line edit's own handling of a key run only when the handler
// returned a non-zero code for every event of that key. Paste by mouse, drag and drop and the
// context menu are off: every change goes through the handler.
class ControlledField : public QLineEdit, public EditField
{
    Q_OBJECT

public:
    // (event, code) -> the code to hand back; 0 consumes the key.
    using Handler = std::function<int(QStringView event, int code)>;

    explicit ControlledField(QWidget *parent = nullptr);
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    QString text() const override { return QLineEdit::text(); }
    int selStart() const override;
    int selLength() const override;
    void SetText(const QString &text) override;
    void SetSelStart(int position) override;
    void SetSelLength(int length) override;
    int heightTwips() const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int handle(QStringView event, int code);

    Handler m_handler;
};
