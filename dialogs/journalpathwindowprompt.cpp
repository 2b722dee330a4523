/*
 * Opens the journal path window from the user's home folder.
 */
#include "journalpathwindowprompt.h"

#include "journalpathwindow.h"

#include <QDir>

std::optional<QString> JournalPathWindowPrompt::askPath()
{
    return JournalPathWindow::run(m_boxes, QDir::homePath(), m_parent);
}
