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
    const AddUpOutcome added = m_calculator.addUpOnTape(values, title);
    if (added)
        return;
    if (added.tooLongAt) {
        m_boxes.inform(applicationTitle, QStringLiteral("Le calcul en cours ne tient pas dans l'affichage : "
                                                        "terminez-le ou Échap, puis envoyez la semaine à nouveau."));
        return;
    }
    m_boxes.inform(applicationTitle,
                   m_calculator.inError()
                       ? QStringLiteral("La calculette est bloquée sur un résultat trop long : Échap pour reprendre, "
                                        "puis envoyez la semaine à nouveau.")
                       : QStringLiteral("Une division attend encore son diviseur : terminez-la ou Échap, puis "
                                        "envoyez la semaine à nouveau."));
}
