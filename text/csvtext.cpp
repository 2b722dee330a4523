/*
 * Writes rows as CSV: each field passes through csvField, then the row is joined with ";" and
 * ended by CRLF, all after a three-byte UTF-8 byte-order mark.
 */
#include "csvtext.h"

#include <QIODevice>
#include <QRegularExpression>

QString csvField(const QString &text)
{
    static const QRegularExpression special(QStringLiteral("[;\"\r\n]"));
    if (!text.contains(special))
        return text;
    return u'"' + QString(text).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

bool writeCsvRows(QIODevice &device, int count, const std::function<QStringList(int)> &row)
{
    // A short write of the mark or of any row stops at once with false; rows already written stay
    // on the device.
    if (device.write("\xEF\xBB\xBF") != 3)
        return false;
    for (int i = 0; i < count; ++i) {
        QStringList quoted = row(i);
        for (QString &field : quoted)
            field = csvField(field);
        const QByteArray bytes = quoted.join(u';').toUtf8() + "\r\n";
        if (device.write(bytes) != bytes.size())
            return false;
    }
    return true;
}
