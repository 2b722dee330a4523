/*
 * Activates the owner's top-level window, when shown, and refocuses the control that last had its
 * focus.
 */
#include "keyboardback.h"

#include <QWidget>

void takeKeyboardBack(QWidget *owner)
{
    if (!owner)
        return;
    QWidget *window = owner->window();
    if (!window->isVisible())
        return;
    window->activateWindow();
    if (QWidget *focused = window->focusWidget())
        focused->setFocus(Qt::ActiveWindowFocusReason);
}
