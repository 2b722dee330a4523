#pragma once

#include "calculatordialogs.h"
#include "journalpathprompt.h"

class QWidget;
struct HandOver;

// Runs the modal windows that the calculator and the journal ask for, over the main window, each
// built afresh for its run; their results come back through the shared HandOver.
class DialogLauncher : public CalculatorDialogs, public JournalPathPrompt
{
public:
    explicit DialogLauncher(HandOver &handOver) : m_handOver(handOver) {}
    void setParent(QWidget *parent) { m_parent = parent; }

    void runTitleDialog() override;
    void runDurationDialog() override;
    void runJournalPathDialog() override;

private:
    HandOver &m_handOver;
    QWidget *m_parent = nullptr;
};
