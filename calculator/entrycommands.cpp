#include "entrycommands.h"

#include "calculatorcontext.h"
#include "handover.h"

namespace {
constexpr int maxDigits = 12;

bool AboveFive(const QString &digit)
{
    return digit.at(0) > u'5';
}

void SelectToEnd(EditBuffer &part)
{
    part.SetSelStart(part.length());
    part.SetSelLength(0);
}
}

void EntryCommands::EnterDigit()
{
    Operand &o = m_c.operand;
    m_c.handOver.durPending = false;
    if (o.inError)
        return;
    // A wholly selected display is replaced even when it holds twelve digits, so that a new
    // operand can always follow a long result.
    if (ReplaceWholeOperand())
        return;
    // A digit that takes the place of no selected character adds one, in overtype too (after a
    // click on the whole part and the separator, nothing is selected).
    const bool replaces = o.freshEntry && (o.Texte.selLength() > 0 || o.Textd.selLength() > 0);
    if (!replaces && o.Texte.length() + o.Textd.length() >= maxDigits)
        return;
    if (o.freshEntry)
        OvertypeDigit();
    else
        InsertDigit();
}

bool EntryCommands::ReplaceWholeOperand()
{
    Operand &o = m_c.operand;
    if (!o.wholySelected())
        return false;
    o.Texte.SetText(o.keyDigit);
    o.inFraction = false;
    o.Textv.SetText(o.operandHours ? QStringLiteral("h") : QString());
    o.Textd.SetText(o.operandHours ? QStringLiteral("00") : QString());
    o.freshEntry = false;
    m_c.RefreshDisplay();
    return true;
}

void EntryCommands::OvertypeDigit()
{
    Operand &o = m_c.operand;
    if (o.Texte.selLength() > 0) {
        o.Texte.ReplaceSelection(o.keyDigit);
        SelectToEnd(o.Texte);
        o.Textd.SetSelLength(0);
    } else {
        // The first minutes digit is 0 to 5.
        if (o.operandHours && AboveFive(o.keyDigit) && o.Textd.selStart() == 0)
            return;
        o.Textd.ReplaceSelection(o.keyDigit);
        SelectToEnd(o.Textd);
        SelectToEnd(o.Texte);
    }
    o.freshEntry = false;
    o.caretDisplay = -1;
    m_c.RefreshDisplay();
}

void EntryCommands::InsertDigit()
{
    Operand &o = m_c.operand;
    o.Texte.SetSelLength(0);
    o.Textd.SetSelLength(0);
    if (!o.inFraction) {
        o.Texte.ReplaceSelection(o.keyDigit);
    } else if (o.Texte.selStart() < o.Texte.length()) {
        // The minutes come back as "00" when the separator goes: the hours keep room for them.
        if (o.operandHours && o.Texte.length() >= maxDigits - 2)
            return;
        o.Texte.ReplaceSelection(o.keyDigit);
    } else {
        if (o.Textd.length() == 0 && o.operandHours && AboveFive(o.keyDigit))
            return;
        o.Textd.ReplaceSelection(o.keyDigit);
        if (o.Textd.length() < 2 || !o.operandHours) {
            o.Textd.SetSelStart(o.Textd.length());
        } else {
            // Every further minutes digit replaces the second one.
            o.Textd.SetSelStart(1);
            o.Textd.SetSelLength(1);
            o.freshEntry = true;
        }
    }
    o.caretDisplay = -1;
    m_c.RefreshDisplay();
}

void EntryCommands::Separator()
{
    Operand &o = m_c.operand;
    if (o.inFraction)
        return;
    o.inFraction = true;
    o.Textv.SetText(o.operandHours ? QStringLiteral("h") : QStringLiteral("."));
    o.Textd.SetText(QString());
    if (o.Texte.length() == 0)
        o.Texte.SetText(QStringLiteral("0"));
    o.caretDisplay = -1;
    m_c.RefreshDisplay();
}

void EntryCommands::EraseDigit()
{
    Operand &o = m_c.operand;
    if (o.freshEntry) {
        if (o.wholySelected()) {
            // The second operand goes back to zero; the operation waiting for it stays.
            const bool pending = m_c.op.opPending;
            m_c.ResetOperand();
            m_c.op.opPending = pending;
            m_c.FocusDisplay();
            return;
        }
        EraseSelection();
    } else if (o.inFraction) {
        EraseLastFractionDigit();
    } else {
        EraseLastWholeDigit();
    }
    m_c.RefreshDisplay();
}

void EntryCommands::EraseSelection()
{
    Operand &o = m_c.operand;
    o.Texte.ReplaceSelection(QString());
    o.Textd.ReplaceSelection(QString());
    o.Texte.SetSelLength(0);
    o.Textd.SetSelLength(0);
    o.Texte.SetSelStart(o.Texte.length());
    o.Textd.SetSelStart(o.Textd.length());
    if (o.Texte.length() > 0) {
        o.caretDisplay = -1;
        o.freshEntry = false;
    } else {
        SelectLeadingZero();
    }
}

void EntryCommands::EraseLastFractionDigit()
{
    Operand &o = m_c.operand;
    if (o.Textd.length() > 0) {
        o.Texte.SetSelLength(0);
        o.Textd.SetSelStart(o.Textd.length() - 1);
        o.Textd.SetSelLength(1);
        o.Textd.ReplaceSelection(QString());
        o.Textd.SetSelLength(0);
    } else {
        // The separator goes: 7h becomes 7h00 and digits go to the hours again.
        o.Textv.SetText(QString());
        o.inFraction = false;
        if (o.operandHours) {
            o.Textv.SetText(QStringLiteral("h"));
            o.Textd.SetText(QStringLiteral("00"));
        }
    }
    o.caretDisplay = -1;
}

void EntryCommands::EraseLastWholeDigit()
{
    Operand &o = m_c.operand;
    o.Textd.SetSelLength(0);
    o.Texte.SetSelStart(o.Texte.length() - 1);
    o.Texte.SetSelLength(1);
    o.Texte.ReplaceSelection(QString());
    o.Texte.SetSelLength(0);
    if (o.Texte.length() > 0)
        o.caretDisplay = -1;
    else
        SelectLeadingZero();
}

void EntryCommands::SelectLeadingZero()
{
    Operand &o = m_c.operand;
    o.Texte.SetText(QStringLiteral("0"));
    o.Texte.SetSelStart(0);
    o.Texte.SetSelLength(1);
    o.caretDisplay = 0;
    o.freshEntry = true;
}

void EntryCommands::Esc()
{
    if (m_c.op.opPending && m_c.tape.lineCount() > 0)
        m_c.tape.DropLastLine();
    CancelOperation();
}

void EntryCommands::CancelOperation()
{
    // The entry returns to the mode's form, also after "X" or "/".
    if (m_c.op.opPending)
        m_c.operand.operandHours = m_c.operand.hoursMode;
    m_c.operand.inError = false;
    m_c.ResetOperand();
    m_c.FocusDisplay();
}

void EntryCommands::SignToggle()
{
    m_c.operand.positive = !m_c.operand.positive;
    m_c.RefreshDisplay();
    m_c.FocusDisplay();
}

void EntryCommands::SignBoxDoubleClick()
{
    Operand &o = m_c.operand;
    o.positive = !o.positive;
    const QString sign = QString(o.Text1).remove(u' ');
    o.Text1 = sign == u"+" ? QStringLiteral(" -") : QStringLiteral(" +");
    m_c.RefreshDisplay();
}
