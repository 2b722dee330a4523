#include "durationrules.h"

#include "durationform.h"
#include "handover.h"
#include "timetext.h"

namespace {

constexpr int day = 1440;

// An end not after the start lies on the next day. Both are in [0, 1440] or the end is larger,
// so nothing here leaves 32 bits.
int EndOnItsDay(int start, int end)
{
    return end <= start ? end + day : end;
}

} // namespace

int DurationRules::ClampedStart()
{
    const int start = TimeTextToMinutes(m_form.startText());
    if (start > day) {
        m_form.setStartText(QStringLiteral("24h00"));
        return day;
    }
    if (start < 0) {
        m_form.setStartText(QStringLiteral("0h00"));
        return 0;
    }
    return start;
}

void DurationRules::ShowDuration(int start)
{
    const int end = TimeTextToMinutes(m_form.endText());
    m_form.setNextDayVisible(end <= start);
    m_form.setDurationCaption(MinutesToTimeText(EndOnItsDay(start, end) - start));
}

void DurationRules::StartChanged()
{
    ShowDuration(ClampedStart());
}

void DurationRules::EndChanged()
{
    if (TimeTextToMinutes(m_form.endText()) < 0)
        m_form.setEndText(QStringLiteral("0h00"));
    ShowDuration(TimeTextToMinutes(m_form.startText()));
}

void DurationRules::Ok()
{
    const int start = ClampedStart();
    int end = EndOnItsDay(start, TimeTextToMinutes(m_form.endText()));
    const int duration = end - start;
    while (end > day)
        end -= day;
    m_handOver.durLabel = QStringLiteral("[%1=>%2=%3]")
                              .arg(MinutesToTimeText(start), MinutesToTimeText(end), MinutesToTimeText(duration));
    m_handOver.durHours = duration / 60;
    m_handOver.durMinutes = duration - 60 * m_handOver.durHours;
    m_handOver.durPending = true;
    m_handOver.dialogOk = true;
}

void DurationRules::Cancel()
{
    m_handOver.dialogOk = false;
}
