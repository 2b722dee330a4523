#pragma once

#include "designeddialog.h"
#include "dialogcontrols.h"
#include "journalpathform.h"
#include "qtfilechooser.h"

class QLineEdit;

// The journal path window "Fichier texte": the path field with "Chercher", then "Ok" and
// "Annuler". It is built afresh for each opening and only its buttons close it.
// JournalPathForm decides what each button does; this window shows the path and forwards clicks.
class ChemlogWindow : public DesignedDialog
{
    Q_OBJECT

public:
    ChemlogWindow(HandOver &handOver, MessageBoxes &boxes, const QString &homeFolder, QWidget *owner = nullptr);

    // Opens a new window modally over `owner` and returns once a button closed it, leaving
    // dialogOk and journalPath in handOver.
    static void Run(HandOver &handOver, MessageBoxes &boxes, const QString &homeFolder, QWidget *owner);

private:
    QLineEdit *newPathField();
    void connectControls();

    QtFileChooser m_chooser;
    JournalPathForm m_form;
    DialogControls m_controls;
    QLineEdit *m_text1;
};
