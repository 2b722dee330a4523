/*
 * Runs a modal Qt file dialog and returns its first selected path, or an empty string when
 * cancelled.
 */
#include "qtfilechooser.h"

#include <QFileDialog>

QString QtFileChooser::chooseFile(const QString &startFolder, const QString &filter)
{
    QFileDialog dialog(m_parent, QString(), startFolder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}
