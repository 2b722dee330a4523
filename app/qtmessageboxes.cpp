/*
 * Shows modal question and information boxes with French captions. The busy cursor is paused while
 * each box runs, and the keyboard is handed back to the parent afterwards.
 */
#include "qtmessageboxes.h"

#include "busycursor.h"
#include "keyboardback.h"

#include <QMessageBox>
#include <QPushButton>

bool QtMessageBoxes::askYesNo(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::NoButton, m_parent);
    QPushButton *yes = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    // Enter picks Oui, while Escape or closing the box picks Non, so a dismissed question answers
    // false.
    box.setDefaultButton(yes);
    box.setEscapeButton(no);
    const PausedBusyCursor pointer;
    box.exec();
    takeKeyboardBack(m_parent);
    return box.clickedButton() == yes;
}

void QtMessageBoxes::inform(const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, m_parent);
    QPushButton *ok = box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    // OK is both the default and the escape button, so every way of closing the box acknowledges
    // it.
    box.setEscapeButton(ok);
    const PausedBusyCursor pointer;
    box.exec();
    takeKeyboardBack(m_parent);
}
