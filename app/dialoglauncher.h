#pragma once

#include "calculatordialogs.h"

class FieldInputController;
class QWidget;

// Runs the duration and title windows that the calculator asks for, over the main window, each
// built afresh for its run, and answers what they answered.
class DialogLauncher : public CalculatorDialogs
{
public:
    explicit DialogLauncher(FieldInputController &controller) : m_controller(controller) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    std::optional<QString> askTitle(const QString &current) override;
    std::optional<EnteredDuration> askDuration() override;

private:
    FieldInputController &m_controller;
    QWidget *m_parent = nullptr;
};
