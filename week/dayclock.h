#pragma once

#include "weekrules.h"

#include <QDate>
#include <QList>
#include <QTimeZone>

#include <optional>

// A day's clock times as instants in a time zone, and the periods of a day that count, so that
// whatever measures a day (its total, its night hours, its rest and its span) measures the time
// really elapsed across a change of the clocks.

// A clock time in the zone as an instant.
struct Instant
{
    qint64 seconds = 0; // since the epoch
    bool skipped = false;
};

// The clock times of a day and of the night after it, in minutes from the day's 0h00 (1440 and
// beyond on the next day), as instants. A time that happens twice as the clocks go back is the
// first; one that they skip going forward is the instant they jump. Later clock times are never
// earlier instants, so rounding keeps a period's order. The zone must outlive the clock.
class DayClock
{
public:
    DayClock(const QDate &date, const QTimeZone &zone);

    Instant at(int minutes) const;
    // The minutes really elapsed from one clock time of the day to a later one.
    int elapsed(int from, int to) const { return int((at(to).seconds - at(from).seconds) / 60); }

private:
    int offsetAt(qint64 seconds) const;

    qint64 m_midnight;
    const QTimeZone &m_zone;
    std::optional<int> m_offset;
};

// A period of a day that counts: the clock times used, in minutes from the day's 0h00 (an end on
// the next day past 1440), and the cells it was typed in.
struct CountedPeriod
{
    int start = 0;
    int end = 0;
    WeekCell startCell = WeekCell::MorningStart;
    WeekCell endCell = WeekCell::MorningEnd;
};

// The periods that count in a day's result, the earlier start first.
QList<CountedPeriod> countedPeriods(const DayResult &day);
