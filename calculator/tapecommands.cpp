#include "tapecommands.h"

#include "calculatorcontext.h"
#include "calculatorview.h"
#include "calculatordialogs.h"
#include "decimaldigits.h"
#include "entrycommands.h"
#include "handover.h"
#include "journalsink.h"
#include "messageboxes.h"
#include "numbertext.h"

#include <cmath>

namespace {
constexpr int maxDigits = 12;
}

void TapeCommands::StartTapeLine()
{
    Tape &tape = m_c.tape;
    HandOver &h = m_c.handOver;
    const Operand &o = m_c.operand;
    h.titleAtSelection = true;
    tape.GrowFor(tape.tapeLast());
    if (h.durPending) {
        // The duration just entered gets its own line above the operation.
        tape.AppendLine(h.durLabel, 0);
        tape.SetNumbers(tape.tapeLast(), h.durHours, h.durMinutes, true, LineForm::Hours);
        tape.GrowFor(tape.tapeLast());
    }
    const QString sign = o.positive ? QString() : QStringLiteral("-");
    tape.AppendLine(sign + o.Text2.text() + u' ' + m_c.op.opSymbol + u' ', 0);
    tape.SetForm(tape.tapeLast(), LineForm::Unknown);
    tape.Select(tape.tapeLast());
    h.durPending = false;
}

void TapeCommands::Recall(int index)
{
    Tape &tape = m_c.tape;
    Operand &o = m_c.operand;
    if (index < 0 || index > tape.tapeLast())
        return;
    tape.Select(index);
    if (tape.isTitle(index))
        return;
    if (index == tape.tapeLast() && m_c.op.opPending) {
        // The unfinished operation: its second operand starts again.
        m_c.ResetOperand();
        m_c.op.opPending = true;
        return;
    }
    // A value computed in the other form would be read with the wrong rules.
    if (tape.lineForm(index) != (o.operandHours ? LineForm::Hours : LineForm::Decimal))
        return;
    m_c.handOver.titleAtSelection = true;
    o.positive = tape.tapeSign(index);
    o.Texte.SetText(PlainDigits(tape.tapeWhole(index)));
    RecallFraction(index);
    const int length = o.Texte.length() + o.Textd.length();
    if (o.Texte.length() > maxDigits || (o.operandHours && length > maxDigits)) {
        o.inError = true;
        m_c.RefreshDisplay();
        return;
    }
    if (!o.operandHours && length > maxDigits)
        ShortenFraction();

    const bool hasFraction = tape.tapeFrac(index) != 0;
    o.inFraction = hasFraction;
    if (o.operandHours) {
        o.Textv.SetText(QStringLiteral("h"));
        if (!hasFraction)
            o.Textd.SetText(QStringLiteral("00"));
    } else {
        o.Textv.SetText(hasFraction ? QStringLiteral(".") : QString());
        if (!hasFraction)
            o.Textd.SetText(QString());
    }
    o.caretDisplay = -1;
    m_c.RefreshDisplay();
    SettleEntry();
}

void TapeCommands::RecallFraction(int index)
{
    Operand &o = m_c.operand;
    const double fraction = m_c.tape.tapeFrac(index);
    if (o.operandHours)
        o.Textd.SetText(fraction == 0 ? QString() : TwoDigits(fraction));
    else
        o.Textd.SetText(RoundFraction(fraction, maxDigits, 0).digits);
}

void TapeCommands::ShortenFraction()
{
    // Each step divides the fraction's digits by 10, rounding halves up; a carry out of the
    // remaining places goes to the whole part.
    Operand &o = m_c.operand;
    const int keep = maxDigits - o.Texte.length();
    double digits = LeadingValue(o.Textd.text());
    for (int i = o.Textd.length(); i > keep; --i)
        digits = std::floor(digits / 10 + 0.5);
    if (digits >= std::pow(10.0, keep)) {
        o.Texte.SetText(PlainDigits(LeadingValue(o.Texte.text()) + 1));
        digits = 0;
    }
    QString text = PlainDigits(digits).rightJustified(keep, u'0');
    while (text.endsWith(u'0'))
        text.chop(1);
    o.Textd.SetText(text);
}

