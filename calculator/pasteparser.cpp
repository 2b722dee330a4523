/*
 * Reads pasted text line by line and turns each line that is not blank or a heading into a
 * PastedValue. parseValue drops a leading "-" and, in hours, a tape duration label, splits the
 * digits at separators, and hands the runs to the hours, minutes-column or decimal reader.
 * parsePaste stops at the first refused line and records its number and a shortened, printable
 * copy. totalTooLong builds the same kind of refusal for a line the caller picks. pasteRefusal
 * turns any refusal into its French message. Limits on line length, text length and digit counts
 * bound the work and keep each value to what typing takes.
 */
#include "pasteparser.h"

#include "separators.h"

#include <functional>
#include <optional>
#include <utility>

namespace {

// A valid line, blanks included, is far shorter: longer ones are refused without reading them.
constexpr qsizetype maxLineLength = 64;
// Past this many characters the text is refused at the line it reached, whatever it holds.
constexpr qsizetype maxTextLength = qsizetype(maxPastedValues + 1) * maxLineLength;
// A refused line is shown by its first 40 characters, with an ellipsis after a longer one.
constexpr qsizetype shownLength = 40;
// Hours take at most 10 digits; decimals take at most 12 digits, whole part and decimals counted
// together.
constexpr int maxHoursDigits = 10;
constexpr int maxDigits = 12;
// Decimal hours are rounded exactly in 64 bits up to this many decimals.
constexpr int maxHoursDecimals = 15;

// Blanks are the space, the tab, the no-break space and the narrow no-break space.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == QChar(0x00A0) || c == QChar(0x202F);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}


bool hasDigit(QStringView text)
{
    for (QChar c : text) {
        if (isDigit(c))
            return true;
    }
    return false;
}

bool allZeros(const QString &digits)
{
    for (QChar c : digits) {
        if (c != u'0')
            return false;
    }
    return true;
}

QStringView trimmed(QStringView line)
{
    while (!line.isEmpty() && isBlank(line.front()))
        line = line.mid(1);
    while (!line.isEmpty() && (isBlank(line.back()) || line.back() == u'\r'))
        line.chop(1);
    return line;
}

// Calls `read` with each line's number (from 1), its text and where it ends, until it returns
// false. Lines end at LF, CR or CRLF.
void forEachLine(QStringView text, const std::function<bool(int, QStringView, qsizetype)> &read)
{
    int lineNumber = 0;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (!read(++lineNumber, text.mid(start, end - start), end))
            return;
        // CR followed by LF is a single break: the LF is skipped so CRLF yields no empty line in
        // between.
        if (end < text.size() && text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
}

// Digit runs split at separators: "7:30:15" gives 7, 30, 15 and the separators ':' and ':'; none
// when another character is met.
struct Runs
{
    QList<QStringView> digits;
    QString separators;
};

// The scan runs to i == size so the last run is appended too. Adjacent or trailing separators give
// empty runs: "7h" gives "7" and "".
std::optional<Runs> digitRuns(QStringView text)
{
    Runs runs;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i == text.size() || isPastedSeparator(text[i])) {
            runs.digits.append(text.mid(start, i - start));
            if (i < text.size())
                runs.separators.append(text[i]);
            start = i + 1;
        } else if (!isDigit(text[i])) {
            return std::nullopt;
        }
    }
    return runs;
}

int number(QStringView digits)
{
    // An empty run counts as 0, so ":30" has 0 hours.
    return digits.isEmpty() ? 0 : digits.toInt();
}

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

// Hours and minutes, 60 minutes carried into the hours; none when the hours pass ten digits.
std::optional<PastedValue> hoursAndMinutes(QStringView hours, qint64 minutes)
{
    QString whole = hours.toString();
    // Rounding can reach 60 minutes: 7:59:30 gives 60, which carries into 8h00. Empty hours become
    // 1.
    if (minutes == 60) {
        minutes = 0;
        whole = QString::number(hours.isEmpty() ? 1 : hours.toLongLong() + 1);
    }
    // The check comes after the carry, since 9999999999 hours plus a carry takes eleven digits.
    if (whole.size() > maxHoursDigits)
        return std::nullopt;
    return PastedValue{whole, true, twoDigits(minutes), false};
}

// H:MM:SS: the seconds rounded half up to the minute.
std::optional<PastedValue> withSeconds(QStringView hours, QStringView minutes, QStringView seconds)
{
    // Minutes and seconds each need exactly two digits, 00 to 59.
    if (minutes.size() != 2 || seconds.size() != 2 || number(minutes) > 59 || number(seconds) > 59)
        return std::nullopt;
    return hoursAndMinutes(hours, number(minutes) + (number(seconds) >= 30 ? 1 : 0));
}

