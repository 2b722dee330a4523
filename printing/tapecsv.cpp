/*
 * Turns each tape line into a CSV row of eight columns, after a heading row. Title lines keep only
 * their number and text, and duration lines are cut apart by a pattern. Other lines go through
 * splitTapeLine(), with their numbers and result time rewritten for a spreadsheet that reads
 * decimal commas.
 */
#include "tapecsv.h"

#include "csvtext.h"
#include "tapecells.h"
#include "wholefile.h"

#include <QIODevice>
#include <QRegularExpression>

#include <cstdlib>

namespace {

const QStringList heading{QStringLiteral("Ligne"),      QStringLiteral("Texte"),
                          QStringLiteral("Opérande 1"), QStringLiteral("Opération"),
                          QStringLiteral("Opérande 2"), QStringLiteral("Résultat"),
                          QStringLiteral("Heures décimales"), QStringLiteral("Minutes")};

// A plain decimal number takes a decimal comma; anything else (a time, a label) stays as written.
QString spreadsheetNumber(const QString &cell)
{
    // Only a number with a fractional part matches: "2.5" gives "2,5", while "12" and "13h45" come
    // back trimmed and otherwise unchanged.
    static const QRegularExpression decimal(QStringLiteral(R"(^-?\d+\.\d+$)"));
    const QString text = cell.trimmed();
    return decimal.match(text).hasMatch() ? QString(text).replace(u'.', u',') : text;
}

struct TimeValue
{
    QString decimalHours;
    QString minutes;
};

// "13h45" gives 13,75 and 825; hours may exceed what 32 bits hold.
TimeValue valueOfTime(const QString &cell)
{
    static const QRegularExpression time(QStringLiteral(R"(^(-?)(\d+)h(\d\d)$)"));
    const QRegularExpressionMatch m = time.match(cell.trimmed());
    // Text that does not match, including minutes that are not two digits, gives two empty cells.
    if (!m.hasMatch())
        return {};
    const qint64 sign = m.captured(1).isEmpty() ? 1 : -1;
    const qint64 minutes = sign * (m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong());
    // Hundredths of an hour rounded half away from zero, written without going through a double.
    const qint64 hundredths = (std::abs(minutes) * 100 + 30) / 60;
    const QString decimalHours = QStringLiteral("%1%2,%3")
                                     .arg(minutes < 0 && hundredths > 0 ? QStringLiteral("-") : QString())
                                     .arg(hundredths / 100)
                                     .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
    return {decimalHours, QString::number(minutes)};
}

} // namespace

QStringList tapeCsvRow(const ReportTape &tape, int index)
{
    const QString line = tape.lineText(index);
    // Numbered from 1, while the tape counts its lines from 0.
    const QString number = QString::number(index + 1);
    if (tape.isTitle(index))
        return {number, line, {}, {}, {}, {}, {}, {}};
    // The line of a duration, "[8h15=>17h30=9h15]": from the start to the end, and the duration.
    static const QRegularExpression duration(QStringLiteral(R"(^\[([^=\]]*)=>([^=\]]*)=([^=\]]*)\]$)"));
    // "[8h15=>17h30=9h15]" gives start 8h15, "=>", end 17h30 and duration 9h15, then 9,25 and 555
    // from the duration.
    if (const QRegularExpressionMatch m = duration.match(line); m.hasMatch()) {
        const TimeValue result = valueOfTime(m.captured(3));
        return {number, line, m.captured(1), QStringLiteral("=>"), m.captured(2), m.captured(3),
                result.decimalHours, result.minutes};
    }
    const TapeCells cells = splitTapeLine(line);
    const TimeValue result = valueOfTime(cells.cell5);
    // Same eight columns as the heading; the operator is trimmed and the "=" cell is left out.
    return {number,
            line,
            spreadsheetNumber(cells.cell1),
            cells.cell2.trimmed(),
            spreadsheetNumber(cells.cell3),
            spreadsheetNumber(cells.cell5),
            result.decimalHours,
            result.minutes};
}

bool writeTapeCsv(const ReportTape &tape, QIODevice &device)
{
    // One extra row for the heading, so row i written here is tape line i - 1.
    return writeCsvRows(device, tape.lineCount() + 1,
                        [&tape](int i) { return i == 0 ? heading : tapeCsvRow(tape, i - 1); });
}

bool exportTapeCsv(const ReportTape &tape, const QString &path)
{
    return writeFileWhole(path, [&tape](QIODevice &device) { return writeTapeCsv(tape, device); });
}
