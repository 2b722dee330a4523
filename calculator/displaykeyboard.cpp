#include "displaykeyboard.h"

#include "calculatorcontext.h"
#include "calculatorview.h"
#include "entrycommands.h"
#include "evaluation.h"
#include "tapecommands.h"

namespace {
enum Key { BackspaceKey = 8, LeftKey = 37, UpKey = 38, RightKey = 39, DownKey = 40, InsertKey = 45, DeleteKey = 46 };
enum Character { Enter = 13, Escape = 27 };

void SelectOne(EditBuffer &part, int position)
{
    part.SetSelStart(position);
    part.SetSelLength(1);
}

void SelectNone(EditBuffer &part)
{
    part.SetSelStart(part.length());
    part.SetSelLength(0);
}
}

void DisplayKeyboard::KeyPress(int &charCode)
{
    const int code = charCode;
    charCode = 0;
    if (m_c.operand.inError) {
        if (code == 'C' || code == 'c')
            m_tape.Clear();
        else if (code == Escape)
            m_entry.Esc();
        return;
    }
    RunCharacter(code);
}

void DisplayKeyboard::RunCharacter(int code)
{
    switch (code) {
    case Enter:
    case '=':
        m_evaluation.EqualsClick();
        break;
    case Escape:
        m_entry.Esc();
        break;
    case '*':
    case 'X':
    case 'x':
        m_evaluation.OperatorClick(QStringLiteral("x"));
        break;
    case '+':
        m_evaluation.OperatorClick(QStringLiteral("+"));
        break;
    case '-':
        m_evaluation.OperatorClick(QStringLiteral("-"));
        break;
    case '/':
        m_evaluation.OperatorClick(QStringLiteral("/"));
        break;
    case ',':
    case '.':
    case ':':
    case ';':
    case 'H':
    case 'h':
        m_entry.Separator();
        break;
    case 'C':
    case 'c':
        m_tape.Clear();
        break;
    case 'D':
    case 'd':
        if (m_c.operand.Command5Enabled)
            m_tape.Duration();
        break;
    default:
        if (code >= '0' && code <= '9') {
            m_c.operand.keyDigit = QString(QChar(code));
            m_entry.EnterDigit();
        }
        break;
    }
}

void DisplayKeyboard::KeyDown(int &keyCode)
{
    if (m_c.operand.inError)
        return;
    switch (keyCode) {
    case BackspaceKey:
        m_entry.EraseDigit();
        break;
    case InsertKey:
        InsertToggle();
        break;
    case DeleteKey:
        DeletePressed();
        break;
    case LeftKey:
        LeftArrow();
        break;
    case RightKey:
        RightArrow();
        break;
    case UpKey:
    case DownKey:
        break;
    default:
        return;
    }
    keyCode = 0;
}

void DisplayKeyboard::InsertToggle()
{
    Operand &o = m_c.operand;
    if (o.freshEntry) {
        // Overtype cannot be left inside the minutes.
        if (o.operandHours && o.inFraction && o.Textd.selLength() == 1)
            return;
        o.freshEntry = false;
        o.dropSelection = true;
    } else {
        o.freshEntry = true;
        o.dropSelection = false;
        if (o.inFraction && o.Textd.length() > 0) {
            SelectOne(o.Textd, o.Textd.length() - 1);
            SelectNone(o.Texte);
        } else {
            SelectNone(o.Textd);
            SelectOne(o.Texte, o.Texte.length() - 1);
        }
    }
    o.caretDisplay = 0;
    m_c.RefreshDisplay();
}

void DisplayKeyboard::DeletePressed()
{
    if (m_c.operand.freshEntry)
        m_entry.EraseDigit();
    else
        m_c.RefreshDisplay();
}

