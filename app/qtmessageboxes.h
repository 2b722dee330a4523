#pragma once

#include "messageboxes.h"

class QWidget;

// Modal message boxes on QMessageBox: questions with "Oui" (the default) and "Non", messages with
// "OK", centred on the parent window once one is given, which takes the keyboard back when the box
// closes.
class QtMessageBoxes : public MessageBoxes
{
public:
    void setParent(QWidget *parent) { m_parent = parent; }
    bool askYesNo(const QString &title, const QString &text) override;
    void inform(const QString &title, const QString &text) override;

private:
    QWidget *m_parent = nullptr;
};
