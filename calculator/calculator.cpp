#include "calculator.h"

#include "displaykeyboard.h"
#include "entrycommands.h"
#include "evaluation.h"
#include "beeper.h"
#include "handover.h"
#include "messageboxes.h"
#include "tapecommands.h"

Calculator::Calculator(HandOver &handOver, MessageBoxes &boxes, JournalSink &journal,
                       CalculatorDialogs &dialogs, CalculatorView &view, Beeper &beeper)
    : m_context(handOver, boxes, journal, dialogs, view),
      m_entry(std::make_unique<EntryCommands>(m_context)),
      m_tapeCommands(std::make_unique<TapeCommands>(m_context, *m_entry)),
      m_evaluation(std::make_unique<Evaluation>(m_context, *m_tapeCommands)),
      m_keyboard(std::make_unique<DisplayKeyboard>(m_context, *m_entry)),
      m_beeper(beeper)
{
    m_context.tape.addListener(m_context.history);
}

Calculator::~Calculator() = default;

void Calculator::start()
{
    m_context.handOver.titleAtSelection = false;
    m_context.handOver.printedCount = 0;
    m_tapeCommands->ModeSwitch(true);
    m_context.ResetOperand();
}

void Calculator::restoreTape(const QList<TapeEntry> &lines, bool hoursMode)
{
    if (hoursMode != m_context.operand.hoursMode())
        m_tapeCommands->ModeSwitch(hoursMode);
    m_context.tape.RestoreLines(lines);
    m_context.handOver.printedCount = 0;
    m_context.ResetOperand();
}

void Calculator::setShown(bool shown)
{
    m_context.shown = shown;
}

void Calculator::run(Command command)
{
    if (const int digit = DigitOf(command); digit >= 0) {
        if (inError())
            m_beeper.beep();
        m_entry->EnterDigit(digit);
        return;
    }
    if (const auto op = OperatorOf(command)) {
        m_evaluation->OperatorClick(*op);
        return;
    }
    switch (command) {
    case Command::Separator: m_entry->Separator(); break;
    case Command::EraseDigit: m_entry->EraseDigit(); break;
    case Command::Esc: m_entry->Esc(); break;
    case Command::SignToggle: m_entry->SignToggle(); break;
    case Command::SignBoxDoubleClick: m_entry->SignBoxDoubleClick(); break;
    case Command::Equals: m_evaluation->EqualsClick(); break;
    case Command::Clear: m_tapeCommands->Clear(); break;
    case Command::HoursMode: m_tapeCommands->ModeSwitch(true); break;
    case Command::DecimalMode: m_tapeCommands->ModeSwitch(false); break;
    case Command::InsertTitle: m_tapeCommands->InsertTitle(); break;
    case Command::Duration: m_tapeCommands->Duration(); break;
    case Command::Undo: m_context.history.Undo(m_context); break;
    case Command::Redo: m_context.history.Redo(m_context); break;
    default: break;   // digits and operators, run above
    }
}

void Calculator::changeSignBox(const QString &text)
{
    m_context.operand.ShowTypedSign(text);
    m_context.FocusDisplay();
}

void Calculator::clickTapeLine(int index)
{
    m_tapeCommands->Recall(index);
}

void Calculator::doubleClickTapeLine(int index)
{
    m_tapeCommands->Delete(index);
}

void Calculator::displayKeyPress(int &charCode)
{
    const std::optional<Command> command = CommandOfCharacter(charCode);
    charCode = 0;
    if (!command)
        return;
    if (inError() && !UnlocksError(*command)) {
        if (DigitOf(*command) >= 0)
            m_beeper.beep();
        return;
    }
    run(*command);
}

QString Calculator::displayHint() const
{
    return inError() ? QStringLiteral("Résultat trop long : Échap pour reprendre") : QString();
}

void Calculator::displayKeyDown(int &keyCode)
{
    m_keyboard->KeyDown(keyCode);
}

void Calculator::clickDisplay(int selStart, int selLength)
{
    m_keyboard->Click(selStart, selLength);
}

void Calculator::moveDisplaySelection(int selStart, int selLength)
{
    m_context.operand.FollowDisplaySelection(selStart, selLength);
}

bool Calculator::paste(const QString &text)
{
    if (inError())
        return false;
    const Operand &o = m_context.operand;
    const PasteParse parse = ParsePaste(text, o.operandHours() ? ValueForm::Hours : ValueForm::Decimal,
                                        o.hoursMode() ? ValueForm::Hours : ValueForm::Decimal);
    if (!parse.ok()) {
        m_context.boxes.inform(applicationTitle, PasteRefusal(parse));
        return false;
    }
    if (parse.values.size() == 1) {
        m_context.RestartSecondOperand();
        typeValue(parse.values.first());
    } else {
        pasteColumn(parse.values);
    }
    return true;
}

void Calculator::typeValue(const PastedValue &value)
{
    for (QChar digit : value.whole)
        run(DigitCommand(digit.unicode() - u'0'));
    if (value.separator)
        run(Command::Separator);
    for (QChar digit : value.fraction)
        run(DigitCommand(digit.unicode() - u'0'));
    if (value.negative)
        run(Command::SignToggle);
}

void Calculator::pasteColumn(const QList<PastedValue> &values)
{
    Tape &tape = m_context.tape;
    const EntryState before = CaptureEntry(m_context);
    const int firstAdded = tape.lineCount();
    const std::optional<TapeEntry> lineAbove =
        firstAdded > 0 ? std::optional(tape.entry(firstAdded - 1)) : std::nullopt;
    const UndoHistory::Recording recording(m_context.history);
    m_context.RestartSecondOperand();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            run(Command::Plus);
        typeValue(values[i]);
    }
    run(Command::Equals);
    const std::optional<TapeEntry> lineAboveAfter =
        firstAdded > 0 ? std::optional(tape.entry(firstAdded - 1)) : std::nullopt;
    m_context.history.RecordPaste(before, CaptureEntry(m_context), firstAdded, lineAbove, lineAboveAfter,
                                  tape.lineCount() - firstAdded);
}

QString Calculator::displayValueText() const
{
    return (operand().positive() ? QString() : QStringLiteral("-")) + displayText();
}

QString Calculator::decimalHoursText() const
{
    return (operand().positive() ? QString() : QStringLiteral("-")) + operand().DecimalHours();
}

QString Calculator::selectedTapeLineText() const
{
    const int selected = tape().selected();
    return selected >= 0 && selected < tapeLineCount() ? tapeLine(selected) : QString();
}

QString Calculator::wholeTapeText() const
{
    QString text;
    for (const QString &line : tape().lines())
        text += line + u'\n';
    return text;
}
