#include "pasteparser.h"

#include <optional>

namespace {

// A valid line, blanks included, is far shorter: longer ones are refused without reading them.
constexpr qsizetype maxLineLength = 64;
// Past this many characters the text is refused at the line it reached, whatever it holds.
constexpr qsizetype maxTextLength = qsizetype(maxPastedValues + 1) * maxLineLength;
constexpr qsizetype shownLength = 40;
constexpr int maxHoursDigits = 10;
constexpr int maxDigits = 12;

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isSeparator(QChar c)
{
    return QStringView(u"hH.,:;").contains(c);
}

QStringView trimmed(QStringView line)
{
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.mid(1);
    while (!line.isEmpty() && (isBlank(line.back()) || line.back() == u'\r'))
        line.chop(1);
    return line;
}

// Digit runs split at separators: "7:30:15" gives 7, 30, 15; none when another character is met.
std::optional<QList<QStringView>> digitRuns(QStringView text)
{
    QList<QStringView> runs;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isSeparator(text[i])) {
            runs.append(text.mid(start, i - start));
            start = i + 1;
        } else if (!isDigit(text[i])) {
            return std::nullopt;
        }
    }
    return runs;
}

int number(QStringView digits)
{
    return digits.isEmpty() ? 0 : digits.toInt();
}

// H:MM:SS: the seconds rounded half up to the minute, carried into the hours at 60.
std::optional<PastedValue> withSeconds(QStringView hours, QStringView minutes, QStringView seconds)
{
    if (minutes.size() != 2 || seconds.size() != 2 || number(minutes) > 59 || number(seconds) > 59)
        return std::nullopt;
    int roundedMinutes = number(minutes) + (number(seconds) >= 30 ? 1 : 0);
    QString whole = hours.toString();
    if (roundedMinutes == 60) {
        roundedMinutes = 0;
        whole = QString::number(hours.isEmpty() ? 1 : hours.toLongLong() + 1);
    }
    if (whole.size() > maxHoursDigits)
        return std::nullopt;
    return PastedValue{whole, true, QStringLiteral("%1").arg(roundedMinutes, 2, 10, QLatin1Char('0')), false};
}

std::optional<PastedValue> hoursValue(const QList<QStringView> &runs)
{
    if (runs.size() == 3)
        return withSeconds(runs[0], runs[1], runs[2]);
    const QStringView whole = runs[0];
    const QStringView minutes = runs.size() == 2 ? runs[1] : QStringView();
    if (whole.size() > maxHoursDigits || minutes.size() > 2)
        return std::nullopt;
    if (!minutes.isEmpty() && minutes[0] > u'5')
        return std::nullopt;
    return PastedValue{whole.toString(), runs.size() == 2, minutes.toString(), false};
}

std::optional<PastedValue> decimalValue(const QList<QStringView> &runs)
{
    if (runs.size() > 2)
        return std::nullopt;
    const QStringView fraction = runs.size() == 2 ? runs[1] : QStringView();
    if (runs[0].size() + fraction.size() > maxDigits)
        return std::nullopt;
    return PastedValue{runs[0].toString(), runs.size() == 2, fraction.toString(), false};
}

std::optional<PastedValue> parseValue(QStringView line, ValueForm form)
{
    if (line.size() > maxLineLength)
        return std::nullopt;
    const bool negative = line.startsWith(u'-');
    if (negative)
        line = line.mid(1);
    const auto runs = digitRuns(line);
    if (!runs || runs->size() > 3)
        return std::nullopt;
    qsizetype digits = 0;
    for (QStringView run : *runs)
        digits += run.size();
    if (digits == 0)
        return std::nullopt;
    std::optional<PastedValue> value = form == ValueForm::Hours ? hoursValue(*runs) : decimalValue(*runs);
    if (value)
        value->negative = negative;
    return value;
}

QString shown(QStringView line)
{
    QString shown = line.left(shownLength).toString();
    for (QChar &c : shown) {
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c.isSurrogate())
            c = QChar(QChar::ReplacementCharacter);
    }
    if (line.size() > shownLength)
        shown += QChar(0x2026);
    return shown;
}

PasteParse refused(int lineNumber, QStringView line)
{
    PasteParse refused;
    refused.badLine = lineNumber;
    refused.badText = shown(line);
    return refused;
}

} // namespace

PasteParse parsePaste(QStringView text, ValueForm firstForm, ValueForm restForm)
{
    PasteParse parse;
    int lineNumber = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        const QStringView raw = text.mid(start, end - start);
        ++lineNumber;
        // Huge contents are refused where they pass the limit, without reading the rest.
        if (end > maxTextLength)
            return refused(lineNumber, raw);
        const QStringView line = trimmed(raw);
        if (!line.isEmpty()) {
            const ValueForm form = parse.values.isEmpty() ? firstForm : restForm;
            const std::optional<PastedValue> value = parseValue(line, form);
            if (!value || parse.values.size() == maxPastedValues)
                return refused(lineNumber, line);
            parse.values.append(*value);
        }
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    if (parse.values.isEmpty())
        return refused(1, QStringView());
    return parse;
}

QString pasteRefusal(const PasteParse &parse)
{
    return QStringLiteral("Le presse-papiers ne contient pas une valeur lisible à la ligne %1 : « %2 »")
        .arg(parse.badLine)
        .arg(parse.badText);
}
