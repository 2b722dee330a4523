#include "dialoglauncher.h"

#include "handover.h"

// The title, duration and journal path windows are not part of the program yet: each run ends as
// if the user had cancelled it, which leaves the tape, the operand and the journal unchanged.

void DialogLauncher::runTitleDialog()
{
    m_handOver.dialogOk = false;
}

void DialogLauncher::runDurationDialog()
{
    m_handOver.dialogOk = false;
}

void DialogLauncher::runJournalPathDialog()
{
    m_handOver.dialogOk = false;
}
