#include "evaluation.h"

#include "calculatorcontext.h"
#include "calculatorview.h"
#include "decimaldigits.h"
#include "handover.h"
#include "numbertext.h"
#include "tapecommands.h"

#include <cmath>

namespace {
constexpr int maxDigits = 12;
// Whole parts from here on are written in exponent form, which no operand can hold.
constexpr double wholeLimit = 1e15;

double DecimalFraction(const EditBuffer &digits)
{
    return LeadingValue(u'.' + digits.text());
}
}

void Evaluation::OperatorClick(const QString &symbol)
{
    Operand &o = m_c.operand;
    const bool factor = symbol == u"x" || symbol == u"/";
    if (symbol == u"/") {
        m_c.handOver.durPending = false;
        m_c.EnableDuration(false);
    }
    if (o.inError)
        return;
    if (symbol == u"x") {
        m_c.handOver.durPending = false;
        m_c.EnableDuration(false);
    }
    if (m_c.op.opPending) {
        Evaluate();
        // A division by zero left waiting, or a chain that failed, starts no new line.
        if (m_c.op.opPending || o.inError)
            return;
    } else {
        TakeFirstOperand();
    }
    m_c.op.opSymbol = symbol;
    m_tape.StartTapeLine();
    o.operandHours = factor ? false : o.hoursMode;
    m_c.ResetOperand();
    m_c.op.opPending = true;
    m_c.FocusDisplay();
}

void Evaluation::TakeFirstOperand()
{
    Operand &o = m_c.operand;
    PendingOperation &op = m_c.op;
    op.firstWhole = LeadingValue(o.Texte.text());
    if (o.operandHours) {
        PadLoneMinutesDigit();
        op.firstFrac = LeadingValue(o.Textd.text());
    } else {
        op.firstFrac = DecimalFraction(o.Textd);
    }
    op.firstPositive = o.positive;
    op.firstHours = o.operandHours;
}

void Evaluation::PadLoneMinutesDigit()
{
    // A lone minutes digit means tens of minutes: 2h3 is 2h30.
    Operand &o = m_c.operand;
    if (o.Textd.length() != 1)
        return;
    o.Textd.SetText(o.Textd.text() + u'0');
    o.Text2.SetText(o.Text2.text() + u'0');
}

void Evaluation::EqualsClick()
{
    m_c.handOver.titleAtSelection = false;
    Evaluate();
}

void Evaluation::Evaluate()
{
    Operand &o = m_c.operand;
    if (o.inError)
        return;
    o.caretDisplay = -1;
    if (m_c.op.opSymbol == u"/" && LeadingValue(o.Texte.text()) + LeadingValue(o.Textd.text()) == 0)
        return;
    if (!m_c.op.opPending) {
        m_c.RefreshDisplay();
        // Nothing selected is left: the next digit is appended, not put into the minutes.
        if (o.Texte.selLength() == 0 && o.Textd.selLength() == 0)
            o.freshEntry = false;
        Finish();
        return;
    }
    if (o.operandHours)
        PadLoneMinutesDigit();
    CompleteSecondHalf();

    double a = Compute();
    if (!std::isfinite(a)) {
        Fail();
        return;
    }
    o.positive = a >= 0;
    a = std::fabs(a);

    Result result;
    const bool fits = o.operandHours ? WriteHoursResult(a, result) : WriteDecimalResult(a, result);
    if (!fits) {
        // The over-long value stays on display, written in the result's form.
        SetSeparator(result);
        Fail();
        return;
    }
    m_c.op.firstWhole = result.whole;
    m_c.op.firstFrac = result.frac;
    m_c.op.firstPositive = o.positive;
    m_c.tape.SetNumbers(m_c.tape.tapeLast(), result.whole, result.frac, o.positive,
                        o.operandHours ? LineForm::Hours : LineForm::Decimal);
    SetSeparator(result);

    m_c.RefreshDisplay();
    m_c.tape.AppendText(m_c.tape.tapeLast(),
                        (o.positive ? QStringLiteral(" = ") : QStringLiteral(" = -")) + o.Text2.text());
    // The whole result is selected: a digit starts a new operand, an operator goes on from it.
    o.Text2.SetSelStart(0);
    o.Text2.SetSelLength(o.Text2.length());
    o.Texte.SetSelStart(0);
    o.Texte.SetSelLength(o.Texte.length());
    m_c.view.displayChanged();
    m_c.op.opPending = false;
    Finish();
}

void Evaluation::CompleteSecondHalf()
{
    const Operand &o = m_c.operand;
    const HandOver &h = m_c.handOver;
    const QString sign = o.positive ? QString() : QStringLiteral("-");
    m_c.tape.AppendText(m_c.tape.tapeLast(), sign + (h.durPending ? h.durLabel : o.Text2.text()));
}

