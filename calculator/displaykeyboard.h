#pragma once

struct CalculatorContext;
class EntryCommands;
class Evaluation;
class TapeCommands;

// The display's three handlers: characters run the buttons' commands and are always consumed, so
// the display is never typed into; the editing keys (Backspace, Insert, Delete, the arrows) move
// the overtype selection through the operand's parts; a click selects the digit under the mouse,
// so that the next digit replaces it. While the error lock is set only Esc and C get through.
class DisplayKeyboard
{
public:
    DisplayKeyboard(CalculatorContext &context, EntryCommands &entry, Evaluation &evaluation,
                    TapeCommands &tape)
        : m_c(context), m_entry(entry), m_evaluation(evaluation), m_tape(tape)
    {
    }

    // Character code by reference; set to 0 (consumed).
    void KeyPress(int &charCode);
    // Virtual-key code by reference; set to 0 when the key is handled here.
    void KeyDown(int &keyCode);
    // The display's selection as the mouse left it.
    void Click(int selStart, int selLength);

private:
    void RunCharacter(int charCode);
    void InsertToggle();
    void DeletePressed();
    void LeftArrow();
    void RightArrow();
    void SelectInWhole(int position);
    void SelectInFraction(int position);
    void CaretToEnd();
    void Overtype();

    CalculatorContext &m_c;
    EntryCommands &m_entry;
    Evaluation &m_evaluation;
    TapeCommands &m_tape;
};
