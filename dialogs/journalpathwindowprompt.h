#pragma once

#include "handover.h"
#include "journalpathprompt.h"
#include "messageboxes.h"

class QWidget;

// Answers the journal's prompt for a path with the journal path window, opened over the main
// window and starting from the user's home folder.
class JournalPathWindowPrompt : public JournalPathPrompt
{
public:
    JournalPathWindowPrompt(HandOver &handOver, MessageBoxes &boxes, QWidget *parent = nullptr)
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
