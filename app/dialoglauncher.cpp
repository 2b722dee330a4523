#include "dialoglauncher.h"

#include "durationdialog.h"
#include "titledialog.h"

void DialogLauncher::runTitleDialog()
{
    RunTitleDialog(m_handOver, m_controller, m_parent);
}

void DialogLauncher::runDurationDialog()
{
    RunDurationDialog(m_handOver, m_controller, m_parent);
}
