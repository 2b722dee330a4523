#include "calculatorweektape.h"

#include "calculator.h"
#include "messageboxes.h"
#include "timetext.h"

void CalculatorWeekTape::addUp(const QString &title, const QList<int> &minutes)
{
    if (!m_calculator.operand().hoursMode())
        m_calculator.run(Command::HoursMode);
    QList<PastedValue> values;
    for (const int m : minutes)
        values.append(PastedValue{QString::number(m / 60), true, padNumber(m % 60, 2), false});
    switch (m_calculator.addUpOnTape(values, title).refusal) {
    case AddUpOutcome::Refusal::None:
    case AddUpOutcome::Refusal::NoValue:
        return;
    case AddUpOutcome::Refusal::TooLong:
        m_boxes.inform(applicationTitle, QStringLiteral("Le calcul en cours ne tient pas dans l'affichage : "
                                                        "terminez-le ou Échap, puis envoyez la semaine à nouveau."));
        return;
    case AddUpOutcome::Refusal::ErrorLock:
        m_boxes.inform(applicationTitle, QStringLiteral("La calculette est bloquée sur un résultat trop long : Échap "
                                                        "pour reprendre, puis envoyez la semaine à nouveau."));
        return;
    case AddUpOutcome::Refusal::DivisorWaiting:
        m_boxes.inform(applicationTitle, QStringLiteral("Une division attend encore son diviseur : terminez-la ou "
                                                        "Échap, puis envoyez la semaine à nouveau."));
        return;
    }
}
