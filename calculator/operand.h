#pragma once

#include "editbuffer.h"

#include <QString>

// The operand being typed or just obtained, and what the window shows of it: the three editable
// parts (whole part, separator, fraction or minutes), the display built from them, the sign box,
// the decimal-hours label and the entry flags. It rebuilds the display (RefreshDisplay) and brings
// the operand back to zero (ResetOperand); it does not run commands, read keys or touch the tape.
//
// Example: 7h35 in hours mode is Texte "7", Textv "h", Textd "35"; the display reads "7h35" and the
// label "7.58". In decimal mode 12.5 is Texte "12", Textv ".", Textd "5".

// The two colours of the display and sign box texts; the window maps them to real colours
// (positive: the system's window-text colour, negative: RGB 128, 0, 0).
enum class TextColour { Positive, Negative };

class Operand
{
public:
    EditBuffer Texte;   // whole part: hours, or integer part; digits only
    EditBuffer Textv;   // separator: "h", "." or empty
    EditBuffer Textd;   // minutes or decimals; digits only
    EditBuffer Text2;   // the display: Texte, Textv and Textd joined after every refresh

    QString Text1 = QStringLiteral(" +");   // sign box text
    TextColour colour = TextColour::Positive; // of the display and the sign box alike
    QString Label1 = QStringLiteral("0.00"); // decimal-hours caption
    bool Frame4Visible = true;              // the label and its frame (hours mode only)
    bool Command5Enabled = true;            // the "Durée" button

    bool positive = true;
    bool hoursMode = true;      // "Heures, Minutes" (true) or "Décimal"
    bool operandHours = true;   // the operand is typed in hours and minutes
    bool inFraction = false;    // digits go to Textd
    bool freshEntry = true;     // the next digit replaces the selected character
    bool dropSelection = false; // one-shot: the next refresh shows a plain caret
    int caretDisplay = 0;       // -1: the next refresh puts the caret at the end of the entry
    bool inError = false;       // a result or recalled value did not fit: entry is locked
    QString keyDigit;           // the digit being entered, "0" to "9"

    // Rebuilds the display, sign and label from the parts and places the caret.
    void RefreshDisplay();
    // Back to 0h00 (or 0) with the leading 0 selected, positive. Leaves inError alone.
    void ResetOperand();

    // The decimal-hours caption of the parts: 7 h 3 gives "7.50", 1 . 99 gives "2.65".
    QString DecimalHours() const;
    // The display's selection covers its whole text.
    bool wholySelected() const { return Text2.wholySelected(); }

private:
    void PaintSign();
    void PlaceCaretAtEnd();
    void MirrorSelection();
};
