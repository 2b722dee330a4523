#include "titlerules.h"

#include "characters.h"

void TitleRules::accept(const QString &text)
{
    // Half of an emoji would reach the tape, the journal and the printed report as a broken character.
    m_answer = withoutLoneSurrogates(text);
}
