#pragma once

#include <QList>
#include <QString>
#include <QStringView>

// Reading pasted text as values to type: one value a line, as the display's keys would type it.
// A value is blanks, an optional "-", hours or whole digits, a separator (h H . , : ;) and minutes
// or decimals; in hours, H:MM:SS has its seconds rounded half up to the minute. Only values that
// typing would take exactly as written are values: in hours at most 10 hour digits and minutes
// 00 to 59 on one or two digits; in decimals at most 12 digits. Blank lines are skipped.
//
// Example, in hours: " 7:30 \n\n-1h15\n2:59:30" gives 7h30, -1h15 and 3h00.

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

struct PasteParse
{
    QList<PastedValue> values;
    int badLine = 0;   // the first line that is no value, from 1; 0 when every line is one
    QString badText;   // that line, shortened and with control characters made visible

    bool ok() const { return badLine == 0; }
};

// No more values than this in one paste.
constexpr int maxPastedValues = 10000;

// The first value is read in the form firstForm (the operand being typed), the next ones in the
// form of the mode (restForm), since each comes after "+".
PasteParse parsePaste(QStringView text, ValueForm firstForm, ValueForm restForm);

// "Le presse-papiers ne contient pas une valeur lisible à la ligne N : « … »".
QString pasteRefusal(const PasteParse &parse);