void DisplayKeyboard::LeftArrow()
{
    Operand &o = m_c.operand;
    if (o.Textd.selStart() > 0 && o.inFraction
        && (o.Textd.selLength() > 0 || o.Texte.selLength() == 0)) {
        SelectOne(o.Textd, o.Textd.selStart() - 1);
        SelectNone(o.Texte);
    } else {
        if (o.Textd.selLength() > 0)
            o.Texte.SetSelStart(o.Texte.length());
        if (o.Texte.selStart() > 0)
            o.Texte.SetSelStart(o.Texte.selStart() - 1);
        o.Texte.SetSelLength(1);
        SelectNone(o.Textd);
    }
    Overtype();
    m_c.RefreshDisplay();
}

void DisplayKeyboard::RightArrow()
{
    Operand &o = m_c.operand;
    if (o.Texte.selLength() > 0) {
        if (o.Texte.selStart() < o.Texte.length() - 1) {
            SelectOne(o.Texte, o.Texte.selStart() + 1);
            SelectNone(o.Textd);
            Overtype();
        } else if (o.Textd.length() == 0 || !o.inFraction) {
            CaretToEnd();
        } else {
            // The selection passes the separator to the first fraction digit.
            SelectOne(o.Textd, 0);
            SelectNone(o.Texte);
            Overtype();
        }
    } else if (o.Textd.selLength() > 0) {
        if (o.Textd.selStart() < o.Textd.length() - 1) {
            SelectOne(o.Textd, o.Textd.selStart() + 1);
            Overtype();
        } else {
            CaretToEnd();
        }
    } else if (!o.inFraction && o.operandHours && o.Textd.text() == u"00") {
        // The caret enters the minutes of 7h00: the first 0 is selected.
        o.inFraction = true;
        SelectOne(o.Textd, 0);
        o.freshEntry = true;
    }
    m_c.RefreshDisplay();
}

void DisplayKeyboard::Overtype()
{
    m_c.operand.caretDisplay = 0;
    m_c.operand.freshEntry = true;
}

void DisplayKeyboard::CaretToEnd()
{
    Operand &o = m_c.operand;
    SelectNone(o.Texte);
    SelectNone(o.Textd);
    o.freshEntry = false;
    o.caretDisplay = -1;
}

void DisplayKeyboard::Click(int selStart, int selLength)
{
    Operand &o = m_c.operand;
    o.Text2.SetSelStart(selStart);
    o.Text2.SetSelLength(selLength);
    o.dropSelection = false;
    if (o.inError)
        return;
    if (selLength > 1) {
        // A drag over several characters selects the whole operand.
        o.Text2.SetSelStart(0);
        o.Text2.SetSelLength(o.Text2.length());
        o.freshEntry = true;
        m_c.view.displayChanged();
        return;
    }
    if (selLength == 0 && selStart == o.Text2.length()) {
        if (o.operandHours && o.inFraction && o.Textd.length() >= 2) {
            SelectOne(o.Textd, 1);
            o.Texte.SetSelLength(0);
            o.Texte.SetSelStart(o.Texte.length());
            Overtype();
            m_c.RefreshDisplay();
        }
        return;
    }
    const QString selected = o.Text2.SelectedText();
    if (selected == u"h" || selected == u".") {
        o.freshEntry = false;
        o.caretDisplay = -1;
        m_c.RefreshDisplay();
        return;
    }
    if (o.Text2.selStart() < o.Texte.length())
        SelectInWhole(o.Text2.selStart());
    else if (o.inFraction)
        SelectInFraction(o.Text2.selStart());
    else {
        o.freshEntry = false;
        o.caretDisplay = -1;
    }
    m_c.RefreshDisplay();
}

void DisplayKeyboard::SelectInWhole(int position)
{
    Operand &o = m_c.operand;
    o.Textd.SetSelLength(0);
    o.Textd.SetSelStart(o.Textd.length());
    SelectOne(o.Texte, position);
    Overtype();
}

void DisplayKeyboard::SelectInFraction(int position)
{
    // A click on or just before the separator takes the first fraction digit, one past the last
    // digit takes the last.
    Operand &o = m_c.operand;
    int q = position - o.Textv.length() - o.Texte.length();
    if (q < 0)
        q = 0;
    if (q >= o.Textd.length())
        q = o.Textd.length() - 1;
    SelectOne(o.Textd, q);
    SelectNone(o.Texte);
    Overtype();
}
