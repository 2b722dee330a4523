#include "calculator.h"

#include "displaykeyboard.h"
#include "entrycommands.h"
#include "evaluation.h"
#include "handover.h"
#include "tapecommands.h"

Calculator::Calculator(HandOver &handOver, MessageBoxes &boxes, JournalSink &journal,
                       CalculatorDialogs &dialogs, CalculatorView &view)
    : m_context(handOver, boxes, journal, dialogs, view),
      m_entry(std::make_unique<EntryCommands>(m_context)),
      m_tapeCommands(std::make_unique<TapeCommands>(m_context, *m_entry)),
      m_evaluation(std::make_unique<Evaluation>(m_context, *m_tapeCommands)),
      m_keyboard(std::make_unique<DisplayKeyboard>(m_context, *m_entry, *m_evaluation, *m_tapeCommands))
{
}

Calculator::~Calculator() = default;

void Calculator::start()
{
    m_context.handOver.titleAtSelection = false;
    m_context.handOver.printedCount = 0;
    m_tapeCommands->ModeSwitch(true);
    m_context.operand.hoursMode = true;
    m_context.operand.operandHours = true;
    m_context.ResetOperand();
}

void Calculator::setShown(bool shown)
{
    m_context.shown = shown;
}

void Calculator::clickDigit(int digit)
{
    if (digit < 0 || digit > 9)
        return;
    m_context.operand.keyDigit = QString::number(digit);
    m_entry->EnterDigit();
}

void Calculator::EnterDigit()
{
    m_entry->EnterDigit();
}

void Calculator::clickSeparator()
{
    m_entry->Separator();
}

void Calculator::EraseDigit()
{
    m_entry->EraseDigit();
}

void Calculator::clickEsc()
{
    m_entry->Esc();
}

void Calculator::clickSignToggle()
{
    m_entry->SignToggle();
}

void Calculator::changeSignBox(const QString &text)
{
    // The box is never an input: what is typed stays until the next refresh and is not read.
    m_context.operand.Text1 = text;
    m_context.FocusDisplay();
}

void Calculator::doubleClickSignBox()
{
    m_entry->SignBoxDoubleClick();
}

void Calculator::clickOperator(Operator op)
{
    static const char *const symbols[] = {"x", "/", "+", "-"};
    m_evaluation->OperatorClick(QString::fromLatin1(symbols[int(op)]));
}

void Calculator::clickEquals()
{
    m_evaluation->EqualsClick();
}

void Calculator::Evaluate()
{
    m_evaluation->Evaluate();
}

void Calculator::clickClear()
{
    m_tapeCommands->Clear();
}

void Calculator::clickMode(bool hours)
{
    m_tapeCommands->ModeSwitch(hours);
}

void Calculator::clickTapeLine(int index)
{
    m_tapeCommands->Recall(index);
}

void Calculator::doubleClickTapeLine(int index)
{
    m_tapeCommands->Delete(index);
}

void Calculator::clickInsertTitle()
{
    m_tapeCommands->InsertTitle();
}

void Calculator::clickDuration()
{
    m_tapeCommands->Duration();
}

void Calculator::displayKeyPress(int &charCode)
{
    m_keyboard->KeyPress(charCode);
}

void Calculator::displayKeyDown(int &keyCode, int)
{
    m_keyboard->KeyDown(keyCode);
}

void Calculator::clickDisplay(int selStart, int selLength)
{
    m_keyboard->Click(selStart, selLength);
}

void Calculator::moveDisplaySelection(int selStart, int selLength)
{
    m_context.operand.Text2.SetSelStart(selStart);
    m_context.operand.Text2.SetSelLength(selLength);
}
