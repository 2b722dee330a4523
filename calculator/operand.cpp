#include "operand.h"

#include "numbertext.h"

#include <cmath>

namespace {
bool AboveFive(const QString &digit)
{
    return digit.at(0) > u'5';
}

void SelectOne(EditBuffer &part, int position)
{
    part.setSelStart(position);
    part.setSelLength(1);
}

void SelectNone(EditBuffer &part)
{
    part.setSelStart(part.length());
    part.setSelLength(0);
}
}

Quantity Operand::value() const
{
    Quantity value;
    value.whole = leadingValue(m_texte.text());
    value.frac = m_operandHours ? leadingValue(m_textd.text()) : leadingValue(u'.' + m_textd.text());
    value.positive = m_positive;
    value.hours = m_operandHours;
    return value;
}

bool Operand::isZero() const
{
    return leadingValue(m_texte.text()) + leadingValue(m_textd.text()) == 0;
}

QString Operand::DecimalHours() const
{
    double whole = leadingValue(m_texte.text());
    // A lone minutes digit means tens of minutes: 7h3 is 7h30.
    const double minutes = leadingValue(m_textd.length() == 1 ? m_textd.text() + u'0' : m_textd.text());
    double hundredths = std::floor(minutes * 100 / 60 + 0.5);
    if (hundredths >= 100) {
        whole += 1;
        hundredths -= 100;
    }
    QString hundredthsText = plainDigits(hundredths);
    if (hundredthsText.size() == 1)
        hundredthsText.prepend(u'0');
    return plainDigits(whole) + u'.' + hundredthsText;
}

void Operand::RefreshDisplay()
{
    m_text2.setText(m_texte.text() + m_textv.text() + m_textd.text());
    PaintSign();

    // In the minutes the second digit stays selected, so that a further digit replaces it.
    if (m_operandHours && m_inFraction && m_caretDisplay == -1 && m_textd.length() == 2) {
        SelectOne(m_textd, 1);
        m_caretDisplay = 0;
        m_freshEntry = true;
    }

    if (m_caretDisplay == -1)
        PlaceCaretAtEnd();
    else
        MirrorSelection();
    m_caretDisplay = m_text2.selStart();

    if (m_hoursMode)
        m_label1 = DecimalHours();
    m_dropSelection = false;
}

void Operand::PaintSign()
{
    m_colour = m_positive ? TextColour::Positive : TextColour::Negative;
    m_text1 = m_positive ? QStringLiteral(" +") : QStringLiteral(" -");
}

void Operand::PlaceCaretAtEnd()
{
    // In 7h00 typed as hours only, the caret stands after the 7.
    m_text2.setSelStart(m_inFraction ? m_text2.length() : m_texte.length());
    m_texte.setSelStart(m_texte.length());
    m_textd.setSelStart(m_textd.length());
    m_texte.setSelLength(0);
    m_textd.setSelLength(0);
}

void Operand::MirrorSelection()
{
    if (m_texte.selLength() > 0) {
        m_text2.setSelStart(m_texte.selStart());
        m_text2.setSelLength(m_dropSelection ? 0 : m_texte.selLength());
        SelectNone(m_textd);
    } else if (m_textd.selLength() > 0) {
        m_text2.setSelStart(m_texte.length() + m_textv.length() + m_textd.selStart());
        m_text2.setSelLength(m_dropSelection ? 0 : m_textd.selLength());
        SelectNone(m_texte);
    } else {
        m_text2.setSelStart(m_inFraction ? m_text2.length() : m_texte.length());
        m_texte.setSelStart(m_texte.length());
        m_textd.setSelStart(m_textd.length());
    }
}

void Operand::ResetOperand()
{
    m_inFraction = false;
    m_textv.setText(QString());
    m_textd.setText(QString());
    if (m_operandHours) {
        m_textv.setText(QStringLiteral("h"));
        m_textd.setText(QStringLiteral("00"));
        m_text2.setText(QStringLiteral("0h00"));
        m_label1 = QStringLiteral("0.00");
        m_command5Enabled = true;
    } else {
        m_command5Enabled = false;
        m_text2.setText(QStringLiteral("0"));
    }
    m_texte.setText(QStringLiteral("0"));
    SelectOne(m_text2, 0);
    SelectOne(m_texte, 0);
    m_positive = true;
    PaintSign();
    m_caretDisplay = 0;
    m_freshEntry = true;
}

bool Operand::EnterDigit(int digit)
{
    const QString key = QString::number(digit);
    // A wholly selected display is replaced even when it holds twelve digits, so that a new
    // operand can always follow a long result.
    if (m_text2.wholySelected())
        return ReplaceWholeOperand(key);
    // A digit that takes the place of no selected character adds one, in overtype too (after a
    // click on the whole part and the separator, nothing is selected).
    const bool replaces = m_freshEntry && (m_texte.selLength() > 0 || m_textd.selLength() > 0);
    if (!replaces && m_texte.length() + m_textd.length() >= maxDigits)
        return false;
    return m_freshEntry ? OvertypeDigit(key) : InsertDigit(key);
}

