#pragma once

#include <QLineEdit>

// Text1, the sign box left of the display: " +" or " -", at most two characters. A double click
// toggles the sign (signalled, not done here); what the user types is reported and then shown
// over by the calculator's own text.
class SignBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit SignBox(QWidget *parent = nullptr);

signals:
    void doubleClicked();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
};
