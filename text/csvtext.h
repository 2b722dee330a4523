#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QIODevice;

// The CSV files the program writes (the tape's, the week's): ";" between fields, UTF-8 with a
// byte-order mark, CRLF at each row's end, RFC 4180 quoting, as a French spreadsheet reads them.

// One field, quoted when it holds ";", a quote, CR or LF (a quote inside is doubled).
QString csvField(const QString &text);
// The byte-order mark, then rows 0 to count - 1 as row(i) gives them; false when the device
// refused a write.
bool writeCsvRows(QIODevice &device, int count, const std::function<QStringList(int)> &row);