bool Operand::ReplaceWholeOperand(const QString &digit)
{
    m_texte.setText(digit);
    m_inFraction = false;
    m_textv.setText(m_operandHours ? QStringLiteral("h") : QString());
    m_textd.setText(m_operandHours ? QStringLiteral("00") : QString());
    m_freshEntry = false;
    return true;
}

bool Operand::OvertypeDigit(const QString &digit)
{
    if (m_texte.selLength() > 0) {
        m_texte.replaceSelection(digit);
        SelectNone(m_texte);
        m_textd.setSelLength(0);
    } else {
        // The first minutes digit is 0 to 5.
        if (m_operandHours && AboveFive(digit) && m_textd.selStart() == 0)
            return false;
        m_textd.replaceSelection(digit);
        SelectNone(m_textd);
        SelectNone(m_texte);
    }
    m_freshEntry = false;
    m_caretDisplay = -1;
    return true;
}

bool Operand::InsertDigit(const QString &digit)
{
    m_texte.setSelLength(0);
    m_textd.setSelLength(0);
    if (!m_inFraction) {
        m_texte.replaceSelection(digit);
    } else if (m_texte.selStart() < m_texte.length()) {
        // The minutes come back as "00" when the separator goes: the hours keep room for them.
        if (m_operandHours && m_texte.length() >= maxDigits - 2)
            return false;
        m_texte.replaceSelection(digit);
    } else {
        if (m_textd.length() == 0 && m_operandHours && AboveFive(digit))
            return false;
        m_textd.replaceSelection(digit);
        if (m_textd.length() < 2 || !m_operandHours) {
            m_textd.setSelStart(m_textd.length());
        } else {
            // Every further minutes digit replaces the second one.
            SelectOne(m_textd, 1);
            m_freshEntry = true;
        }
    }
    m_caretDisplay = -1;
    return true;
}

bool Operand::StartFraction()
{
    if (m_inFraction)
        return false;
    m_inFraction = true;
    m_textv.setText(m_operandHours ? QStringLiteral("h") : QStringLiteral("."));
    m_textd.setText(QString());
    if (m_texte.length() == 0)
        m_texte.setText(QStringLiteral("0"));
    m_caretDisplay = -1;
    return true;
}

void Operand::EraseDigit()
{
    if (m_freshEntry)
        EraseSelection();
    else if (m_inFraction)
        EraseLastFractionDigit();
    else
        EraseLastWholeDigit();
}

void Operand::EraseSelection()
{
    m_texte.replaceSelection(QString());
    m_textd.replaceSelection(QString());
    SelectNone(m_texte);
    SelectNone(m_textd);
    if (m_texte.length() > 0) {
        m_caretDisplay = -1;
        m_freshEntry = false;
    } else {
        SelectLeadingZero();
    }
}

void Operand::EraseLastFractionDigit()
{
    if (m_textd.length() > 0) {
        m_texte.setSelLength(0);
        SelectOne(m_textd, m_textd.length() - 1);
        m_textd.replaceSelection(QString());
    } else {
        // The separator goes: 7h becomes 7h00 and digits go to the hours again.
        m_textv.setText(QString());
        m_inFraction = false;
        if (m_operandHours) {
            m_textv.setText(QStringLiteral("h"));
            m_textd.setText(QStringLiteral("00"));
        }
    }
    m_caretDisplay = -1;
}

void Operand::EraseLastWholeDigit()
{
    m_textd.setSelLength(0);
    SelectOne(m_texte, m_texte.length() - 1);
    m_texte.replaceSelection(QString());
    if (m_texte.length() > 0)
        m_caretDisplay = -1;
    else
        SelectLeadingZero();
}

void Operand::SelectLeadingZero()
{
    m_texte.setText(QStringLiteral("0"));
    SelectOne(m_texte, 0);
    m_caretDisplay = 0;
    m_freshEntry = true;
}

void Operand::PadLoneMinutesDigit()
{
    if (m_textd.length() != 1)
        return;
    m_textd.setText(m_textd.text() + u'0');
    m_text2.setText(m_text2.text() + u'0');
}

bool Operand::ToggleOvertype()
{
    if (m_freshEntry) {
        // Overtype cannot be left inside the minutes.
        if (m_operandHours && m_inFraction && m_textd.selLength() == 1)
            return false;
        m_freshEntry = false;
        m_dropSelection = true;
    } else {
        m_freshEntry = true;
        m_dropSelection = false;
        if (m_inFraction && m_textd.length() > 0) {
            SelectOne(m_textd, m_textd.length() - 1);
            SelectNone(m_texte);
        } else {
            SelectNone(m_textd);
            SelectOne(m_texte, m_texte.length() - 1);
        }
    }
    m_caretDisplay = 0;
    return true;
}

