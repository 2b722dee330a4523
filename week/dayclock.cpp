#include "dayclock.h"

#include <QDateTime>

#include <algorithm>

namespace {

constexpr qint64 daySeconds = qint64(24) * 60 * 60;

QDateTime utcTime(qint64 seconds)
{
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone::utc());
}

} // namespace

DayClock::DayClock(const QDate &date, const QTimeZone &zone)
    : m_midnight(date.startOfDay(QTimeZone::utc()).toSecsSinceEpoch()), m_zone(zone)
{
    // Most days the clocks do not change from the day before to the day after the night: one
    // offset for all, found once.
    const QTimeZone::OffsetData change = zone.nextTransition(utcTime(m_midnight - daySeconds));
    if (!change.atUtc.isValid() || change.atUtc.toSecsSinceEpoch() > m_midnight + 3 * daySeconds)
        m_offset = zone.offsetFromUtc(utcTime(m_midnight));
}

Instant DayClock::at(int minutes) const
{
    const qint64 face = m_midnight + qint64(minutes) * 60; // the clock face read as UTC
    if (m_offset)
        return {face - *m_offset, false};
    // The clock face is read with the offset in force on one side of the change or the other.
    const int before = offsetAt(face - daySeconds);
    const int after = offsetAt(face + daySeconds);
    std::optional<qint64> first;
    for (const int offset : {before, after}) {
        const qint64 at = face - offset;
        if (offsetAt(at) == offset && (!first || at < *first))
            first = at;
    }
    if (first)
        return {*first, false};
    const QTimeZone::OffsetData jump = m_zone.nextTransition(utcTime(face - std::max(before, after)));
    return {jump.atUtc.isValid() ? jump.atUtc.toSecsSinceEpoch() : face - before, true};
}

int DayClock::offsetAt(qint64 seconds) const
{
    return m_zone.offsetFromUtc(utcTime(seconds));
}

QList<CountedPeriod> countedPeriods(const DayResult &day)
{
    QList<CountedPeriod> periods;
    for (const auto &[start, end] : {std::pair(WeekCell::MorningStart, WeekCell::MorningEnd),
                                     std::pair(WeekCell::AfternoonStart, WeekCell::AfternoonEnd)}) {
        const CellResult &from = day.cells[int(start)];
        const CellResult &to = day.cells[int(end)];
        if (from.used && to.used)
            periods.append(CountedPeriod{*from.used, *to.used, start, end});
    }
    std::sort(periods.begin(), periods.end(),
              [](const CountedPeriod &a, const CountedPeriod &b) { return a.start < b.start; });
    return periods;
}
