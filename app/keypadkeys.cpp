/*
 * Decides where a key typed on a watched control goes: it can click the focused button, go to the
 * display, or stay with the control. KeypadKeyForwarder records each watched control's kind and
 * filters only its key presses. It first checks whether the key clicks a button of the window's
 * own. Failing that, it moves the focus to the display and sends the same event there.
 */
#include "keypadkeys.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

namespace {

bool isEnter(int key)
{
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool heldWithCommandModifier(Qt::KeyboardModifiers modifiers)
{
    return modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

} // namespace

bool keyGoesToDisplay(int key, Qt::KeyboardModifiers modifiers, const QString &text, FocusedControl control)
{
    // Ctrl, Alt or Meta held: the control keeps the key whatever it is.
    if (heldWithCommandModifier(modifiers))
        return false;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return control == FocusedControl::KeypadKey;
    case Qt::Key_Insert:
    case Qt::Key_Delete:
        return control != FocusedControl::Tape;
    case Qt::Key_Backspace:
    case Qt::Key_Escape:
        return true;
    default:
        // Any other key goes only when its text starts with a printable character that is not a
        // space, so arrows and function keys stay with the control.
        return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
    }
}

bool keyPressesButton(int key, Qt::KeyboardModifiers modifiers, FocusedControl control)
{
    return control == FocusedControl::OwnCommand && isEnter(key) && !heldWithCommandModifier(modifiers);
}

KeypadKeyForwarder::KeypadKeyForwarder(QWidget &display, QObject *parent) : QObject(parent), m_display(display)
{
}

void KeypadKeyForwarder::watch(QWidget &control, FocusedControl kind)
{
    m_kinds.insert(&control, kind);
    control.installEventFilter(this);
}

bool KeypadKeyForwarder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    // A watched object with no recorded kind is treated as a keypad key.
    const FocusedControl kind = m_kinds.value(watched, FocusedControl::KeypadKey);
    if (auto *button = qobject_cast<QAbstractButton *>(watched);
        button && keyPressesButton(key->key(), key->modifiers(), kind)) {
        button->click();
        return true;
    }
    // Returning false lets the control handle the key as usual.
    if (!keyGoesToDisplay(key->key(), key->modifiers(), key->text(), kind))
        return false;
    // The focus moves first, so keys typed after this one reach the display directly.
    m_display.setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&m_display, key);
    return true;
}
