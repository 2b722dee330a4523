#include "dialoglauncher.h"

#include "durationdialog.h"
#include "titledialog.h"

void DialogLauncher::runTitleDialog()
{
    TitleDialog::run(m_handOver, m_controller, m_parent);
}

void DialogLauncher::runDurationDialog()
{
    DurationDialog::run(m_handOver, m_controller, m_parent);
}
