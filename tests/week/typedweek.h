#pragma once

#include "weekrules.h"

#include <QStringList>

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
