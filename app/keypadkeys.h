#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QWidget;

// A focused control of the main window whose typed keys may belong to the display: a key of the
// keypad, on which Enter means "=" as in the display; a button of the window's own ("imprimer la
// liste", "Durée", a mode, "?"), which Enter presses; or the tape, which answers Enter (recall),
// Delete, Insert and the keys that move in the list itself.
enum class FocusedControl { KeypadKey, OwnCommand, Tape };

// Whether a key typed on a focused control belongs to the display: anything that types a
// character (digits, separators, operators, Esc, Backspace, letters), Enter on a keypad key, and
// the display's editing keys but on the tape; no typed letter ever searches the tape. Space stays
// with a button, which it presses, and so does Enter on a button of the window's own; Tab, the
// arrows and keys held with Ctrl or Alt keep moving the focus and running shortcuts.
bool keyGoesToDisplay(int key, Qt::KeyboardModifiers modifiers, const QString &text, FocusedControl control);
// Whether the key presses the focused button itself (Space is the button's own).
bool keyPressesButton(int key, Qt::KeyboardModifiers modifiers, FocusedControl control);

// Watches the main window's buttons and its tape: a key that goes to the display is handed to it
// as if typed there, and the focus goes back to it, so that nothing typed after Tab reached a
// control is lost; Enter presses a button of the window's own.
class KeypadKeyForwarder : public QObject
{
public:
    KeypadKeyForwarder(QWidget &display, QObject *parent);

    // The control's keys are watched from now on.
    void watch(QWidget &control, FocusedControl kind);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &m_display;
    QHash<QObject *, FocusedControl> m_kinds;
};
