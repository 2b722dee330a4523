/*
 * Turns the display's raw key-downs and mouse clicks into edits of the operand's selection and
 * digits, followed by a refresh of the display. While the operand is locked on an error, keys are
 * ignored and keyCode is left unchanged.
 */
#include "displaykeyboard.h"

#include "calculatorcontext.h"
#include "calculatorview.h"
#include "entrycommands.h"
#include "virtualkey.h"

void DisplayKeyboard::KeyDown(int &keyCode)
{
    if (m_c.operand.inError())
        return;
    switch (keyCode) {
    case VirtualKey::Backspace:
        m_entry.EraseDigit();
        break;
    case VirtualKey::Insert:
        InsertToggle();
        break;
    case VirtualKey::Delete:
        DeletePressed();
        break;
    case VirtualKey::Left:
        m_c.operand.SelectLeft();
        m_c.RefreshDisplay();
        break;
    case VirtualKey::Right:
        m_c.operand.SelectRight();
        m_c.RefreshDisplay();
        break;
    case VirtualKey::Up:
    // Up and Down do nothing, but they still count as handled, so their code is cleared below.
    case VirtualKey::Down:
        break;
    default:
        return;
    }
    // Clearing the code tells the caller that the key was consumed; unhandled keys return early
    // with their code intact.
    keyCode = VirtualKey::None;
}

void DisplayKeyboard::InsertToggle()
{
    if (m_c.operand.ToggleOvertype())
        m_c.RefreshDisplay();
}

void DisplayKeyboard::DeletePressed()
{
    // In overtype, Delete removes the selected digit like Backspace. Otherwise it only refreshes,
    // which places the caret again from the operand's parts.
    if (m_c.operand.freshEntry())
        m_entry.EraseDigit();
    else
        m_c.RefreshDisplay();
}

void DisplayKeyboard::Click(int selStart, int selLength)
{
    // The operand decides the effect. ShowSelection only repaints the view, while Refresh rebuilds
    // the display text and selection from the parts.
    switch (m_c.operand.SelectAtClick(selStart, selLength)) {
    case Operand::ClickEffect::None:
        break;
    case Operand::ClickEffect::ShowSelection:
        m_c.view.displayChanged();
        break;
    case Operand::ClickEffect::Refresh:
        m_c.RefreshDisplay();
        break;
    }
}
