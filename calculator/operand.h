#pragma once

#include "arithmetic.h"
#include "editbuffer.h"

#include <QString>

// The operand being typed or just obtained, and what the window shows of it: the three editable
// parts (whole part, separator, fraction or minutes), the display built from them, the sign box,
// the decimal-hours label and the entry flags. It owns the editing of the operand: typing and
// erasing digits, the separator, the overtype selection moved by the arrow keys and by clicks,
// and values written into it whole. It rebuilds the display (RefreshDisplay) and brings the
// operand back to zero (ResetOperand). It does not decide when a command runs, tell the window,
// compute results or touch the tape.
//
// Example: 7h35 in hours mode is Texte "7", Textv "h", Textd "35"; the display reads "7h35" and the
// label "7.58". In decimal mode 12.5 is Texte "12", Textv ".", Textd "5".
//
// Editing operations change the parts and flags only: the display shows them after the next
// RefreshDisplay, which the caller runs (some operations tell by their result whether one is due).

// The two colours of the display and sign box texts; the window maps them to real colours
// (positive: the system's window-text colour, negative: RGB 128, 0, 0).
enum class TextColour { Positive, Negative };

class Operand
{
public:
    // What a click on the display asks of the window.
    enum class ClickEffect {
        None,           // the parts are unchanged
        ShowSelection,  // the whole display is selected: it is to be shown, not rebuilt
        Refresh,        // a digit was selected or the caret moved: RefreshDisplay
    };

    const EditBuffer &Texte() const { return m_texte; }   // whole part: hours, or integer part
    const EditBuffer &Textv() const { return m_textv; }   // separator: "h", "." or empty
    const EditBuffer &Textd() const { return m_textd; }   // minutes or decimals
    const EditBuffer &Text2() const { return m_text2; }   // the display: the three parts joined

    const QString &Text1() const { return m_text1; }      // sign box text
    TextColour colour() const { return m_colour; }        // of the display and the sign box alike
    const QString &Label1() const { return m_label1; }    // decimal-hours caption
    bool Frame4Visible() const { return m_hoursMode; }    // the label and its frame
    bool Command5Enabled() const { return m_command5Enabled; } // the "Durée" button

    bool positive() const { return m_positive; }
    bool hoursMode() const { return m_hoursMode; }       // "Heures, Minutes" (true) or "Décimal"
    bool operandHours() const { return m_operandHours; } // typed in hours and minutes
    bool inFraction() const { return m_inFraction; }     // digits go to Textd
    bool freshEntry() const { return m_freshEntry; }     // the next digit replaces the selection
    bool dropSelection() const { return m_dropSelection; } // the next refresh shows a plain caret
    int caretDisplay() const { return m_caretDisplay; }  // -1: the next refresh puts the caret at the end
    bool inError() const { return m_inError; }           // a value did not fit: entry is locked

    // The value of the parts: 7h35 is 7 and 35 minutes, 12.5 is 12 and 0.5.
    Quantity value() const;
    // Both parts read zero: nothing to divide by.
    bool isZero() const;
    // The decimal-hours caption of the parts: 7 h 3 gives "7.50", 1 . 99 gives "2.65".
    QString DecimalHours() const;

    // Rebuilds the display, sign and label from the parts and places the caret.
    void RefreshDisplay();
    // Back to 0h00 (or 0) with the leading 0 selected, positive. Leaves inError alone.
    void ResetOperand();

    // Typing. Each returns false when it refuses the key and nothing changed.
    bool EnterDigit(int digit);
    bool StartFraction();
    // Backspace on a wholly selected operand in overtype brings it back to zero instead.
    bool erasesWholeOperand() const { return m_freshEntry && m_text2.wholySelected(); }
    void EraseDigit();
    // A lone minutes digit means tens of minutes: 2h3 is 2h30. The display follows at once.
    void PadLoneMinutesDigit();

    // The overtype selection: the Insert key, the arrows and the display's mouse.
    bool ToggleOvertype();
    void SelectLeft();
    void SelectRight();
    ClickEffect SelectAtClick(int selStart, int selLength);
    // The display moved its own caret; the parts do not follow.
    void FollowDisplaySelection(int selStart, int selLength);
    // The next refresh puts the caret at the end of what was typed.
    void CaretToEndOnRefresh() { m_caretDisplay = -1; }
    // With nothing selected, the next digit is appended instead of replacing one.
    void SettleEntry();
    // A result is selected whole: a digit starts a new operand, an operator goes on from it.
    void SelectWholeResult();

    // Values written whole: a result or a recalled line, and a duration's hours and minutes.
    void SetValue(const WrittenValue &value);
    void SetDigits(const QString &whole, const QString &fraction);
    void SetSign(bool positive) { m_positive = positive; }
    void ToggleSign() { m_positive = !m_positive; }
    // What the user typed into the sign box stays until the next refresh paints the sign again.
    void ShowTypedSign(const QString &text) { m_text1 = text; }

    // The form in which the operand is typed: a factor after "x" or "/", else the mode's form.
    void ExpectFactor() { m_operandHours = false; }
    void ExpectModeForm() { m_operandHours = m_hoursMode; }
    void SetMode(bool hours) { m_hoursMode = hours; }
    void EnableDuration(bool enabled) { m_command5Enabled = enabled; }

    // The value did not fit: entry is locked until ClearError.
    void LockOnError() { m_inError = true; }
    void ClearError() { m_inError = false; }

private:
    bool ReplaceWholeOperand(const QString &digit);
    bool OvertypeDigit(const QString &digit);
    bool InsertDigit(const QString &digit);
    void EraseSelection();
    void EraseLastFractionDigit();
    void EraseLastWholeDigit();
    void SelectLeadingZero();
    void SelectInWhole(int position);
    void SelectInFraction(int position);
    void Overtype();
    void CaretToEnd();
    void PaintSign();
    void PlaceCaretAtEnd();
    void MirrorSelection();

    EditBuffer m_texte;
    EditBuffer m_textv;
    EditBuffer m_textd;
    EditBuffer m_text2;

    QString m_text1 = QStringLiteral(" +");
    TextColour m_colour = TextColour::Positive;
    QString m_label1 = QStringLiteral("0.00");
    bool m_command5Enabled = true;

    bool m_positive = true;
    bool m_hoursMode = true;
    bool m_operandHours = true;
    bool m_inFraction = false;
    bool m_freshEntry = true;
    bool m_dropSelection = false; // one-shot
    int m_caretDisplay = 0;
    bool m_inError = false;
};