// Hours and a decimal fraction of an hour, rounded to the minute halves up, as "1h00 x 7,58" is.
std::optional<PastedValue> decimalHours(QStringView hours, QStringView decimals)
{
    // With at most 15 decimals, scale is at most 10^15 and fraction * 60 stays below 6e16, inside
    // qint64.
    if (hours.size() > maxHoursDigits || decimals.size() > maxHoursDecimals)
        return std::nullopt;
    qint64 scale = 1;
    for (qsizetype i = 0; i < decimals.size(); ++i)
        scale *= 10;
    const qint64 fraction = decimals.isEmpty() ? 0 : decimals.toLongLong();
    // Halves round up: 7,58 gives (58*60+50)/100 = 35 minutes, and 8,5 gives (5*60+5)/10 = 30.
    // ",999" gives 60, which hoursAndMinutes carries.
    return hoursAndMinutes(hours, (fraction * 60 + scale / 2) / scale);
}

std::optional<PastedValue> hoursValue(const Runs &runs)
{
    const QList<QStringView> &digits = runs.digits;
    if (digits[0].size() > maxHoursDigits)
        return std::nullopt;
    // A lone run is whole hours with no separator: "8" types as 8.
    if (digits.size() == 1)
        return PastedValue{digits[0].toString(), false, {}, false};
    // A comma anywhere means decimal hours with exactly one separator, so "7,5,3" and "7:30,5" are
    // refused.
    if (runs.separators.contains(u','))
        return digits.size() == 2 ? decimalHours(digits[0], digits[1]) : std::nullopt;
    if (digits.size() == 3)
        return withSeconds(digits[0], digits[1], digits[2]);
    // With two runs, the minutes are either empty ("7h" is 7h with no minutes) or exactly two
    // digits up to 59, so "7h5" is refused.
    const QStringView minutes = digits[1];
    if (!minutes.isEmpty() && (minutes.size() != 2 || number(minutes) > 59))
        return std::nullopt;
    return PastedValue{digits[0].toString(), true, minutes.toString(), false};
}

// A whole number of minutes, as the tape's CSV export writes its column "Minutes".
std::optional<PastedValue> minutesValue(const Runs &runs)
{
    // The value must be one run of at most 12 digits: 450 gives 7h30. A remainder below 60 never
    // carries, but the hours can still exceed ten digits and be refused.
    if (runs.digits.size() != 1 || runs.digits[0].size() > maxDigits)
        return std::nullopt;
    const qint64 minutes = runs.digits[0].toLongLong();
    return hoursAndMinutes(QString::number(minutes / 60), minutes % 60);
}

std::optional<PastedValue> decimalValue(const Runs &runs)
{
    // At most one separator. The 12-digit limit counts both runs together.
    if (runs.digits.size() > 2)
        return std::nullopt;
    const QStringView fraction = runs.digits.size() == 2 ? runs.digits[1] : QStringView();
    if (runs.digits[0].size() + fraction.size() > maxDigits)
        return std::nullopt;
    // The separator is kept whenever there are two runs, so "12." keeps its point with an empty
    // fraction.
    return PastedValue{runs.digits[0].toString(), runs.digits.size() == 2, fraction.toString(), false};
}

// "[22h00=>6h00=8h00]", the tape's label of a duration: its duration, "8h00".
QStringView durationOfLabel(QStringView line)
{
    // Only a bracketed line holding "=>" is a label; any other line passes through unchanged. The
    // text after the last '=' is kept and the ']' dropped.
    if (!line.startsWith(u'[') || !line.endsWith(u']') || !line.contains(u"=>"))
        return line;
    return line.sliced(line.lastIndexOf(u'=') + 1).chopped(1);
}

std::optional<PastedValue> parseValue(QStringView line, ValueForm form, bool minutesColumn)
{
    // Overlong lines are refused before any character is scanned.
    if (line.size() > maxLineLength)
        return std::nullopt;
    // The sign is taken before the label is read, so "-[22h00=>6h00=8h00]" is -8h00.
    const bool negative = line.startsWith(u'-');
    if (negative)
        line = line.mid(1);
    if (form == ValueForm::Hours)
        line = durationOfLabel(line);
    const auto runs = digitRuns(line);
    // More than three runs is no value. So is a line with no digit, such as ":" alone, which would
    // give two empty runs.
    if (!runs || runs->digits.size() > 3 || !hasDigit(line))
        return std::nullopt;
    std::optional<PastedValue> value;
    // The Minutes heading changes only how hours are read; decimals ignore it.
    if (form == ValueForm::Decimal)
        value = decimalValue(*runs);
    else
        value = minutesColumn ? minutesValue(*runs) : hoursValue(*runs);
    // A zero value keeps no sign: "-0h00" gives 0h00.
    if (value)
        value->negative = negative && !(allZeros(value->whole) && allZeros(value->fraction));
    return value;
}

