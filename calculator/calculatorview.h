#pragma once

// What the calculator tells the main window after it changed the operand or the buttons it shows.
// The window answers by reading the calculator's state again; it never decides anything itself.
// The tape's changes go to TapeListener, straight from the tape.
class CalculatorView
{
public:
    virtual ~CalculatorView() = default;

    // The keyboard focus goes to the display. Sent only once the window is shown.
    virtual void focusDisplay() = 0;
    // The display's text, selection or colour changed.
    virtual void displayChanged() = 0;
    // The sign box's text or colour changed.
    virtual void signChanged() = 0;
    // The decimal-hours label's caption, or the visibility of the label and its frame, changed.
    virtual void labelChanged() = 0;
    // The "Durée" button became enabled or disabled.
    virtual void durationButtonChanged() = 0;

};
