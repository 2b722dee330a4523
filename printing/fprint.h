#pragma once

#include "printoptions.h"
#include "widgetprogressbar.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The print window "Mise en forme pour impression", built from its layout table. It shows the state
// of PrintOptions and forwards the clicks of its four buttons to it; it decides nothing itself.
// It has no close box and Escape does not close it: only "Imprimer" and "Annuler" do.
class Fprint : public QDialog
{
    Q_OBJECT

public:
    Fprint(PrinterAccess &printer, const ReportTape &tape, const Clock &clock, HandOver &handOver,
           QWidget *owner);

protected:
    void reject() override;

private:
    void Build();
    void ShowState();

    WidgetProgressBar m_progress;
    PrintOptions m_options;
    QLabel *m_fontLine = nullptr;
    QLabel *m_printerLine = nullptr;
    QList<QPushButton *> m_buttons;
};
