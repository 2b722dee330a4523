#pragma once

// What the calculator tells the main window after it changed something the window shows. The
// window answers by reading the calculator's state again; it never decides anything itself.
// Tape notifications are per line, so a list model over the tape pays the same for a change on a
// tape of 10 lines as on one of 32,000.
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

    // A line was inserted at index (the lines from index on moved down one place).
    virtual void tapeLineInserted(int index) = 0;
    // The line at index was removed (the lines after it moved up one place).
    virtual void tapeLineRemoved(int index) = 0;
    // The text of the line at index changed.
    virtual void tapeLineChanged(int index) = 0;
    // Every line went at once (the tape was cleared).
    virtual void tapeReset() = 0;
    // The selected line is now index (-1: none).
    virtual void tapeSelectionChanged(int index) = 0;
};
