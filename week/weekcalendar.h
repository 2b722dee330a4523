#pragma once

#include "weekrules.h"

#include <QDate>
#include <QString>

// The weeks of the sheet are ISO weeks, Monday to Sunday, named by their Monday; and the French
// names the sheet gives them, its days and its cells.

// The Monday of the week that holds date.
QDate mondayOf(const QDate &date);
// "Semaine 51 : du lundi 14/12/2026 au dimanche 20/12/2026".
QString weekHeading(const QDate &monday);
// "Semaine 51 du 14/12/2026 au 20/12/2026": the title of the week on the tape.
QString weekTapeTitle(const QDate &monday);
// "Lundi" for 0 to "Dimanche" for 6.
QString dayName(int day);
// "Lundi, matin, début", "Lundi, après-midi, fin", "Lundi, pause".
QString cellName(int day, WeekCell cell);
