#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Reading pasted text as values to type: one value a line, as the display's keys would type it.
// A value is blanks, an optional "-", hours or whole digits, a separator and minutes or decimals.
// In hours, "h", "H", ":", ";" and "." put minutes after the hours, on exactly two digits from 00
// to 59 (none at all is 0), and H:MM:SS has its seconds rounded half up to the minute; "," marks
// decimal hours, rounded to the minute as a result is (halves up: 8,5 is 8h30, 7,58 is 7h35). In
// decimals every separator is the decimal point. Only values that typing would take exactly are
// values: in hours at most 10 hour digits, in decimals at most 12 digits. A value of zero has no
// sign. Blank lines are skipped; a first line without a digit is a column's heading and is skipped
// too, and under the heading "Minutes" whole numbers are minutes (the tape's CSV export writes
// that column). A duration label copied from the tape ("[22h00=>6h00=8h00]") is its duration.
//
// Example, in hours: "Résultat\n 7:30 \n\n-1h15\n2:59:30\n8,25" gives 7h30, -1h15, 3h00 and 8h15.

enum class ValueForm { Hours, Decimal };

// A value as the keys that type it.
struct PastedValue
{
    QString whole;           // digits; empty when the value starts at its separator (":30")
    bool separator = false;
    QString fraction;        // digits after the separator
    bool negative = false;

    bool operator==(const PastedValue &) const = default;
};

// Why a paste is refused.
enum class PasteRefusal {
    None,
    Unreadable,   // badLine is no value
    TooMany,      // more values than a paste takes; badLine is the first one too many
    TotalTooLong, // the running total of a column no longer fits on the display from badLine on
    SeveralColumns, // badLine holds cells side by side, as a spreadsheet's row copied whole
};

struct PasteParse
{
    QList<PastedValue> values;
    QList<int> lines;  // the line each value was read from, from 1
    PasteRefusal refusal = PasteRefusal::None;
    int badLine = 0;   // the line the refusal names, from 1; 0 when every line is a value
    QString badText;   // that line, shortened, a tab shown as "⇥" and other control characters as "�"

    bool ok() const { return badLine == 0; }
};

// No more values than this in one paste.
constexpr int maxPastedValues = 10000;

// The first value is read in the form firstForm (the operand being typed), the next ones in the
// form of the mode (restForm), since each comes after "+".
PasteParse parsePaste(QStringView text, ValueForm firstForm, ValueForm restForm);

// The refusal of a column whose running total stops fitting at `line` (from 1) of `text`.
PasteParse totalTooLong(QStringView text, int line);

// Why the paste was refused, in French, naming the line but for too many values:
// "Le presse-papiers ne contient pas une valeur lisible à la ligne N : « … »",
// "Le presse-papiers contient plusieurs colonnes à la ligne 1 : « Alice⇥8,5 ». Copiez une seule colonne."
QString pasteRefusal(const PasteParse &parse);
