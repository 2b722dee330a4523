/*
 * Builds the dialog that edits a week's reference duration, first overtime tier and two tier
 * rates, starting from a WeekRules value and handing back a copy of it with those four fields as
 * edited. The two duration fields are checked on every change of their text: each unreadable one
 * gets its mark, and OK is enabled only while both read. rules() starts from the rules passed to
 * the constructor, so any field the dialog does not show goes back as it came.
 */
#include "weekrulesdialog.h"

#include "fieldproblem.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

QSpinBox *newRate(int value)
{
    auto *rate = new QSpinBox;
    // The rates are whole percentages from 0 to maxRate; the spin box clamps any value outside
    // that range, the one passed in included.
    rate->setRange(0, maxRate);
    // A no-break space keeps the percent sign on the same line as the number.
    rate->setSuffix(QStringLiteral("\u00a0%"));
    rate->setValue(value);
    return rate;
}

// A duration field: red, with the reason as its tooltip, while it cannot be read.
bool checkDuration(QLineEdit *field)
{
    const bool readable = readDuration(field->text()).has_value();
    showFieldProblem(field, readable ? QString() : QStringLiteral("Durée illisible : heures et minutes, par exemple 35h00"));
    return readable;
}

} // namespace

WeekRulesDialog::WeekRulesDialog(const WeekRules &rules, QWidget *parent) : QDialog(parent), m_rules(rules)
{
    setWindowTitle(QStringLiteral("Règles de la feuille de la semaine"));
    m_reference = new QLineEdit(hoursText(rules.referenceMinutes));
    m_firstTier = new QLineEdit(hoursText(rules.firstTierMinutes));
    m_firstRate = newRate(rules.firstTierRate);
    m_secondRate = newRate(rules.secondTierRate);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Durée de &référence :"), m_reference);
    form->addRow(QStringLiteral("&Première tranche d'heures supplémentaires :"), m_firstTier);
    form->addRow(QStringLiteral("Majoration de la p&remière tranche :"), m_firstRate);
    form->addRow(QStringLiteral("Majoration &au-delà :"), m_secondRate);
    m_thisWeekOnly = new QCheckBox(QStringLiteral("Pour cette &semaine seulement"));
    m_thisWeekOnly->setToolTip(QStringLiteral("Sinon, ces règles valent pour cette semaine et pour les semaines pas "
                                              "encore tapées ; les semaines déjà tapées gardent les leurs."));
    form->addRow(m_thisWeekOnly);
    auto *buttons = new QDialogButtonBox;
    m_ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole);
    m_ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // An edit of either duration checks both, so fixing one field re-enables OK only if the other
    // can also be read.
    connect(m_reference, &QLineEdit::textChanged, this, &WeekRulesDialog::check);
    connect(m_firstTier, &QLineEdit::textChanged, this, &WeekRulesDialog::check);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void WeekRulesDialog::check()
{
    // Both fields are checked before they are combined, so each one gets its mark even when the
    // first fails; a short-circuit && would leave the second unmarked.
    const bool reference = checkDuration(m_reference);
    const bool tier = checkDuration(m_firstTier);
    m_ok->setEnabled(reference && tier);
}

bool WeekRulesDialog::thisWeekOnly() const
{
    return m_thisWeekOnly->isChecked();
}

WeekRules WeekRulesDialog::rules() const
{
    WeekRules rules = m_rules;
    // An unreadable duration keeps the rule that came in; for example, a reference field reading
    // "abc" returns referenceMinutes unchanged.
    rules.referenceMinutes = readDuration(m_reference->text()).value_or(rules.referenceMinutes);
    rules.firstTierMinutes = readDuration(m_firstTier->text()).value_or(rules.firstTierMinutes);
    rules.firstTierRate = m_firstRate->value();
    rules.secondTierRate = m_secondRate->value();
    return rules;
}
