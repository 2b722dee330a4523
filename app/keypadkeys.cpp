#include "keypadkeys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>

bool keyGoesToDisplay(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    switch (key) {
    case Qt::Key_Space:
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return false;
    case Qt::Key_Insert:
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        return true;
    default:
        return !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
    }
}

bool tapeKeyGoesToDisplay(int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Delete:
    case Qt::Key_Insert:
        return false;
    default:
        return keyGoesToDisplay(key, modifiers, text);
    }
}

KeypadKeyForwarder::KeypadKeyForwarder(QWidget &display, KeyRule rule, QObject *parent)
    : QObject(parent), m_display(display), m_rule(rule)
{
}

void KeypadKeyForwarder::watch(QWidget &button)
{
    button.installEventFilter(this);
}

bool KeypadKeyForwarder::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto *key = static_cast<QKeyEvent *>(event);
    if (!m_rule(key->key(), key->modifiers(), key->text()))
        return false;
    m_display.setFocus(Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&m_display, key);
    return true;
}
