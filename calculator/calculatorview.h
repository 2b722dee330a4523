#pragma once

#include <QString>

// The two colours of the display and sign box texts; the window maps them to real colours
// (positive: the system's window-text colour, negative: RGB 128, 0, 0).
enum class TextColour { Positive, Negative };

// Everything the main window shows of the calculator besides the tape, as one plain value.
struct ViewState
{
    QString displayText = QStringLiteral("0h00");
    int displaySelStart = 0;
    int displaySelLength = 1;
    QString signText = QStringLiteral(" +");   // the sign box: " +" or " -"
    TextColour colour = TextColour::Positive;  // of the display and the sign box alike
    QString decimalLabel = QStringLiteral("0.00");
    bool decimalLabelVisible = true;           // the label and its frame: hours mode only
    bool durationEnabled = true;               // the "Durée" button
    bool hoursMode = true;                     // "Heures, Minutes" (true) or "Décimal"
    bool roundable = true;                     // "Arrondir": the operand is hours and minutes
    QString displayHint;                       // why the display refuses digits; empty: nothing to say
    bool canUndo = false;
    bool canRedo = false;
    // The command leaves the keyboard focus on the display (never before the window is shown).
    bool focusDisplay = false;

    friend bool operator==(const ViewState &, const ViewState &) = default;
};

// What the calculator tells the main window: once at the end of every command (a key, a click, a
// paste, an undo, a restore), and before any question a command asks, the state to show. The
// window never reads the calculator back for it. The tape's changes go to TapeListener.
class CalculatorView
{
public:
    virtual ~CalculatorView() = default;
    virtual void showState(const ViewState &state) = 0;
};
