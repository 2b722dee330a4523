#pragma once

#include "reporttape.h"

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The tape as a spreadsheet reads it in France: one row a tape line under the heading "Ligne;Texte;
// Opérande 1;Opération;Opérande 2;Résultat;Heures décimales;Minutes", ";" between fields, decimal
// commas, UTF-8 with a byte-order mark, CRLF at the end of each row, fields quoted as RFC 4180 says.
// A title fills only "Ligne" and "Texte"; a duration's line ("[8h15=>17h30=9h15]") has its start,
// "=>", its end and the duration as operands, operation and result. Times stay as the tape writes
// them ("13h45"); the last two columns give a time result in decimal hours (two decimals) and in
// minutes.

// The fields of tape line `index` (from 0); the line number counts from 1.
QStringList tapeCsvRow(const ReportTape &tape, int index);
// The heading and every line; false when the device refused a write.
bool writeTapeCsv(const ReportTape &tape, QIODevice &device);
// Writes the file under a temporary name and renames it over `path` once complete; false, with
// `path` as it was, when it could not.
bool exportTapeCsv(const ReportTape &tape, const QString &path);
