#include "titlerules.h"

#include "handover.h"
#include "keyfilter.h"

QString TitleRules::initialText() const
{
    return m_handOver.titleIsNew ? QString() : m_handOver.titleText;
}

bool TitleRules::deleteHintVisible() const
{
    return !m_handOver.titleIsNew;
}

void TitleRules::Ok(const QString &text)
{
    // Half of an emoji would reach the tape, the journal and the printed report as a broken character.
    m_handOver.titleText = WithoutLoneSurrogates(text);
    m_handOver.dialogOk = true;
}

void TitleRules::Cancel()
{
    m_handOver.dialogOk = false;
}
