#pragma once

#include "dayhours.h"
#include "weekrules.h"

#include <QStringList>

#include <cstdlib>

// The short forms the week's tables are written in.

// A day as typed, written short: its periods in the order of their cells, each "start-end" (the end
// left empty by "13h00-"), then the pause after "p": "8h00-12h00 13h00-17h45 p0h15". Any text is
// kept as typed, readable or not: "8x00-12h00".
inline DayTimes typedDay(const QString &text)
{
    DayTimes times;
    int period = 0;
    for (const QString &part : text.split(u' ', Qt::SkipEmptyParts)) {
        if (part.startsWith(u'p')) {
            times[int(WeekCell::Pause)] = part.mid(1);
        } else if (period < 2) {
            const qsizetype dash = part.indexOf(u'-');
            times[2 * period] = part.left(dash);
            times[2 * period + 1] = dash < 0 ? QString() : part.mid(dash + 1);
            ++period;
        }
    }
    return times;
}

// A week from Monday: the days given, the others empty.
inline WeekTimes typedWeek(const QStringList &days)
{
    WeekTimes week;
    for (int d = 0; d < daysPerWeek && d < days.size(); ++d)
        week[d] = typedDay(days[d]);
    return week;
}

// Rounding to the nearest step, or in the employee's favour when the step is negative; 0: none.
inline Rounding roundingOf(int step)
{
    return Rounding{std::abs(step), step < 0 ? RoundingWay::EmployeeFavour : RoundingWay::Nearest};
}

// The night's, Sunday's and the holidays' hours: "8h00 3h00 4h00".
inline QString kindsText(const KindMinutes &kinds)
{
    QStringList texts;
    for (const int minutes : kinds.minutes)
        texts.append(hoursText(minutes));
    return texts.join(u' ');
}
