#include "lifecycle.h"

#include "calculator.h"
#include "handover.h"
#include "journal.h"
#include "messageboxes.h"
#include "tapesession.h"

Lifecycle::Lifecycle(Calculator &calculator, Journal &journal, TapeSession &session, StartUpSettings &settings,
                     MessageBoxes &boxes, HandOver &handOver)
    : m_calculator(calculator), m_journal(journal), m_session(session), m_settings(settings), m_boxes(boxes),
      m_handOver(handOver)
{
}

void Lifecycle::start()
{
    m_calculator.start();
    m_handOver.journalPath = m_settings.journalPath();
    if (!m_handOver.journalPath.isEmpty())
        m_journal.openJournal();
}

void Lifecycle::recoverTape()
{
    if (!m_session.claim())
        return;
    if (const std::optional<RecoveredTape> left = m_session.leftOver())
        offer(*left);
    if (m_ended)
        return;
    m_calculator.addTapeListener(m_session);
    m_session.startRecording(m_calculator.tape(), m_calculator.operand().hoursMode());
}

void Lifecycle::offer(const RecoveredTape &tape)
{
    const bool resume = m_boxes.askYesNo(
        applicationTitle, QStringLiteral("La dernière session ne s'est pas terminée normalement. Reprendre sa bande ?"));
    if (m_ended)
        return;
    if (!resume && m_calculator.journalLines(tape.lines))
        return;
    m_calculator.restoreTape(tape.lines, tape.hoursMode);
}

bool Lifecycle::close(const WindowFrame &frame)
{
    if (m_ended)
        return true;
    if (!m_boxes.askYesNo(applicationTitle, QStringLiteral("Fermer la calculette ?")))
        return false;
    end(frame);
    return true;
}

void Lifecycle::end(const WindowFrame &frame)
{
    if (m_ended)
        return;
    m_ended = true;
    // Lines brought back by an undo after a Clear are in the journal already.
    const bool written = m_calculator.journalLines(m_calculator.tape().lines());
    m_settings.save(frame, m_journal.unload());
    // Lines that the journal could not take stay in the session, for the next start to offer.
    if (m_session.recording() && written)
        m_session.finish();
}
