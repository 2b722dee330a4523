/*
 * Opens the journal path window from the user's home folder.
 */
#include "chemlogprompt.h"

#include "chemlogwindow.h"

#include <QDir>

void ChemlogPrompt::runJournalPathDialog()
{
    ChemlogWindow::Run(m_handOver, m_boxes, QDir::homePath(), m_parent);
}
