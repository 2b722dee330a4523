/*
 * Holds the number being typed as three EditBuffers, the whole part, the separator and the
 * fraction, and mirrors them into a display buffer. Editing methods change the parts and set
 * flags; refreshDisplay then rebuilds the display text and selection from them. m_freshEntry means
 * overtype: the next digit replaces the selected digit. m_caretDisplay set to -1 asks the next
 * refresh to put the caret at the end, and m_dropSelection hides a selection for one refresh. Most
 * edits return whether anything changed, and callers refresh only then.
 */
#include "operand.h"

#include "numbertext.h"

#include <cmath>

namespace {
// Compares only the first character, so '6' to '9' are above five; the tens digit of the minutes
// may be 0 to 5.
bool aboveFive(const QString &digit)
{
    return digit.at(0) > u'5';
}

void selectOne(EditBuffer &part, int position)
{
    part.setSelStart(position);
    part.setSelLength(1);
}

// Leaves the caret after the last character with nothing selected.
void selectNone(EditBuffer &part)
{
    part.setSelStart(part.length());
    part.setSelLength(0);
}
}

Quantity Operand::value() const
{
    Quantity value;
    value.whole = leadingValue(m_wholePart.text());
    // In hours mode, the fraction is read as a whole number of minutes ("30" is 30). In decimal
    // mode, a point is put in front ("25" is 0.25).
    value.frac = m_operandHours ? leadingValue(m_fraction.text()) : leadingValue(u'.' + m_fraction.text());
    value.positive = m_positive;
    value.hours = m_operandHours;
    return value;
}

qint64 Operand::minutes() const
{
    // A lone minutes digit counts as tens: 7h3 is 7 * 60 + 30 = 450.
    const QString fraction = m_fraction.length() == 1 ? m_fraction.text() + u'0' : m_fraction.text();
    return qint64(leadingValue(m_wholePart.text())) * 60 + qint64(leadingValue(fraction));
}

bool Operand::isZero() const
{
    return leadingValue(m_wholePart.text()) + leadingValue(m_fraction.text()) == 0;
}

bool Operand::awaitsFirstDigit() const
{
    // True exactly for the state zero() leaves: "0" in the whole part, selected, in overtype, and
    // outside the fraction.
    return m_freshEntry && !m_inFraction && m_wholePart.text() == u"0" && m_wholePart.selStart() == 0
        && m_wholePart.selLength() == 1;
}

