#pragma once

#include "calculatordialogs.h"

class FieldInputController;
class QWidget;
struct HandOver;

// Runs the duration and title windows that the calculator asks for, over the main window, each
// built afresh for its run; their results come back through the shared HandOver.
class DialogLauncher : public CalculatorDialogs
{
public:
    DialogLauncher(HandOver &handOver, FieldInputController &controller)
        : m_handOver(handOver), m_controller(controller)
    {
    }
    void setParent(QWidget *parent) { m_parent = parent; }

    void runTitleDialog() override;
    void runDurationDialog() override;

private:
    HandOver &m_handOver;
    FieldInputController &m_controller;
    QWidget *m_parent = nullptr;
};
