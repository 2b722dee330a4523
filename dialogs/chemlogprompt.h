#pragma once

#include "handover.h"
#include "journalpathprompt.h"
#include "messageboxes.h"

class QWidget;

// Opens the journal path window over the main window, starting from the user's home folder.
class ChemlogPrompt : public JournalPathPrompt
{
public:
    ChemlogPrompt(HandOver &handOver, MessageBoxes &boxes, QWidget *parent = nullptr)
        : m_handOver(handOver), m_boxes(boxes), m_parent(parent)
    {
    }
    void setParent(QWidget *parent) { m_parent = parent; }
    void runJournalPathDialog() override;

private:
    HandOver &m_handOver;
    MessageBoxes &m_boxes;
    QWidget *m_parent;
};
