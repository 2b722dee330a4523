#include "titlerules.h"

#include "handover.h"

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
    m_handOver.titleText = text;
    m_handOver.dialogOk = true;
}

void TitleRules::Cancel()
{
    m_handOver.dialogOk = false;
}