double Evaluation::Compute()
{
    Operand &o = m_c.operand;
    PendingOperation &op = m_c.op;
    if (op.firstHours) {
        op.firstWhole = op.firstWhole * 60 + op.firstFrac;
        op.firstFrac = 0;
    } else {
        while (op.firstFrac > 1)
            op.firstFrac /= 10;
    }
    op.secondWhole = LeadingValue(o.Texte.text());
    op.secondPositive = o.positive;
    if (o.operandHours) {
        op.secondWhole = op.secondWhole * 60 + LeadingValue(o.Textd.text());
        op.secondFrac = 0;
    } else {
        op.secondFrac = DecimalFraction(o.Textd);
    }
    o.operandHours = o.hoursMode;
    if (!op.firstPositive) {
        op.firstWhole = -op.firstWhole;
        op.firstFrac = -op.firstFrac;
    }
    if (!op.secondPositive) {
        op.secondWhole = -op.secondWhole;
        op.secondFrac = -op.secondFrac;
    }

    const double fW = op.firstWhole, fF = op.firstFrac, sW = op.secondWhole, sF = op.secondFrac;
    if (op.opSymbol == u"x")
        return ((sW * fW + sF * fW) + sW * fF) + sF * fF;
    if (op.opSymbol == u"/")
        return (fW + fF) / (sF + sW);
    if (op.opSymbol == u"+")
        return ((fW + sW) + fF) + sF;
    return ((fW - sW) + fF) - sF;
}

bool Evaluation::WriteHoursResult(double a, Result &result)
{
    Operand &o = m_c.operand;
    a = std::floor(a + 0.5);
    result.whole = std::floor(a / 60);
    result.frac = a - 60 * result.whole;
    o.Texte.SetText(PlainDigits(result.whole));
    o.Textd.SetText(TwoDigits(result.frac));
    return result.whole < wholeLimit && o.Texte.length() + o.Textd.length() <= maxDigits;
}

bool Evaluation::WriteDecimalResult(double a, Result &result)
{
    Operand &o = m_c.operand;
    result.whole = std::floor(a);
    RoundedFraction fraction = RoundFraction(a - result.whole, maxDigits, 2);
    if (fraction.carry)
        result.whole += 1;
    result.frac = fraction.value;
    o.Texte.SetText(PlainDigits(result.whole));
    o.Textd.SetText(fraction.digits);
    if (result.whole >= wholeLimit || o.Texte.length() > maxDigits)
        return false;

    if (o.Texte.length() == maxDigits) {
        // Twelve whole digits leave no room for decimals: the result is rounded to a whole number.
        result.whole = std::floor(a + 0.5);
        result.frac = 0;
        o.Texte.SetText(PlainDigits(result.whole));
        o.Textd.SetText(QString());
        if (o.Texte.length() > maxDigits)
            return false;
    } else if (o.Texte.length() + o.Textd.length() > maxDigits) {
        // Rounded to the places left; the fraction to the same places, so no binary noise shows.
        const int places = maxDigits - o.Texte.length();
        const double rounded = RoundToPlaces(a, places);
        result.whole = std::floor(rounded);
        fraction = RoundFraction(rounded - result.whole, places, 2);
        if (fraction.carry)
            result.whole += 1;
        result.frac = fraction.value;
        o.Texte.SetText(PlainDigits(result.whole));
        o.Textd.SetText(fraction.digits);
    }
    if (o.Textd.length() == 0)
        o.Textd.SetText(QStringLiteral("0"));

    QString digits = o.Textd.text();
    while (digits.size() >= 2 && digits.endsWith(u'0'))
        digits.chop(1);
    o.Textd.SetText(digits);
    return true;
}

void Evaluation::SetSeparator(const Result &result)
{
    Operand &o = m_c.operand;
    if (o.operandHours) {
        o.Textv.SetText(QStringLiteral("h"));
        o.inFraction = result.frac != 0;
        if (!o.inFraction)
            o.Textd.SetText(QStringLiteral("00"));
        return;
    }
    o.inFraction = result.frac != 0;
    o.Textv.SetText(o.inFraction ? QStringLiteral(".") : QString());
    if (!o.inFraction)
        o.Textd.SetText(QString());
}

void Evaluation::Fail()
{
    m_c.operand.inError = true;
    m_c.RefreshDisplay();
}

void Evaluation::Finish()
{
    if (m_c.operand.operandHours)
        m_c.EnableDuration(true);
    m_c.FocusDisplay();
    m_c.handOver.durPending = false;
}