QString Operand::decimalHours() const
{
    double whole = leadingValue(m_wholePart.text());
    // A lone minutes digit means tens of minutes: 7h3 is 7h30.
    const double minutes = leadingValue(m_fraction.length() == 1 ? m_fraction.text() + u'0' : m_fraction.text());
    // 7h20 gives 20 * 100 / 60 = 33.33, which rounds to 33, so the label reads "7.33". The
    // hundredths reach 100 only for minute values of 59.7 and above, which carry into the hours.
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

void Operand::refreshDisplay()
{
    m_display.setText(m_wholePart.text() + m_separator.text() + m_fraction.text());

    // In the minutes the second digit stays selected, so that a further digit replaces it.
    if (m_operandHours && m_inFraction && m_caretDisplay == -1 && m_fraction.length() == 2) {
        selectOne(m_fraction, 1);
        m_caretDisplay = 0;
        m_freshEntry = true;
    }

    // With -1 the caret goes to the end; otherwise the parts' own selection is copied into the
    // display.
    if (m_caretDisplay == -1)
        placeCaretAtEnd();
    else
        mirrorSelection();
    // Storing the position means that m_caretDisplay is no longer -1 until an edit asks for the
    // end again.
    m_caretDisplay = m_display.selStart();

    if (m_hoursMode)
        m_decimalLabel = decimalHours();
    // A dropped selection lasts for one refresh only.
    m_dropSelection = false;
}

void Operand::placeCaretAtEnd()
{
    // In 7h00 typed as hours only, the caret stands after the 7.
    m_display.setSelStart(m_inFraction ? m_display.length() : m_wholePart.length());
    m_wholePart.setSelStart(m_wholePart.length());
    m_fraction.setSelStart(m_fraction.length());
    m_wholePart.setSelLength(0);
    m_fraction.setSelLength(0);
}

// Maps a part's selection onto display offsets. In 12h34 with the second minutes digit selected,
// the display offset is 2 + 1 + 1 = 4. When m_dropSelection is set, only the caret is shown at
// that place.
void Operand::mirrorSelection()
{
    if (m_wholePart.selLength() > 0) {
        m_display.setSelStart(m_wholePart.selStart());
        m_display.setSelLength(m_dropSelection ? 0 : m_wholePart.selLength());
        selectNone(m_fraction);
    } else if (m_fraction.selLength() > 0) {
        m_display.setSelStart(m_wholePart.length() + m_separator.length() + m_fraction.selStart());
        m_display.setSelLength(m_dropSelection ? 0 : m_fraction.selLength());
        selectNone(m_wholePart);
    } else {
        m_display.setSelStart(m_inFraction ? m_display.length() : m_wholePart.length());
        m_wholePart.setSelStart(m_wholePart.length());
        m_fraction.setSelStart(m_fraction.length());
    }
}

// Hours mode gives "0h00" and decimal mode gives "0", each with the leading 0 selected in
// overtype. Durations are accepted only in hours mode.
void Operand::zero()
{
    m_inFraction = false;
    m_separator.setText(QString());
    m_fraction.setText(QString());
    if (m_operandHours) {
        m_separator.setText(QStringLiteral("h"));
        m_fraction.setText(QStringLiteral("00"));
        m_display.setText(QStringLiteral("0h00"));
        m_decimalLabel = QStringLiteral("0.00");
        m_acceptsDuration = true;
    } else {
        m_acceptsDuration = false;
        m_display.setText(QStringLiteral("0"));
    }
    m_wholePart.setText(QStringLiteral("0"));
    selectOne(m_display, 0);
    selectOne(m_wholePart, 0);
    m_positive = true;
    m_caretDisplay = 0;
    m_freshEntry = true;
}

// maxDigits counts the whole and fraction digits, not the separator. A digit that only replaces a
// selected one never grows the count.
bool Operand::enterDigit(int digit)
{
    const QString key = QString::number(digit);
    // A wholly selected display is replaced even when it holds twelve digits, so that a new
    // operand can always follow a long result.
    if (m_display.wholySelected())
        return replaceWholeOperand(key);
    // A digit that takes the place of no selected character adds one, in overtype too (after a
    // click on the whole part and the separator, nothing is selected).
    const bool replaces = m_freshEntry && (m_wholePart.selLength() > 0 || m_fraction.selLength() > 0);
    if (!replaces && m_wholePart.length() + m_fraction.length() >= maxDigits)
        return false;
    return m_freshEntry ? overtypeDigit(key) : insertDigit(key);
}

// Starts a new operand from the digit; in hours mode it gets "h00" as empty minutes.
bool Operand::replaceWholeOperand(const QString &digit)
{
    m_wholePart.setText(digit);
    m_inFraction = false;
    m_separator.setText(m_operandHours ? QStringLiteral("h") : QString());
    m_fraction.setText(m_operandHours ? QStringLiteral("00") : QString());
    m_freshEntry = false;
    return true;
}

// After replacing, nothing stays selected and the caret goes to the end. In hours mode,
// refreshDisplay then selects the second minutes digit again once there are two minutes digits.
bool Operand::overtypeDigit(const QString &digit)
{
    if (m_wholePart.selLength() > 0) {
        m_wholePart.replaceSelection(digit);
        selectNone(m_wholePart);
        m_fraction.setSelLength(0);
    } else {
        // The first minutes digit is 0 to 5.
        if (m_operandHours && aboveFive(digit) && m_fraction.selStart() == 0)
            return false;
        m_fraction.replaceSelection(digit);
        selectNone(m_fraction);
        selectNone(m_wholePart);
    }
    m_freshEntry = false;
    m_caretDisplay = -1;
    return true;
}

bool Operand::insertDigit(const QString &digit)
{
    m_wholePart.setSelLength(0);
    m_fraction.setSelLength(0);
    // There are three cases: digits typed into the hours, a digit inserted into the hours while
    // the caret sits before the separator, and a digit added to the fraction.
    if (!m_inFraction) {
        m_wholePart.replaceSelection(digit);
    } else if (m_wholePart.selStart() < m_wholePart.length()) {
        // The minutes come back as "00" when the separator goes: the hours keep room for them.
        if (m_operandHours && m_wholePart.length() >= maxDigits - 2)
            return false;
        m_wholePart.replaceSelection(digit);
    } else {
        if (m_fraction.length() == 0 && m_operandHours && aboveFive(digit))
            return false;
        m_fraction.replaceSelection(digit);
        // In decimal mode, or with fewer than two minutes digits, the caret simply moves on.
        // Otherwise overtype starts on the second minutes digit.
        if (m_fraction.length() < 2 || !m_operandHours) {
            m_fraction.setSelStart(m_fraction.length());
        } else {
            // Every further minutes digit replaces the second one.
            selectOne(m_fraction, 1);
            m_freshEntry = true;
        }
    }
    m_caretDisplay = -1;
    return true;
}

// A second separator is ignored. The fraction starts empty, so 7h00 typed as hours becomes "7h"
// waiting for its minutes.
bool Operand::startFraction()
{
    if (m_inFraction)
        return false;
    m_inFraction = true;
    m_separator.setText(m_operandHours ? QStringLiteral("h") : QStringLiteral("."));
    m_fraction.setText(QString());
    // An empty whole part becomes "0", so a separator typed first gives "0." or "0h".
    if (m_wholePart.length() == 0)
        m_wholePart.setText(QStringLiteral("0"));
    m_caretDisplay = -1;
    return true;
}

void Operand::eraseDigit()
{
    // Overtype erases the selected digits; otherwise the last digit of the current part goes.
    if (m_freshEntry)
        eraseSelection();
    else if (m_inFraction)
        eraseLastFractionDigit();
    else
        eraseLastWholeDigit();
}

void Operand::eraseSelection()
{
    m_wholePart.replaceSelection(QString());
    m_fraction.replaceSelection(QString());
    selectNone(m_wholePart);
    selectNone(m_fraction);
    // If the whole part keeps any digits, the caret goes to the end. An emptied whole part comes
    // back as a selected 0.
    if (m_wholePart.length() > 0) {
        m_caretDisplay = -1;
        m_freshEntry = false;
    } else {
        selectLeadingZero();
    }
}

void Operand::eraseLastFractionDigit()
{
    if (m_fraction.length() > 0) {
        m_wholePart.setSelLength(0);
        selectOne(m_fraction, m_fraction.length() - 1);
        m_fraction.replaceSelection(QString());
    } else {
        // The separator goes: 7h becomes 7h00 and digits go to the hours again.
        m_separator.setText(QString());
        m_inFraction = false;
        // In decimal mode the fraction is simply left empty with no separator.
        if (m_operandHours) {
            m_separator.setText(QStringLiteral("h"));
            m_fraction.setText(QStringLiteral("00"));
        }
    }
    m_caretDisplay = -1;
}

void Operand::eraseLastWholeDigit()
{
    m_fraction.setSelLength(0);
    selectOne(m_wholePart, m_wholePart.length() - 1);
    m_wholePart.replaceSelection(QString());
    // Erasing the last hours digit leaves a selected "0", as zero() does, while the fraction stays
    // as it is.
    if (m_wholePart.length() > 0)
        m_caretDisplay = -1;
    else
        selectLeadingZero();
}

void Operand::selectLeadingZero()
{
    m_wholePart.setText(QStringLiteral("0"));
    selectOne(m_wholePart, 0);
    m_caretDisplay = 0;
    m_freshEntry = true;
}

void Operand::padLoneMinutesDigit()
{
    if (m_fraction.length() != 1)
        return;
    m_fraction.setText(m_fraction.text() + u'0');
    // The display text is patched as well, so that display().text() matches the padded fraction
    // without a full refresh.
    m_display.setText(m_display.text() + u'0');
}

bool Operand::toggleOvertype()
{
    // Leaving overtype keeps the selection's place but hides its highlight for the next refresh.
    // Entering overtype selects the last fraction digit, or else the last whole digit. The return
    // value is true whenever the mode changed.
    if (m_freshEntry) {
        // overtype cannot be left inside the minutes.
        if (m_operandHours && m_inFraction && m_fraction.selLength() == 1)
            return false;
        m_freshEntry = false;
        m_dropSelection = true;
    } else {
        m_freshEntry = true;
        m_dropSelection = false;
        if (m_inFraction && m_fraction.length() > 0) {
            selectOne(m_fraction, m_fraction.length() - 1);
            selectNone(m_wholePart);
        } else {
            selectNone(m_fraction);
            selectOne(m_wholePart, m_wholePart.length() - 1);
        }
    }
    m_caretDisplay = 0;
    return true;
}

void Operand::selectLeft()
{
    // From a fraction digit, the selection moves one digit left. From the first fraction digit it
    // jumps to the last hours digit: 12h34 with "3" selected moves to "2". It stops at the first
    // hours digit.
    if (m_fraction.selStart() > 0 && m_inFraction && (m_fraction.selLength() > 0 || m_wholePart.selLength() == 0)) {
        selectOne(m_fraction, m_fraction.selStart() - 1);
        selectNone(m_wholePart);
    } else {
        if (m_fraction.selLength() > 0)
            m_wholePart.setSelStart(m_wholePart.length());
        if (m_wholePart.selStart() > 0)
            m_wholePart.setSelStart(m_wholePart.selStart() - 1);
        m_wholePart.setSelLength(1);
        selectNone(m_fraction);
    }
    overtype();
}

void Operand::selectRight()
{
    // From the last hours digit the selection moves to the first fraction digit. From the last
    // digit overall, overtype ends with the caret at the end.
    if (m_wholePart.selLength() > 0) {
        if (m_wholePart.selStart() < m_wholePart.length() - 1) {
            selectOne(m_wholePart, m_wholePart.selStart() + 1);
            selectNone(m_fraction);
            overtype();
        } else if (m_fraction.length() == 0 || !m_inFraction) {
            caretToEnd();
        } else {
            // The selection passes the separator to the first fraction digit.
            selectOne(m_fraction, 0);
            selectNone(m_wholePart);
            overtype();
        }
    } else if (m_fraction.selLength() > 0) {
        if (m_fraction.selStart() < m_fraction.length() - 1) {
            selectOne(m_fraction, m_fraction.selStart() + 1);
            overtype();
        } else {
            caretToEnd();
        }
    } else if (!m_inFraction && m_operandHours && m_fraction.text() == u"00") {
        // The caret enters the minutes of 7h00: the first 0 is selected.
        m_inFraction = true;
        selectOne(m_fraction, 0);
        m_freshEntry = true;
    }
}

void Operand::overtype()
{
    m_caretDisplay = 0;
    m_freshEntry = true;
}

void Operand::caretToEnd()
{
    selectNone(m_wholePart);
    selectNone(m_fraction);
    m_freshEntry = false;
    m_caretDisplay = -1;
}

Operand::ClickEffect Operand::selectAtClick(int selStart, int selLength)
{
    // The display's own selection is copied first, even under the error lock.
    followDisplaySelection(selStart, selLength);
    m_dropSelection = false;
    if (m_inError)
        return ClickEffect::None;
    if (selLength > 1) {
        // A drag over several characters selects the whole operand.
        m_display.setSelStart(0);
        m_display.setSelLength(m_display.length());
        // Only the display is selected in full. With m_freshEntry set, the next digit takes
        // enterDigit's whole-replacement path.
        m_freshEntry = true;
        return ClickEffect::ShowSelection;
    }
    // A click after the end selects the second minutes digit, but only for two minutes digits in
    // hours mode.
    if (selLength == 0 && selStart == m_display.length()) {
        if (!m_operandHours || !m_inFraction || m_fraction.length() < 2)
            return ClickEffect::None;
        selectOne(m_fraction, 1);
        m_wholePart.setSelLength(0);
        m_wholePart.setSelStart(m_wholePart.length());
        overtype();
        return ClickEffect::Refresh;
    }
    const QString selected = m_display.selectedText();
    if (selected == u"h" || selected == u".") {
        m_freshEntry = false;
        m_caretDisplay = -1;
    } else if (m_display.selStart() < m_wholePart.length()) {
        selectInWhole(m_display.selStart());
    } else if (m_inFraction) {
        selectInFraction(m_display.selStart());
    } else {
        m_freshEntry = false;
        m_caretDisplay = -1;
    }
    return ClickEffect::Refresh;
}

void Operand::selectInWhole(int position)
{
    m_fraction.setSelLength(0);
    m_fraction.setSelStart(m_fraction.length());
    selectOne(m_wholePart, position);
    overtype();
}

void Operand::selectInFraction(int position)
{
    // A click on or just before the separator takes the first fraction digit, one past the last
    // digit takes the last.
    int q = position - m_separator.length() - m_wholePart.length();
    // In 12h34, a click at position 3 gives 3 - 1 - 2 = 0, the first minute digit; position 5
    // gives 2, which is clamped to 1.
    if (q < 0)
        q = 0;
    if (q >= m_fraction.length())
        q = m_fraction.length() - 1;
    selectOne(m_fraction, q);
    selectNone(m_wholePart);
    overtype();
}

void Operand::followDisplaySelection(int selStart, int selLength)
{
    m_display.setSelStart(selStart);
    m_display.setSelLength(selLength);
}

void Operand::settleEntry()
{
    // Overtype ends only when no digit is selected, so after a recall or a duration the next digit
    // is appended.
    if (m_wholePart.selLength() == 0 && m_fraction.selLength() == 0)
        m_freshEntry = false;
}

void Operand::selectWholeResult()
{
    m_display.setSelStart(0);
    m_display.setSelLength(m_display.length());
    // The whole part is selected along with the display, so that a digit typed next replaces the
    // entire result.
    m_wholePart.setSelStart(0);
    m_wholePart.setSelLength(m_wholePart.length());
}

void Operand::setValue(const WrittenValue &value)
{
    // The display is not rebuilt here, so the caller refreshes afterwards.
    m_positive = value.positive;
    m_wholePart.setText(value.whole);
    m_separator.setText(value.separator);
    m_fraction.setText(value.fraction);
    m_inFraction = value.hasFraction;
}

void Operand::setDigits(const QString &whole, const QString &fraction)
{
    // Only the digits change; the sign, separator and m_inFraction keep their values.
    m_wholePart.setText(whole);
    m_fraction.setText(fraction);
}
