#pragma once

#include "journalpathprompt.h"
#include "messageboxes.h"

class QWidget;

// Answers the journal's prompt for a path with the journal path window, opened over the main
// window and starting from the user's home folder.
class JournalPathWindowPrompt : public JournalPathPrompt
{
public:
    explicit JournalPathWindowPrompt(MessageBoxes &boxes, QWidget *parent = nullptr) : m_boxes(boxes), m_parent(parent) {}
    void setParent(QWidget *parent) { m_parent = parent; }
    std::optional<QString> askPath() override;

private:
    MessageBoxes &m_boxes;
    QWidget *m_parent;
};
