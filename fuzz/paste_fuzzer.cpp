// Fuzz target: pasted text, read by the paste parser and pasted into a calculator (the clipboard
// holds whatever another program put there).
//
// Input: the first byte chooses the forms (bit 0: the first value in decimals, bit 1: the mode is
// Décimal) and whether an operation waits when the text is pasted (bit 2); the rest is the text,
// read as UTF-8. After each input every rule below is checked.
#include "fuzzcheck.h"

#include "calculator.h"
#include "pasteparser.h"
#include "quietcalculator.h"

#include <cstdint>

namespace {

bool allDigits(const QString &text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void checkValue(const PastedValue &value, ValueForm form)
{
    require(allDigits(value.whole) && allDigits(value.fraction), "a value's keys are digits");
    require(!value.whole.isEmpty() || !value.fraction.isEmpty(), "a value has a digit");
    require(value.separator || value.fraction.isEmpty(), "decimals or minutes come after a separator");
    if (form == ValueForm::Hours) {
        require(value.whole.size() <= 10, "the hours take at most ten digits");
        require(value.fraction.size() <= 2 && (value.fraction.isEmpty() || value.fraction[0] <= u'5'),
                "the minutes take at most two digits, from 00 to 59");
    } else {
        require(value.whole.size() + value.fraction.size() <= 12, "a decimal number takes at most twelve digits");
    }
}

// Each value written back as the keys that type it, one a line.
QString typedBack(const QList<PastedValue> &values, ValueForm firstForm, ValueForm restForm)
{
    QString text;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const PastedValue &value = values[i];
        const ValueForm form = i == 0 ? firstForm : restForm;
        text += (value.negative ? QStringLiteral("-") : QString()) + value.whole;
        if (value.separator)
            text += (form == ValueForm::Hours ? u'h' : u'.') + value.fraction;
        text += u'\n';
    }
    return text;
}

qsizetype lineCount(QStringView text)
{
    qsizetype lines = 1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n' || (text[i] == u'\r' && (i + 1 == text.size() || text[i + 1] != u'\n')))
            ++lines;
    }
    return lines;
}

void checkParse(const QString &text, ValueForm firstForm, ValueForm restForm)
{
    const PasteParse parse = parsePaste(text, firstForm, restForm);
    require(parse.badLine >= 0 && parse.badLine <= lineCount(text), "a refusal names a line of the text");
    require(parse.ok() == !parse.values.isEmpty(), "a paste is taken with its values, or refused with none");
    require(parse.values.size() <= maxPastedValues, "a paste takes at most the most values");
    require(parse.badText.size() <= 41, "the refused line is shown shortened");
    for (QChar c : parse.badText)
        require(c.category() != QChar::Other_Control && !c.isSurrogate(), "the refused line shows no control character");
    if (!parse.ok()) {
        require(parse.refusal == PasteRefusal::TooMany
                    || pasteRefusal(parse).contains(QString::number(parse.badLine)),
                "a refusal of an unreadable line names it");
        return;
    }
    for (qsizetype i = 0; i < parse.values.size(); ++i)
        checkValue(parse.values[i], i == 0 ? firstForm : restForm);
    const PasteParse again = parsePaste(typedBack(parse.values, firstForm, restForm), firstForm, restForm);
    require(again.ok() && again.values == parse.values, "values written back as typed read the same");
    tally().add(2);
}

// In a calculator: a paste is all or nothing. A refused one changes nothing of the tape nor of the
// display; a column taken is added up whole, so it never ends in the lock of a total too long.
void checkPasted(const QString &text, bool decimalMode, bool operationWaits)
{
    QuietCalculator quiet;
    Calculator &calc = quiet.calc;
    calc.start();
    if (decimalMode)
        calc.run(Command::DecimalMode);
    for (const Command key : {Command::Digit7, Command::Plus, Command::Digit3, Command::Equals})
        calc.run(key);
    if (operationWaits)
        calc.run(Command::Plus);
    const QList<TapeLine> before = calc.tape().lines();
    const QString displayBefore = calc.displayValueText();
    if (!calc.paste(text)) {
        require(calc.tape().lines() == before && calc.displayValueText() == displayBefore,
                "a refused paste changes nothing");
    } else if (calc.tape().lineCount() != before.size()) {
        require(!calc.inError(), "a column taken fits the display");
    }
    calc.run(Command::Undo);
    require(calc.tape().lines() == before, "the undo of a paste gives the tape back");
    tally().add(7);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t choice = data[0];
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const bool decimalMode = (choice & 2) != 0;
    const ValueForm restForm = decimalMode ? ValueForm::Decimal : ValueForm::Hours;
    const ValueForm firstForm = (choice & 1) != 0 ? ValueForm::Decimal : restForm;
    checkParse(text, firstForm, restForm);
    checkPasted(text, decimalMode, (choice & 4) != 0);
    return 0;
}
