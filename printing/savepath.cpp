#include "savepath.h"

#include "savefiledialog.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>

namespace {

bool confirmReplacing(QWidget *owner, const QString &caption, const QString &path)
{
    QMessageBox box(QMessageBox::Question, caption,
                    QStringLiteral("Le fichier %1 existe déjà. Voulez-vous le remplacer ?").arg(path),
                    QMessageBox::NoButton, owner);
    QPushButton *yes = box.addButton(QStringLiteral("Oui"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("Non"), QMessageBox::NoRole);
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

// The suffix added to a name typed without one, as the dialog adds its default suffix.
QString withSuffix(const QString &path, const QString &suffix)
{
    if (QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + u'.' + suffix;
}

class QtSaveFileDialog : public SaveFileDialog
{
public:
    QString chooseFile(QWidget *owner, const QString &caption, const QString &proposed, const QString &filter,
                       const QString &suffix) override
    {
        const QFileInfo where(proposed);
        QFileDialog dialog(owner, caption, where.absolutePath(), filter);
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(suffix);
        // A desktop's own dialog may ask about the name as typed and add no suffix: the program
        // asks itself, about the file that will really be written.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
        dialog.selectFile(where.fileName());
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().constFirst();
    }
};

} // namespace

QString askSavePath(SaveFileDialog &dialog, QWidget *owner, const QString &caption, const QString &fileName,
                    const QString &filter, const QString &suffix)
{
    QString proposed = QFileInfo(QDir::home(), fileName).absoluteFilePath();
    for (;;) {
        const QString chosen = dialog.chooseFile(owner, caption, proposed, filter, suffix);
        if (chosen.isEmpty())
            return {};
        // The question is about the file that will really be written, whatever the window added.
        const QString path = withSuffix(chosen, suffix);
        if (!QFileInfo::exists(path) || confirmReplacing(owner, caption, path))
            return path;
        proposed = path;
    }
}

QString askSavePath(QWidget *owner, const QString &caption, const QString &fileName, const QString &filter,
                    const QString &suffix)
{
    QtSaveFileDialog dialog;
    return askSavePath(dialog, owner, caption, fileName, filter, suffix);
}
