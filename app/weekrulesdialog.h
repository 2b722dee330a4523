#pragma once

#include "weekrules.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Règles" of the week sheet: the reference, the width of the first overtime tier and the two
// rates, for the week on screen and the weeks not typed yet, or for this week only ("Pour cette
// semaine seulement", a public holiday's reference). "OK" is enabled only while both durations can
// be read ("35h00"); the rounding is not here, it is on the sheet itself.
class WeekRulesDialog : public QDialog
{
    Q_OBJECT

public:
    WeekRulesDialog(const WeekRules &rules, QWidget *parent = nullptr);

    // The rules as the fields hold them; the rounding as it came.
    WeekRules rules() const;
    bool thisWeekOnly() const;

private:
    void check();

    WeekRules m_rules;
    QLineEdit *m_reference = nullptr;
    QLineEdit *m_firstTier = nullptr;
    QSpinBox *m_firstRate = nullptr;
    QSpinBox *m_secondRate = nullptr;
    QCheckBox *m_thisWeekOnly = nullptr;
    QPushButton *m_ok = nullptr;
};
