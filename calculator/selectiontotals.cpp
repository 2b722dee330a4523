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

// Whole hours below this, with their minutes, always fit an operand.
constexpr double smallHours = 1e10;

bool countsInHours(const TapeLine &line)
{
    return !line.isTitle() && line.form == LineForm::Hours
        && (line.whole < smallHours || recallValue(line.whole, line.frac, line.sign, true).fit == Fit::Fits);
}

// In hours every value is a whole number of minutes, so the chain's sums are exact: they are added
// as integers, each partial sum checked as the display would check the result of its "+". Rows
// in the order of the tape.
SelectionTotals hoursTotals(const QList<TapeLine> &tape, const QList<int> &rows)
{
    SelectionTotals totals;
    qint64 minutes = 0;
    constexpr qint64 limit = qint64(smallHours) * 60;
    for (int row : rows) {
        const TapeLine &line = tape.at(row);
        if (!countsInHours(line))
            continue;
        const qint64 value = qint64(line.whole) * 60 + qint64(line.frac);
        minutes += line.sign ? value : -value;
        ++totals.lines;
        if (totals.lines > 1 && (minutes >= limit || minutes <= -limit)) {
            totals.total.fit = Fit::TooLong;
            return totals;
        }
    }
    if (totals.lines == 0)
        return totals;
    const qint64 magnitude = minutes < 0 ? -minutes : minutes;
    const Quantity sum{double(magnitude / 60), double(magnitude % 60), minutes >= 0, true};
    totals.total = calculate(Quantity{0, 0, true, true}, Operator::Plus, sum, true);
    totals.average = calculate(sum, Operator::Divide, Quantity{double(totals.lines), 0, true, false}, true);
    return totals;
}

constexpr qint64 twelveDigits = 1'000'000'000'000;

qint64 powerOfTen(int exponent)
{
    qint64 power = 1;
    while (exponent-- > 0)
        power *= 10;
    return power;
}

// A decimal value as its digits and the places of its decimals: 2.75 is 275 and 2.
struct Scaled
{
    qint64 digits = 0;
    int places = 0;
};

// The line's value exactly, when it has at most twelve digits (every result the calculator
// writes has); none otherwise. The value kept is the nearest double to its digits, within far less
// than its last place.
std::optional<Scaled> scaledValue(const TapeLine &line)
{
    if (line.whole >= double(twelveDigits))
        return std::nullopt;
    int wholeDigits = 1;
    for (double whole = line.whole; whole >= 10; whole /= 10)
        ++wholeDigits;
    for (int places = 0; wholeDigits + places <= maxDigits; ++places) {
        const double scale = double(powerOfTen(places));
        const double shifted = line.frac * scale;
        const double rounded = std::round(shifted);
        if (std::fabs(shifted - rounded) < scale * 1e-13) {
            const qint64 digits = qint64(line.whole) * powerOfTen(places) + qint64(rounded);
            return Scaled{line.sign ? digits : -digits, places};
        }
    }
    return std::nullopt;
}

// value written with more places; none when that takes more than twelve digits.
std::optional<qint64> withPlaces(qint64 digits, int places, int more)
{
    const qint64 factor = powerOfTen(more - places);
    if ((digits < 0 ? -digits : digits) >= twelveDigits / factor)
        return std::nullopt;
    return digits * factor;
}

// Decimals added as exact decimal digits: while each sum has at most twelve digits, the rounding
// of every "+" to the display leaves it as it is. None when a value or a sum is longer; the chain
// then has to be followed step by step.
std::optional<SelectionTotals> exactDecimalTotals(const QList<TapeLine> &tape, const QList<int> &rows)
{
    SelectionTotals totals;
    Scaled sum;
    for (int row : rows) {
        const TapeLine &line = tape.at(row);
        if (line.isTitle() || line.form != LineForm::Decimal)
            continue;
        const std::optional<Scaled> value = scaledValue(line);
        if (!value)
            return std::nullopt;
        const int places = std::max(sum.places, value->places);
        const std::optional<qint64> before = withPlaces(sum.digits, sum.places, places);
        const std::optional<qint64> added = withPlaces(value->digits, value->places, places);
        if (!before || !added)
            return std::nullopt;
        sum = Scaled{*before + *added, places};
        if (sum.digits >= twelveDigits || sum.digits <= -twelveDigits)
            return std::nullopt;
        ++totals.lines;
    }
    if (totals.lines == 0)
        return totals;
    const qint64 magnitude = sum.digits < 0 ? -sum.digits : sum.digits;
    const qint64 scale = powerOfTen(sum.places);
    const Quantity exact{double(magnitude / scale), double(magnitude % scale) / double(scale), sum.digits >= 0, false};
    totals.total = calculate(Quantity{}, Operator::Plus, exact, false);
    totals.average = calculate(resultQuantity(totals.total, false), Operator::Divide,
                               Quantity{double(totals.lines), 0, true, false}, false);
    return totals;
}

// Decimals along the chain step by step, each "+" rounded as the display rounds it.
SelectionTotals chainedDecimalTotals(const QList<TapeLine> &tape, const QList<int> &rows)
{
    SelectionTotals totals;
    Quantity sum;
    for (int row : rows) {
        const std::optional<WrittenValue> value = countedValue(tape.at(row), false);
        if (!value)
            continue;
        const Quantity typed = typedQuantity(*value, false);
        if (++totals.lines == 1) {
            sum = typed;
            totals.total = calculate(Quantity{}, Operator::Plus, typed, false);
            continue;
        }
        totals.total = calculate(sum, Operator::Plus, typed, false);
        if (totals.total.fit != Fit::Fits)
            return totals;
        sum = resultQuantity(totals.total, false);
    }
    if (totals.lines > 0)
        totals.average = calculate(sum, Operator::Divide, Quantity{double(totals.lines), 0, true, false}, false);
    return totals;
}

} // namespace

SelectionTotals selectionTotals(const QList<TapeLine> &tape, const QList<int> &rows, bool hours)
{
    const QList<int> inOrder = sortedRows(rows);
    if (hours)
        return hoursTotals(tape, inOrder);
    if (const std::optional<SelectionTotals> exact = exactDecimalTotals(tape, inOrder))
        return *exact;
    return chainedDecimalTotals(tape, inOrder);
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
