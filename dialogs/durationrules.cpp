/*
 * Keeps the duration window's hour fields in range and derives the duration from them, working in
 * minutes with 1440 for a whole day. Texts are converted with timeTextToMinutes and
 * minutesToTimeText, and each rule reads the fields again after any rewrite.
 */
#include "durationrules.h"

#include "durationfields.h"
#include "timetext.h"

namespace {

constexpr int day = 1440;

// An end not after the start lies on the next day. Both are in [0, 1440] or the end is larger,
// so nothing here leaves 32 bits.
int endOnItsDay(int start, int end)
{
    // Start 1320 (22h00), end 360 (6h00): 360 <= 1320, so the end becomes 1800 and the duration
    // 480.
    return end <= start ? end + day : end;
}

} // namespace

int DurationRules::clampedStart()
{
    const int start = timeTextToMinutes(m_fields.startText());
    if (start > day) {
        m_fields.setStartText(QStringLiteral("24h00"));
        return day;
    }
    if (start < 0) {
        m_fields.setStartText(QStringLiteral("0h00"));
        return 0;
    }
    return start;
}

void DurationRules::showDuration(int start)
{
    const int end = timeTextToMinutes(m_fields.endText());
    m_fields.setNextDayVisible(end <= start);
    m_fields.setDurationCaption(minutesToTimeText(endOnItsDay(start, end) - start));
}

void DurationRules::startChanged()
{
    showDuration(clampedStart());
}

void DurationRules::endChanged()
{
    if (timeTextToMinutes(m_fields.endText()) < 0)
        m_fields.setEndText(QStringLiteral("0h00"));
    // The start is used as typed here, without clamping; only startChanged and accept clamp it.
    showDuration(timeTextToMinutes(m_fields.startText()));
}

void DurationRules::accept()
{
    const int start = clampedStart();
    int end = endOnItsDay(start, timeTextToMinutes(m_fields.endText()));
    const int duration = end - start;
    // Only the end shown in the label is folded back; the duration keeps the full span.
    while (end > day)
        end -= day;
    m_answer = EnteredDuration{
        duration / 60, duration % 60,
        QStringLiteral("[%1=>%2=%3]").arg(minutesToTimeText(start), minutesToTimeText(end), minutesToTimeText(duration))};
}
