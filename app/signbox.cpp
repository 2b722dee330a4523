/*
 * A two-character line edit without a context menu that signals a left-button double click after
 * the normal handling.
 */
#include "signbox.h"

#include <QMouseEvent>

SignBox::SignBox(QWidget *parent) : QLineEdit(parent)
{
    setMaxLength(2);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void SignBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    QLineEdit::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        emit doubleClicked();
}