// The first line of a column when it names the column rather than holding a value: no digit, or
// a heading of the tape's CSV export that has one.
bool isHeading(QStringView line)
{
    return !hasDigit(line) || line.compare(u"Opérande 1", Qt::CaseInsensitive) == 0
        || line.compare(u"Opérande 2", Qt::CaseInsensitive) == 0;
}

QString shown(QStringView line)
{
    // The line is cut before its characters are replaced, so the replacement never affects which
    // characters are shown.
    QString shown = line.left(shownLength).toString();
    for (QChar &c : shown) {
        if (c == u'\t')
            c = QChar(0x21E5);
        else if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c.isSurrogate())
            c = QChar(QChar::ReplacementCharacter);
    }
    if (line.size() > shownLength)
        shown += QChar(0x2026);
    return shown;
}

PasteParse refused(PasteRefusal refusal, int lineNumber, QStringView line)
{
    PasteParse refused;
    refused.refusal = refusal;
    refused.badLine = lineNumber;
    refused.badText = shown(line);
    return refused;
}

} // namespace

PasteParse parsePaste(QStringView text, ValueForm firstForm, ValueForm restForm)
{
    PasteParse parse;
    std::optional<PasteParse> refusal;
    int headingLine = 0;
    QStringView heading;
    bool firstLine = true;
    forEachLine(text, [&](int lineNumber, QStringView raw, qsizetype end) {
        // Huge contents are refused where they pass the limit, without reading the rest.
        if (end > maxTextLength) {
            refusal = refused(PasteRefusal::Unreadable, lineNumber, raw);
            return false;
        }
        const QStringView line = trimmed(raw);
        if (line.isEmpty())
            return true;
        // std::exchange clears firstLine at the first non-blank line, so only that line can be a
        // heading, and only when isHeading accepts it.
        if (std::exchange(firstLine, false) && isHeading(line)) {
            headingLine = lineNumber;
            heading = line;
            return true;
        }
        // This check comes before the line is parsed, so the refusal names the line of the 10
        // 001st value.
        if (parse.values.size() == maxPastedValues) {
            refusal = refused(PasteRefusal::TooMany, lineNumber, line);
            return false;
        }
        // A tab inside the trimmed line separates cells; tabs at either end were already trimmed
        // away.
        if (line.contains(u'\t')) {
            refusal = refused(PasteRefusal::SeveralColumns, lineNumber, line);
            return false;
        }
        const ValueForm form = parse.values.isEmpty() ? firstForm : restForm;
        // With no heading line, heading is empty and never matches "Minutes".
        const bool minutesColumn = heading.compare(u"Minutes", Qt::CaseInsensitive) == 0;
        const std::optional<PastedValue> value = parseValue(line, form, minutesColumn);
        if (!value) {
            refusal = refused(PasteRefusal::Unreadable, lineNumber, line);
            return false;
        }
        parse.values.append(*value);
        parse.lines.append(lineNumber);
        return true;
    });
    if (refusal)
        return *refusal;
    if (parse.values.isEmpty())
        return refused(PasteRefusal::Unreadable, qMax(headingLine, 1), heading);
    return parse;
}

PasteParse totalTooLong(QStringView text, int line)
{
    PasteParse parse;
    // Lines before `line` are passed over, and the refusal is built at `line` from its trimmed
    // text. When the text has fewer lines, parse stays the default one.
    forEachLine(text, [&](int lineNumber, QStringView raw, qsizetype) {
        if (lineNumber < line)
            return true;
        parse = refused(PasteRefusal::TotalTooLong, lineNumber, trimmed(raw));
        return false;
    });
    return parse;
}

QString pasteRefusal(const PasteParse &parse)
{
    switch (parse.refusal) {
    case PasteRefusal::TooMany:
        // The message writes the limit as literal text; the assertion keeps the two in step.
        static_assert(maxPastedValues == 10000, "the message counts the values");
        return QStringLiteral("Le presse-papiers contient plus de 10 000 valeurs : une copie en prend au plus 10 000.");
    case PasteRefusal::TotalTooLong:
        return QStringLiteral("Le total de la colonne ne tient plus dans l'affichage à la ligne %1 : « %2 »")
            .arg(parse.badLine)
            .arg(parse.badText);
    case PasteRefusal::SeveralColumns:
        return QStringLiteral("Le presse-papiers contient plusieurs colonnes à la ligne %1 : « %2 ». Copiez une "
                              "seule colonne.")
            .arg(parse.badLine)
            .arg(parse.badText);
    // None falls through to the unreadable-line message as well.
    case PasteRefusal::None:
    case PasteRefusal::Unreadable:
        break;
    }
    return QStringLiteral("Le presse-papiers ne contient pas une valeur lisible à la ligne %1 : « %2 »")
        .arg(parse.badLine)
        .arg(parse.badText);
}
