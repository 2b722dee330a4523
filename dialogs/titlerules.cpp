#include "titlerules.h"

#include "characters.h"
#include "handover.h"

QString TitleRules::initialText() const
{
    return m_handOver.titleIsNew ? QString() : m_handOver.titleText;
}

bool TitleRules::deleteHintVisible() const
{
    return !m_handOver.titleIsNew;
}

void TitleRules::accept(const QString &text)
{
    // Half of an emoji would reach the tape, the journal and the printed report as a broken character.
    m_handOver.titleText = withoutLoneSurrogates(text);
    m_handOver.dialogOk = true;
}

void TitleRules::cancel()
{
    m_handOver.dialogOk = false;
}
