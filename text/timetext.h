#pragma once

#include <QDate>
#include <QString>

// Time texts such as "7h30", "7.5" or "-1h05" and the minutes they stand for, and the date text
// "dd/mm/yyyy". Every text yields a number; nothing is refused and nothing is reported.

// The whole number of minutes that a time text stands for. "h" or "H" puts minutes after the
// hours, "." or "," hundredths of an hour; only the first two characters after the separator count
// and a single one is a tens digit: "7h5" is 470, "7.5" is 450, "7.99" is 479 (hundredths rounded
// down to whole minutes). A value beyond 32 bits saturates at the nearest limit.
int timeTextToMinutes(const QString &text);

// "7h30" for 450, "-0h05" for -5, "33h20" for 2000; a fraction of a minute is dropped toward minus
// infinity (89.9 gives "1h29"). The hours are never padded nor limited to a day.
QString minutesToTimeText(double minutes);

// A non-negative whole number on exactly `width` characters: "05" for 5 at width 2, and "##" when
// the digits do not fit (123 at width 2).
QString padNumber(qint64 value, int width);

// "05/03/2009".
QString dateText(const QDate &date);
