/*
 * Sends a week's minutes to the calculator's tape: in decimal mode it first asks whether to switch
 * to hours mode, then turns each count into hours and two-digit minutes, adds them up under the
 * title and explains any refusal in a message box.
 */
#include "calculatorweektape.h"

#include "calculator.h"
#include "messageboxes.h"
#include "timetext.h"

void CalculatorWeekTape::addUp(const QString &title, const QList<int> &minutes)
{
    // The tape stays whole: only the user clears it, never a week sent in the other mode.
    if (!m_calculator.operand().hoursMode()) {
        // The question tells how many tape lines will stay: nothing for none, a singular phrase
        // for one, the count otherwise.
        const int lines = m_calculator.tapeLineCount();
        const QString kept = lines == 0 ? QString()
                             : lines == 1 ? QStringLiteral(" La bande garde sa ligne.")
                                          : QStringLiteral(" La bande garde ses %1 lignes.").arg(lines);
        // A "no" returns before anything changes: the mode and the tape stay as they were.
        if (!m_boxes.askYesNo(applicationTitle,
                              QStringLiteral("La feuille de la semaine s'envoie en heures et minutes, et la calculette "
                                             "est en mode « Décimal ». Passer la calculette en mode « Heures, "
                                             "Minutes » et envoyer la semaine ?")
                                  + kept))
            return;
        m_calculator.switchModeKeepingTape(true);
    }
    QList<PastedValue> values;
    for (const int m : minutes)
        values.append(PastedValue{QString::number(m / 60), true, padNumber(m % 60, 2), false});
    switch (m_calculator.addUpOnTape(values, title).refusal) {
    // No message for these two outcomes; the other refusals each name what the user must finish or
    // escape before sending again.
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
