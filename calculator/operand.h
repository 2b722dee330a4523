#pragma once

#include "arithmetic.h"
#include "editbuffer.h"

#include <QString>

// The operand being typed or just obtained: the three editable parts (whole part, separator,
// fraction or minutes), the display built from them, the decimal-hours label and the entry flags.
// It owns the editing of the operand: typing and erasing digits, the separator, the overtype
// selection moved by the arrow keys and by clicks, and values written into it whole. It rebuilds
// the display (refreshDisplay) and brings the operand back to zero (zero). It does not decide when
// a command runs, compute results, touch the tape or know of any window: the sign box's text and
// the colours are drawn from `positive` by whoever shows the operand.
//
// Example: 7h35 in hours mode is the whole part "7", the separator "h" and the fraction "35"; the
// display reads "7h35" and the label "7.58". In decimal mode 12.5 is "12", "." and "5".
//
// Editing operations change the parts and flags only: the display shows them after the next
// refreshDisplay, which the caller runs (some operations tell by their result whether one is due).

class Operand
{
public:
    // What a click on the display asks of the window.
    enum class ClickEffect {
        None,           // the parts are unchanged
        ShowSelection,  // the whole display is selected: it is to be shown, not rebuilt
        Refresh,        // a digit was selected or the caret moved: refreshDisplay
    };

    const EditBuffer &wholePart() const { return m_wholePart; }   // hours, or the integer part
    const EditBuffer &separatorPart() const { return m_separator; } // "h", "." or empty
    const EditBuffer &fractionPart() const { return m_fraction; }  // minutes or decimals
    const EditBuffer &display() const { return m_display; }        // the three parts joined

    const QString &decimalLabel() const { return m_decimalLabel; } // the decimal-hours caption
    // A duration may be entered as this operand ("Durée"): an hours operand that no "x" or "/"
    // made a factor since it was last zeroed or showed a result.
    bool acceptsDuration() const { return m_acceptsDuration; }

    bool positive() const { return m_positive; }
    bool hoursMode() const { return m_hoursMode; }       // "Heures, Minutes" (true) or "Décimal"
    bool operandHours() const { return m_operandHours; } // typed in hours and minutes
    bool inFraction() const { return m_inFraction; }     // digits go to fractionPart
    bool freshEntry() const { return m_freshEntry; }     // the next digit replaces the selection
    bool dropSelection() const { return m_dropSelection; } // the next refresh shows a plain caret
    int caretDisplay() const { return m_caretDisplay; }  // -1: the next refresh puts the caret at the end
    bool inError() const { return m_inError; }           // a value did not fit: entry is locked

    // The value of the parts: 7h35 is 7 and 35 minutes, 12.5 is 12 and 0.5.
    Quantity value() const;
    // An operand in hours form as whole minutes, a lone minutes digit counting tens: 7h3 is 450.
    qint64 minutes() const;
    // Both parts read zero: nothing to divide by.
    bool isZero() const;
    // The zero of a reset, nothing typed into it yet: its whole part's 0 is selected for the first
    // digit to replace.
    bool awaitsFirstDigit() const;
    // The decimal-hours caption of the parts: 7 h 3 gives "7.50", 1 . 99 gives "2.65".
    QString decimalHours() const;

    // Rebuilds the display and the label from the parts and places the caret.
    void refreshDisplay();
    // Back to 0h00 (or 0) with the leading 0 selected, positive. Leaves inError alone.
    void zero();

    // Typing. Each returns false when it refuses the key and nothing changed.
    bool enterDigit(int digit);
    bool startFraction();
    // Backspace on a wholly selected operand in overtype brings it back to zero instead.
    bool erasesWholeOperand() const { return m_freshEntry && m_display.wholySelected(); }
    void eraseDigit();
    // A lone minutes digit means tens of minutes: 2h3 is 2h30. The display follows at once.
    void padLoneMinutesDigit();

    // The overtype selection: the Insert key, the arrows and the display's mouse.
    bool toggleOvertype();
    void selectLeft();
    void selectRight();
    ClickEffect selectAtClick(int selStart, int selLength);
    // The display moved its own caret; the parts do not follow.
    void followDisplaySelection(int selStart, int selLength);
    // The next refresh puts the caret at the end of what was typed.
    void caretToEndOnRefresh() { m_caretDisplay = -1; }
    // With nothing selected, the next digit is appended instead of replacing one.
    void settleEntry();
    // A result is selected whole: a digit starts a new operand, an operator goes on from it.
    void selectWholeResult();

    // Values written whole: a result or a recalled line, and a duration's hours and minutes.
    void setValue(const WrittenValue &value);
    void setDigits(const QString &whole, const QString &fraction);
    void setSign(bool positive) { m_positive = positive; }
    void toggleSign() { m_positive = !m_positive; }

    // The form in which the operand is typed: a factor after "x" or "/", else the mode's form.
    void expectFactor() { m_operandHours = false; }
    void expectModeForm() { m_operandHours = m_hoursMode; }
    void setMode(bool hours) { m_hoursMode = hours; }
    void setAcceptsDuration(bool enabled) { m_acceptsDuration = enabled; }

    // The value did not fit: entry is locked until clearError.
    void lockOnError() { m_inError = true; }
    void clearError() { m_inError = false; }

private:
    bool replaceWholeOperand(const QString &digit);
    bool overtypeDigit(const QString &digit);
    bool insertDigit(const QString &digit);
    void eraseSelection();
    void eraseLastFractionDigit();
    void eraseLastWholeDigit();
    void selectLeadingZero();
    void selectInWhole(int position);
    void selectInFraction(int position);
    void overtype();
    void caretToEnd();
    void placeCaretAtEnd();
    void mirrorSelection();

    EditBuffer m_wholePart;
    EditBuffer m_separator;
    EditBuffer m_fraction;
    EditBuffer m_display;

    QString m_decimalLabel = QStringLiteral("0.00");
    bool m_acceptsDuration = true;

    bool m_positive = true;
    bool m_hoursMode = true;
    bool m_operandHours = true;
    bool m_inFraction = false;
    bool m_freshEntry = true;
    bool m_dropSelection = false; // one-shot
    int m_caretDisplay = 0;
    bool m_inError = false;
};
