#include "journalpathwindowprompt.h"

#include "journalpathwindow.h"

#include <QDir>

void JournalPathWindowPrompt::runJournalPathDialog()
{
    JournalPathWindow::run(m_handOver, m_boxes, QDir::homePath(), m_parent);
}
