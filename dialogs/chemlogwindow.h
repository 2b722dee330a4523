#pragma once

#include "journalpathform.h"
#include "qtfilechooser.h"

#include <QDialog>

class QLineEdit;

// The journal path window "Fichier texte": the path field with "Chercher", then "Ok" and
// "Annuler". It is built afresh for each opening and has no close box: only its buttons close it.
// JournalPathForm decides what each button does; this window shows the path and forwards clicks.
class ChemlogWindow : public QDialog
{
    Q_OBJECT

public:
    ChemlogWindow(HandOver &handOver, MessageBoxes &boxes, const QString &homeFolder,
                  QWidget *parent = nullptr);

    // Opens a new window modally and returns once a button closed it, leaving dialogOk and
    // journalPath in handOver.
    static void Run(HandOver &handOver, MessageBoxes &boxes, const QString &homeFolder, QWidget *parent);

    // Escape and the window manager's close request are refused.
    void reject() override {}

private:
    void build();
    void connectButtons();

    QtFileChooser m_chooser;
    JournalPathForm m_form;
    QLineEdit *m_text1 = nullptr;
};
