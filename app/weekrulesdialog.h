#pragma once

#include "weekrules.h"

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

// "Règles" of the week sheet: the reference, the width of the first overtime tier and the two
// rates. "OK" is enabled only while both durations can be read ("35h00"); the rounding is not
// here, it is on the sheet itself.
class WeekRulesDialog : public QDialog
{
    Q_OBJECT

public:
    WeekRulesDialog(const WeekRules &rules, QWidget *parent = nullptr);

    // The rules as the fields hold them; the rounding as it came.
    WeekRules rules() const;

private:
    void check();

    WeekRules m_rules;
    QLineEdit *m_reference = nullptr;
    QLineEdit *m_firstTier = nullptr;
    QSpinBox *m_firstRate = nullptr;
    QSpinBox *m_secondRate = nullptr;
    QPushButton *m_ok = nullptr;
};
