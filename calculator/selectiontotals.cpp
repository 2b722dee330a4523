#include "selectiontotals.h"

#include "numbertext.h"

#include <algorithm>
#include <cmath>

namespace {

// The line's value as typing its recalled digits gives it; none for a line that does not count.
std::optional<WrittenValue> countedValue(const TapeLine &line, bool hours)
{
    if (line.isTitle() || line.form != (hours ? LineForm::Hours : LineForm::Decimal))
        return std::nullopt;
    const Outcome recalled = recallValue(line.whole, line.frac, line.sign, hours);
    if (recalled.fit != Fit::Fits)
        return std::nullopt;
    return recalled.written;
}

Quantity typedQuantity(const WrittenValue &value, bool hours)
{
    const QString fraction = hours ? value.fraction : u'.' + value.fraction;
    return Quantity{leadingValue(value.whole), leadingValue(fraction), value.positive, hours};
}

// The running total as the evaluation keeps it for the next operator.
Quantity resultQuantity(const Outcome &result, bool hours)
{
    return Quantity{result.whole, result.frac, result.written.positive, hours};
}

QString signedText(const WrittenValue &value)
{
    return (value.positive ? QString() : QStringLiteral("-")) + value.text();
}

// Hours and minutes as hours and hundredths, rounded as the decimal-hours label rounds them.
QString decimalHoursText(const Outcome &result)
{
    double whole = result.whole;
    double hundredths = std::floor(result.frac * 100 / 60 + 0.5);
    if (hundredths >= 100) {
        whole += 1;
        hundredths -= 100;
    }
    const QString sign = result.written.positive ? QString() : QStringLiteral("-");
    return sign + plainDigits(whole) + u'.' + plainDigits(hundredths).rightJustified(2, u'0');
}

QList<int> sortedRows(QList<int> rows)
{
    std::sort(rows.begin(), rows.end());
    return rows;
}

} // namespace

SelectionTotals selectionTotals(const QList<TapeLine> &tape, const QList<int> &rows, bool hours)
{
    SelectionTotals totals;
    Quantity sum;
    for (int row : sortedRows(rows)) {
        const std::optional<WrittenValue> value = countedValue(tape.at(row), hours);
        if (!value)
            continue;
        const Quantity typed = typedQuantity(*value, hours);
        if (++totals.lines == 1) {
            sum = typed;
            totals.total = calculate(Quantity{0, 0, true, hours}, Operator::Plus, typed, hours);
            continue;
        }
        totals.total = calculate(sum, Operator::Plus, typed, hours);
        if (totals.total.fit != Fit::Fits)
            return totals;
        sum = resultQuantity(totals.total, hours);
    }
    if (totals.lines > 0)
        totals.average = calculate(sum, Operator::Divide, Quantity{double(totals.lines), 0, true, false}, hours);
    return totals;
}

QString selectionSummary(const SelectionTotals &totals, bool hours)
{
    if (totals.lines < 2)
        return {};
    const QString count = QStringLiteral("%1 lignes sélectionnées : ").arg(totals.lines);
    if (totals.total.fit != Fit::Fits)
        return count + QStringLiteral("total trop long");
    QString total = signedText(totals.total.written);
    if (hours)
        total += QStringLiteral(" (%1)").arg(decimalHoursText(totals.total));
    return count + QStringLiteral("total %1, moyenne %2").arg(total, signedText(totals.average.written));
}

QList<PastedValue> selectionValues(const QList<TapeLine> &tape, const QList<int> &rows, bool hours)
{
    QList<PastedValue> values;
    for (int row : sortedRows(rows)) {
        if (const std::optional<WrittenValue> value = countedValue(tape.at(row), hours))
            values.append(PastedValue{value->whole, !value->separator.isEmpty(), value->fraction, !value->positive});
    }
    return values;
}
