#pragma once

#include "weeksheet.h"

#include <QStringList>

// What the tests of two running copies compare: the 35 cells a sheet shows, joined by "|".
inline QString cellsShown(const WeekSheetState &state)
{
    QStringList cells;
    for (const DayView &day : state.days) {
        for (const CellView &cell : day.cells)
            cells.append(cell.text);
    }
    return cells.join(u'|');
}

// A tape that takes nothing: these tests send no week to it.
struct NoTape : WeekTape
{
    void addUp(const QString &, const QList<int> &) override {}
};
