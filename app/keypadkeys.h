#pragma once

#include <QObject>
#include <QString>

class QWidget;

// Whether a key typed on a focused keypad button belongs to the display: anything that types a
// character (digits, separators, operators, Enter, Esc, Backspace, letters) and the display's
// editing keys. Space stays with the button, which it presses; Tab, the arrows and keys held with
// Ctrl or Alt keep moving the focus and running shortcuts.
bool keyGoesToDisplay(int key, Qt::KeyboardModifiers modifiers, const QString &text);
// The same for a key typed on the focused tape, which answers Enter (recall), Delete, Insert and
// the keys that move in the list itself; no typed letter ever searches the list.
bool tapeKeyGoesToDisplay(int key, Qt::KeyboardModifiers modifiers, const QString &text);

// Watches the keypad's buttons, or the tape: a key that goes to the display by the given rule is
// handed to it as if typed there, and the focus goes back to it, so that nothing typed after Tab
// reached a button is lost.
class KeypadKeyForwarder : public QObject
{
public:
    using KeyRule = bool (*)(int key, Qt::KeyboardModifiers modifiers, const QString &text);

    KeypadKeyForwarder(QWidget &display, KeyRule rule, QObject *parent);

    // The button's keys are watched from now on.
    void watch(QWidget &button);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_display;
    KeyRule m_rule;
};