void Operand::SelectLeft()
{
    if (m_textd.selStart() > 0 && m_inFraction && (m_textd.selLength() > 0 || m_texte.selLength() == 0)) {
        SelectOne(m_textd, m_textd.selStart() - 1);
        SelectNone(m_texte);
    } else {
        if (m_textd.selLength() > 0)
            m_texte.setSelStart(m_texte.length());
        if (m_texte.selStart() > 0)
            m_texte.setSelStart(m_texte.selStart() - 1);
        m_texte.setSelLength(1);
        SelectNone(m_textd);
    }
    Overtype();
}

void Operand::SelectRight()
{
    if (m_texte.selLength() > 0) {
        if (m_texte.selStart() < m_texte.length() - 1) {
            SelectOne(m_texte, m_texte.selStart() + 1);
            SelectNone(m_textd);
            Overtype();
        } else if (m_textd.length() == 0 || !m_inFraction) {
            CaretToEnd();
        } else {
            // The selection passes the separator to the first fraction digit.
            SelectOne(m_textd, 0);
            SelectNone(m_texte);
            Overtype();
        }
    } else if (m_textd.selLength() > 0) {
        if (m_textd.selStart() < m_textd.length() - 1) {
            SelectOne(m_textd, m_textd.selStart() + 1);
            Overtype();
        } else {
            CaretToEnd();
        }
    } else if (!m_inFraction && m_operandHours && m_textd.text() == u"00") {
        // The caret enters the minutes of 7h00: the first 0 is selected.
        m_inFraction = true;
        SelectOne(m_textd, 0);
        m_freshEntry = true;
    }
}

void Operand::Overtype()
{
    m_caretDisplay = 0;
    m_freshEntry = true;
}

void Operand::CaretToEnd()
{
    SelectNone(m_texte);
    SelectNone(m_textd);
    m_freshEntry = false;
    m_caretDisplay = -1;
}

Operand::ClickEffect Operand::SelectAtClick(int selStart, int selLength)
{
    FollowDisplaySelection(selStart, selLength);
    m_dropSelection = false;
    if (m_inError)
        return ClickEffect::None;
    if (selLength > 1) {
        // A drag over several characters selects the whole operand.
        m_text2.setSelStart(0);
        m_text2.setSelLength(m_text2.length());
        m_freshEntry = true;
        return ClickEffect::ShowSelection;
    }
    if (selLength == 0 && selStart == m_text2.length()) {
        if (!m_operandHours || !m_inFraction || m_textd.length() < 2)
            return ClickEffect::None;
        SelectOne(m_textd, 1);
        m_texte.setSelLength(0);
        m_texte.setSelStart(m_texte.length());
        Overtype();
        return ClickEffect::Refresh;
    }
    const QString selected = m_text2.selectedText();
    if (selected == u"h" || selected == u".") {
        m_freshEntry = false;
        m_caretDisplay = -1;
    } else if (m_text2.selStart() < m_texte.length()) {
        SelectInWhole(m_text2.selStart());
    } else if (m_inFraction) {
        SelectInFraction(m_text2.selStart());
    } else {
        m_freshEntry = false;
        m_caretDisplay = -1;
    }
    return ClickEffect::Refresh;
}

void Operand::SelectInWhole(int position)
{
    m_textd.setSelLength(0);
    m_textd.setSelStart(m_textd.length());
    SelectOne(m_texte, position);
    Overtype();
}

void Operand::SelectInFraction(int position)
{
    // A click on or just before the separator takes the first fraction digit, one past the last
    // digit takes the last.
    int q = position - m_textv.length() - m_texte.length();
    if (q < 0)
        q = 0;
    if (q >= m_textd.length())
        q = m_textd.length() - 1;
    SelectOne(m_textd, q);
    SelectNone(m_texte);
    Overtype();
}

void Operand::FollowDisplaySelection(int selStart, int selLength)
{
    m_text2.setSelStart(selStart);
    m_text2.setSelLength(selLength);
}

void Operand::SettleEntry()
{
    if (m_texte.selLength() == 0 && m_textd.selLength() == 0)
        m_freshEntry = false;
}

void Operand::SelectWholeResult()
{
    m_text2.setSelStart(0);
    m_text2.setSelLength(m_text2.length());
    m_texte.setSelStart(0);
    m_texte.setSelLength(m_texte.length());
}

void Operand::SetValue(const WrittenValue &value)
{
    m_positive = value.positive;
    m_texte.setText(value.whole);
    m_textv.setText(value.separator);
    m_textd.setText(value.fraction);
    m_inFraction = value.hasFraction;
}

void Operand::SetDigits(const QString &whole, const QString &fraction)
{
    m_texte.setText(whole);
    m_textd.setText(fraction);
}
