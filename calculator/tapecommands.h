#pragma once

struct CalculatorContext;
struct EntryState;
class EntryCommands;

// The commands of the tape and of what the dialogs bring into it: starting the line of an
// operation, recalling a line into the operand, deleting a line, "Clear", the switch between the
// two modes, inserting and editing titles, and "Durée". Completing a line with its result is the
// evaluation's affair; writing a kept value back in digits is the arithmetic's.
class TapeCommands
{
public:
    TapeCommands(CalculatorContext &context, EntryCommands &entry) : m_c(context), m_entry(entry) {}

    void StartTapeLine();
    void Recall(int index);
    void Delete(int index);
    void Clear();
    void ModeSwitch(bool hours);
    void InsertTitle();
    void Duration();

private:
    void EditTitle(int index);
    void ResetEntry();
    // Clear, undoable back to `before`.
    void ClearFrom(const EntryState &before);

    CalculatorContext &m_c;
    EntryCommands &m_entry;
};
