/*
 * Turns a week's typed times and rules into the texts the week sheet shows, and lays those texts
 * out again for the copy, the CSV export and the tape. weekSheetState runs computeWeek once and
 * builds every day, cell and summary line from that one result. weekTable turns the finished state
 * into rows, and weekTabText and writeWeekCsv both write those rows out, so the clipboard and the
 * file carry exactly the window's texts. tapeMinutes works on a WeekResult directly, not on the
 * state.
 */
#include "weeksheetstate.h"

#include "csvtext.h"
#include "timetext.h"
#include "weekcalendar.h"

#include <QIODevice>

namespace {

CellView cellView(const QString &text, const CellResult &result, bool rounding)
{
    // The problem text comes from the result whatever it is. used and rounded stay empty unless
    // the cell counts a time, and rounded only repeats used behind its prefix, so it appears only
    // while rounding is on.
    CellView view{text, problemText(result.problem), {}, {}};
    if (result.used)
        view.used = clockText(*result.used);
    if (rounding && result.used)
        view.rounded = QStringLiteral("Arrondi : ") + view.used;
    return view;
}

DayView dayView(int day, const QDate &date, const DayTimes &times, const DayResult &result, int hundredths,
                bool rounding)
{
    DayView view;
    view.name = dayName(day);
    view.date = dateText(date);
    for (int c = 0; c < cellsPerDay; ++c)
        view.cells[c] = cellView(times[c], result.cells[c], rounding);
    // A day with nothing typed keeps an empty total and hundredths, so the window and the table
    // show blanks there rather than 0h00.
    if (result.typed) {
        view.total = hoursText(result.minutes);
        view.hundredths = hundredthsText(hundredths);
    }
    return view;
}

SummaryLine summaryLine(const QString &label, int minutes, int hundredths)
{
    return SummaryLine{label, hoursText(minutes), hundredthsText(hundredths)};
}

QString overtimeLabel(int rate)
{
    return QStringLiteral("Heures supplémentaires à %1\u00a0%").arg(rate);
}

QList<SummaryLine> summary(const WeekResult &result, const WeekRules &rules)
{
    const WeekHundredths &hundredths = result.hundredths;
    QList<SummaryLine> lines{
        summaryLine(QStringLiteral("Total de la semaine"), result.totalMinutes, hundredths.total),
        summaryLine(QStringLiteral("Durée de référence"), rules.referenceMinutes, hundredths.reference)};
    // The missing hours and the two overtime tiers are never listed together: four lines in all
    // when hours are missing, five otherwise.
    if (result.missingMinutes > 0) {
        lines.append(summaryLine(QStringLiteral("Heures manquantes"), result.missingMinutes, hundredths.missing));
    } else {
        lines.append(summaryLine(overtimeLabel(rules.firstTierRate), result.firstTierMinutes, hundredths.firstTier));
        lines.append(
            summaryLine(overtimeLabel(rules.secondTierRate), result.secondTierMinutes, hundredths.secondTier));
    }
    lines.append(summaryLine(QStringLiteral("Heures à payer"), result.paidMinutes, hundredths.paid));
    return lines;
}

// Thirteen columns: day and date, then each of the four clock cells as typed and as counted, then
// the pause as typed only, then total and hundredths. weekTable fills its rows in this order and
// sizes its summary rows from this list.
const QStringList tableHeading{QStringLiteral("Jour"),
                               QStringLiteral("Date"),
                               QStringLiteral("Matin début"),
                               QStringLiteral("Matin début retenu"),
                               QStringLiteral("Matin fin"),
                               QStringLiteral("Matin fin retenue"),
                               QStringLiteral("Après-midi début"),
                               QStringLiteral("Après-midi début retenu"),
                               QStringLiteral("Après-midi fin"),
                               QStringLiteral("Après-midi fin retenue"),
                               QStringLiteral("Pause"),
                               QStringLiteral("Total"),
                               QStringLiteral("Centièmes")};

QString roundingText(const Rounding &rounding)
{
    // A step of zero or less means rounding is off; weekSheetState applies the same test when it
    // decides whether cells show a rounded line.
    if (rounding.step <= 0)
        return QStringLiteral("pointages non arrondis");
    return QStringLiteral("pointages arrondis à %1 minutes %2")
        .arg(rounding.step)
        .arg(rounding.way == RoundingWay::Nearest ? QStringLiteral("au plus proche")
                                                  : QStringLiteral("en faveur du salarié"));
}

} // namespace

