#pragma once

struct CalculatorContext;
class EntryCommands;

// The display's editing keys and its mouse: Backspace, Insert, Delete and the arrows move the
// overtype selection through the operand's parts; a click selects the digit under the mouse, so
// that the next digit replaces it. While the error lock is set no key is handled here. The
// characters typed into the display run commands (CommandOfCharacter) and are not handled here.
class DisplayKeyboard
{
public:
    DisplayKeyboard(CalculatorContext &context, EntryCommands &entry) : m_c(context), m_entry(entry) {}

    // Virtual-key code by reference; set to 0 when the key is handled here.
    void KeyDown(int &keyCode);
    // The display's selection as the mouse left it.
    void Click(int selStart, int selLength);

private:
    void InsertToggle();
    void DeletePressed();

    CalculatorContext &m_c;
    EntryCommands &m_entry;
};
