#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAbstractButton;
class QWidget;

// A focused button of the main window: a key of the keypad, on which Enter means "=" as in the
// display, or a button of the window's own ("imprimer la liste", "Durée", a mode, "?"), which
// Enter presses.
enum class FocusedButton { KeypadKey, OwnCommand };

// Whether a key typed on a focused button belongs to the display: anything that types a
// character (digits, separators, operators, Esc, Backspace, letters), Enter on a keypad key, and
// the display's editing keys. Space stays with the button, which it presses, and so does Enter
// on a button of the window's own; Tab, the arrows and keys held with Ctrl or Alt keep moving the
// focus and running shortcuts.
bool keyGoesToDisplay(int key, Qt::KeyboardModifiers modifiers, const QString &text, FocusedButton button);
// Whether the key presses the focused button itself (Space is the button's own).
bool keyPressesButton(int key, Qt::KeyboardModifiers modifiers, FocusedButton button);

// Watches the main window's buttons: a key that goes to the display is handed to it as if typed
// there, and the focus goes back to it, so that nothing typed after Tab reached a button is lost;
// Enter presses a button of the window's own.
class KeypadKeyForwarder : public QObject
{
public:
    KeypadKeyForwarder(QWidget &display, QObject *parent);

    // The button's keys are watched from now on.
    void watch(QAbstractButton &button, FocusedButton kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_display;
    QHash<QObject *, FocusedButton> m_kinds;
};
