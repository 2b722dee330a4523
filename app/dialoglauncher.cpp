/*
 * Forwards each question to its dialog's static run, with the stored controller and parent window.
 */
#include "dialoglauncher.h"

#include "durationdialog.h"
#include "titledialog.h"

std::optional<QString> DialogLauncher::askTitle(const QString &current)
{
    return TitleDialog::run(current, m_controller, m_parent);
}

std::optional<EnteredDuration> DialogLauncher::askDuration()
{
    return DurationDialog::run(m_controller, m_parent);
}