void TapeCommands::SettleEntry()
{
    // With nothing selected, the next digit is appended instead of being put after the minutes.
    const Operand &o = m_c.operand;
    if (o.Texte.selLength() == 0 && o.Textd.selLength() == 0)
        m_c.operand.freshEntry = false;
}

void TapeCommands::Delete(int index)
{
    Tape &tape = m_c.tape;
    if (index < 0 || index > tape.tapeLast())
        return;
    tape.Select(index);
    if (!tape.isTitle(index)) {
        if (m_c.boxes.askYesNo(applicationTitle, QStringLiteral("supprimer la ligne ?")))
            tape.SetText(index, QString());
    } else {
        EditTitle(index);
    }
    if (tape.line(index).isEmpty()) {
        const bool pendingLine = m_c.op.opPending && index == tape.tapeLast();
        tape.RemoveLine(index);
        if (pendingLine)
            m_entry.CancelOperation();
    }
    m_c.FocusDisplay();
}

void TapeCommands::Clear()
{
    Tape &tape = m_c.tape;
    HandOver &h = m_c.handOver;
    bool empty = true;
    if (h.printedCount < tape.tapeLast())
        empty = m_c.boxes.askYesNo(QStringLiteral("Dezozodevo vexaro"),
                                   QStringLiteral("Ok pour RAZ affichage ?"));
    // Lines that the journal could not take stay on the tape.
    if (empty && m_c.journal.journalOn() && tape.lineCount() > 0)
        empty = m_c.journal.appendLines(tape.lines());
    if (empty) {
        tape.Clear();
        h.printedCount = 0;
    }
    ResetEntry();
    m_c.FocusDisplay();
}

void TapeCommands::ResetEntry()
{
    Operand &o = m_c.operand;
    o.inError = false;
    o.inFraction = false;
    o.operandHours = o.hoursMode;
    m_c.op.opPending = false;
    m_c.ResetOperand();
}

void TapeCommands::ModeSwitch(bool hours)
{
    Operand &o = m_c.operand;
    o.hoursMode = hours;
    o.Frame4Visible = hours;
    m_c.view.labelChanged();
    m_c.EnableDuration(hours);
    if (!hours)
        m_c.handOver.durPending = false;
    Clear();
    m_c.FocusDisplay();
}

void TapeCommands::InsertTitle()
{
    Tape &tape = m_c.tape;
    HandOver &h = m_c.handOver;
    h.titleIsNew = true;
    h.titleText.clear();
    const int selected = tape.selected();
    m_c.dialogs.runTitleDialog();
    if (h.dialogOk && !h.titleText.isEmpty()) {
        int index = !h.titleAtSelection || selected < 0 ? tape.lineCount() : selected;
        // The line of a pending operation stays the last one.
        if (m_c.op.opPending && index > tape.tapeLast())
            index = tape.tapeLast();
        tape.InsertLine(index, h.titleText, -1);
    }
    m_c.FocusDisplay();
}

void TapeCommands::EditTitle(int index)
{
    HandOver &h = m_c.handOver;
    h.titleText = m_c.tape.line(index);
    h.titleIsNew = false;
    m_c.dialogs.runTitleDialog();
    if (h.dialogOk)
        m_c.tape.SetText(index, h.titleText);
}

void TapeCommands::Duration()
{
    Operand &o = m_c.operand;
    const HandOver &h = m_c.handOver;
    if (!o.Command5Enabled)
        return;
    m_c.dialogs.runDurationDialog();
    if (!h.durPending)
        return;
    o.Texte.SetText(PlainDigits(h.durHours));
    o.Textd.SetText(TwoDigits(h.durMinutes));
    o.caretDisplay = -1;
    m_c.RefreshDisplay();
    SettleEntry();
}
