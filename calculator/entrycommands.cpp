#include "entrycommands.h"

#include "calculatorcontext.h"

void EntryCommands::EnterDigit(int digit)
{
    m_c.ForgetDuration();
    if (m_c.operand.inError())
        return;
    if (m_c.operand.EnterDigit(digit))
        m_c.RefreshDisplay();
}

void EntryCommands::Separator()
{
    if (m_c.operand.StartFraction())
        m_c.RefreshDisplay();
}

void EntryCommands::EraseDigit()
{
    if (m_c.operand.erasesWholeOperand()) {
        // The second operand goes back to zero; the operation waiting for it stays.
        m_c.RestartSecondOperand();
        m_c.FocusDisplay();
        return;
    }
    m_c.operand.EraseDigit();
    m_c.RefreshDisplay();
}

void EntryCommands::Esc()
{
    if (m_c.op.opPending && m_c.tape.lineCount() > 0)
        m_c.tape.DropLastLine();
    CancelOperation();
}

void EntryCommands::CancelOperation()
{
    // The entry returns to the mode's form, also after "X" or "/".
    if (m_c.op.opPending)
        m_c.operand.ExpectModeForm();
    m_c.operand.ClearError();
    m_c.ResetOperand();
    m_c.FocusDisplay();
}

void EntryCommands::SignToggle()
{
    m_c.operand.ToggleSign();
    m_c.RefreshDisplay();
    m_c.FocusDisplay();
}

void EntryCommands::SignBoxDoubleClick()
{
    m_c.operand.ToggleSign();
    m_c.RefreshDisplay();
}