WeekSheetState weekSheetState(const QDate &monday, const WeekTimes &times, const WeekRules &rules,
                              const QTimeZone &zone)
{
    const WeekResult result = computeWeek(times, rules, monday, zone);
    WeekSheetState state;
    state.monday = monday;
    state.heading = weekHeading(monday);
    for (int d = 0; d < daysPerWeek; ++d)
        state.days[d] = dayView(d, monday.addDays(d), times[d], result.days[d], result.hundredths.days[d],
                                rules.rounding.step > 0);
    state.summary = summary(result, rules);
    state.rules = rules;
    state.rulesText = rulesText(rules);
    // Sending to the tape is offered only when the week counts some minutes.
    state.canSend = result.totalMinutes > 0;
    return state;
}

QList<int> tapeMinutes(const WeekResult &result)
{
    QList<int> minutes;
    for (const DayResult &day : result.days) {
        if (day.minutes > 0)
            minutes.append(day.minutes);
    }
    // With only Monday worked at 465 minutes the result is [465, 0]; days of 420 and 465 give
    // [420, 465] unchanged; days at 0 minutes are skipped.
    if (minutes.size() == 1)
        minutes.append(0);
    return minutes;
}

QString rulesText(const WeekRules &rules)
{
    return QStringLiteral("Règles de la semaine : référence %1 ; première tranche d'heures supplémentaires %2 "
                          "majorée de %3\u00a0%, au-delà %4\u00a0% ; %5")
        .arg(hoursText(rules.referenceMinutes), hoursText(rules.firstTierMinutes))
        .arg(rules.firstTierRate)
        .arg(rules.secondTierRate)
        .arg(roundingText(rules.rounding));
}

QList<QStringList> weekTable(const WeekSheetState &state)
{
    QList<QStringList> rows{{state.rulesText}, tableHeading};
    for (const DayView &day : state.days) {
        QStringList row{day.name, day.date};
        for (int c = 0; c < cellsPerDay; ++c) {
            row.append(day.cells[c].text.trimmed());
            // The pause has no counted column, as in the heading, so each day row holds 2 + 4×2 +
            // 1 + 2 = 13 fields.
            if (WeekCell(c) != WeekCell::Pause)
                row.append(day.cells[c].used);
        }
        row << day.total << day.hundredths;
        rows.append(row);
    }
    for (const SummaryLine &line : state.summary) {
        // The row starts as eleven empty fields with the label written into the first, then gets
        // the two values appended, giving thirteen fields like a day row.
        QStringList row(tableHeading.size() - 2);
        row.first() = line.label;
        row << line.hours << line.hundredths;
        rows.append(row);
    }
    return rows;
}

QString weekTabText(const WeekSheetState &state)
{
    QString text;
    // Each row is taken by value, so the replacements below leave the table itself untouched.
    for (QStringList row : weekTable(state)) {
        // A tab or a line break inside a cell would split it.
        for (QString &field : row)
            field.replace(u'\t', u' ').replace(u'\n', u' ').replace(u'\r', u' ');
        text += row.join(u'\t') + u'\n';
    }
    return text;
}

bool writeWeekCsv(const WeekSheetState &state, QIODevice &device)
{
    const QList<QStringList> rows = weekTable(state);
    // The rows reach writeCsvRows through an index-based lambda that reads the local table by
    // reference.
    return writeCsvRows(device, int(rows.size()), [&rows](int i) { return rows[i]; });
}
