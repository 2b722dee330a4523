#include "calculator.h"

#include "beeper.h"
#include "calculatordialogs.h"
#include "journalsink.h"
#include "messageboxes.h"
#include "tapelistener.h"

Calculator::Calculator(MessageBoxes &boxes, JournalSink &journal, CalculatorDialogs &dialogs, Beeper &beeper)
    : m_boxes(boxes), m_journal(journal), m_dialogs(dialogs), m_beeper(beeper)
{
}

void Calculator::setView(CalculatorView &view)
{
    m_view = &view;
    m_view->showState(viewState());
}

void Calculator::start()
{
    const CommandScope command(*this);
    m_titleAtSelection = false;
    m_printedCount = 0;
    switchMode(true);
    resetOperand();
}

void Calculator::run(Command command)
{
    const CommandScope scope(*this);
    if (const int digit = digitOf(command); digit >= 0) {
        if (inError())
            m_beeper.beep();
        enterDigit(digit);
        return;
    }
    if (const auto op = operatorOf(command)) {
        pressOperator(*op);
        return;
    }
    switch (command) {
    case Command::Separator: separator(); break;
    case Command::EraseDigit: eraseDigit(); break;
    case Command::Esc: esc(); break;
    case Command::SignToggle:
    case Command::SignBoxDoubleClick: signToggle(); break;
    case Command::Equals: pressEquals(); break;
    case Command::Clear: clear(); break;
    case Command::HoursMode: switchMode(true); break;
    case Command::DecimalMode: switchMode(false); break;
    case Command::InsertTitle: insertTitle(); break;
    case Command::Duration: duration(); break;
    case Command::Undo: undo(); break;
    case Command::Redo: redo(); break;
    default: break;   // digits and operators, run above
    }
}

void Calculator::changeSignBox()
{
    const CommandScope command(*this);
    requestFocus();
}

void Calculator::clickTapeLine(int index)
{
    const CommandScope command(*this);
    recall(index);
}

void Calculator::doubleClickTapeLine(int index)
{
    const CommandScope command(*this);
    deleteLine(index);
}

void Calculator::deleteTapeLine(int index)
{
    const CommandScope command(*this);
    deleteLine(index, true);
}

void Calculator::displayKeyPress(int &charCode)
{
    const std::optional<Command> command = commandOfCharacter(charCode);
    charCode = 0;
    if (!command)
        return;
    if (inError() && !unlocksError(*command)) {
        if (digitOf(*command) >= 0)
            m_beeper.beep();
        return;
    }
    run(*command);
}

namespace {

// The line of an operation still waiting for its second operand: "7h30 + ".
bool waitsForSecondOperand(const TapeLine &line, Operator op)
{
    return line.isOpen() && line.text.endsWith(u' ' + operatorSymbol(op) + u' ');
}

} // namespace

void Calculator::restoreTape(QList<TapeLine> lines, bool hoursMode, const PendingOperation &pending)
{
    const CommandScope command(*this);
    if (hoursMode != m_operand.hoursMode())
        switchMode(hoursMode);
    const bool resumes = pending.opPending && !lines.isEmpty() && waitsForSecondOperand(lines.last(), pending.op);
    // An operation line that nothing would complete (its operation lost, or locked on a result
    // too long) does not come back.
    if (!resumes && !lines.isEmpty() && lines.last().isOpen())
        lines.removeLast();
    m_tape.restoreLines(lines);
    // Whatever the mode switch recorded, the restored lines are newer than every step.
    m_history.tapeChangedOutside();
    m_printedCount = 0;
    resetOperand();
    if (resumes)
        resumeOperation(pending);
}

void Calculator::resumeOperation(const PendingOperation &pending)
{
    m_evaluation.restore(pending);
    if (takesFactor(pending.op))
        m_operand.expectFactor();
    else
        m_operand.expectModeForm();
    m_titleAtSelection = true;
    m_tape.select(m_tape.tapeLast());
    restartSecondOperand();
}

bool Calculator::journalTape()
{
    const CommandScope command(*this);
    if (!journalLines(m_tape.lines()))
        return false;
    if (m_journal.journalOn())
        m_tape.markJournaled();
    return true;
}

bool Calculator::journalLines(const QList<TapeLine> &lines)
{
    if (!m_journal.journalOn())
        return true;
    QStringList texts;
    for (const TapeLine &line : lines) {
        if (!line.journaled)
            texts.append(line.text);
    }
    return texts.isEmpty() || m_journal.appendLines(texts);
}

void Calculator::tapePrinted()
{
    const CommandScope command(*this);
    m_printedCount = m_tape.lineCount();
}

bool Calculator::paste(const QString &text)
{
    const CommandScope command(*this);
    if (inError())
        return false;
    const PasteParse parse = parsePaste(text, m_operand.operandHours() ? ValueForm::Hours : ValueForm::Decimal,
                                        m_operand.hoursMode() ? ValueForm::Hours : ValueForm::Decimal);
    if (!parse.ok()) {
        showBeforeAsking();
        m_boxes.inform(applicationTitle, pasteRefusal(parse));
        return false;
    }
    if (parse.values.size() == 1) {
        restartSecondOperand();
        typeValue(parse.values.first());
        return true;
    }
    const AddUpOutcome added = addUpOnTape(parse.values);
    if (added.tooLongAt) {
        showBeforeAsking();
        m_boxes.inform(applicationTitle, pasteRefusal(totalTooLong(text, parse.lines[*added.tooLongAt])));
    }
    return added.done;
}

bool Calculator::roundOperand(int step, RoundTowards towards)
{
    const CommandScope command(*this);
    if (!isRoundingStep(step) || inError() || !m_operand.operandHours())
        return false;
    const qint64 minutes = m_operand.minutes();
    const qint64 rounded = roundToStep(m_operand.positive() ? minutes : -minutes, step, towards);
    const qint64 magnitude = rounded < 0 ? -rounded : rounded;
    const QString hours = QString::number(magnitude / 60);
    // The two minutes digits count among the display's digits.
    if (hours.size() > maxDigits - 2) {
        m_beeper.beep();
        return false;
    }
    restartSecondOperand();
    typeValue(PastedValue{.whole = hours,
                          .separator = true,
                          .fraction = QStringLiteral("%1").arg(magnitude % 60, 2, 10, QLatin1Char('0')),
                          .negative = rounded < 0});
    return true;
}

void Calculator::typeValue(const PastedValue &value)
{
    for (QChar digit : value.whole)
        run(digitCommand(digit.unicode() - u'0'));
    if (value.separator)
        run(Command::Separator);
    for (QChar digit : value.fraction)
        run(digitCommand(digit.unicode() - u'0'));
    if (value.negative)
        run(Command::SignToggle);
}

namespace {

// The keys of a value typed into an operand, as the commands type them.
void typeInto(Operand &operand, const PastedValue &value)
{
    const auto refreshIf = [&operand](bool changed) {
        if (changed)
            operand.refreshDisplay();
    };
    for (QChar digit : value.whole)
        refreshIf(operand.enterDigit(digit.unicode() - u'0'));
    if (value.separator)
        refreshIf(operand.startFraction());
    for (QChar digit : value.fraction)
        refreshIf(operand.enterDigit(digit.unicode() - u'0'));
    if (value.negative) {
        operand.toggleSign();
        operand.refreshDisplay();
    }
}

} // namespace

// The column rehearsed on copies of the operand and the operation, "+" as pressOperator runs it:
// the results on the way are the ones the tape would get.
std::optional<qsizetype> Calculator::totalStopsFitting(const QList<PastedValue> &values, bool completesFirst) const
{
    Operand operand = m_operand;
    Evaluation evaluation = m_evaluation;
    const auto fails = [&] {
        return evaluation.evaluate(operand, std::nullopt).end == Evaluated::End::Failed;
    };
    if (completesFirst && evaluation.opPending() && fails())
        return -1;
    operand.zero();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) {
            if (!evaluation.opPending())
                evaluation.takeFirstOperand(operand);
            else if (fails())
                return i - 1;
            // A division by zero still waiting starts no new operation.
            if (!evaluation.opPending()) {
                evaluation.begin(Operator::Plus, operand);
                operand.expectModeForm();
                operand.zero();
            }
        }
        typeInto(operand, values[i]);
    }
    if (evaluation.opPending() && fails())
        return values.size() - 1;
    return std::nullopt;
}

AddUpOutcome Calculator::addUpOnTape(const QList<PastedValue> &values, const QString &title)
{
    return addUp(values, title, AddUpEnd::Total);
}

AddUpOutcome Calculator::averageOnTape(const QList<PastedValue> &values)
{
    return addUp(values, {}, AddUpEnd::Average);
}

AddUpOutcome Calculator::addUp(const QList<PastedValue> &values, const QString &title, AddUpEnd end)
{
    const CommandScope command(*this);
    if (values.isEmpty() || inError())
        return {};
    if (const std::optional<qsizetype> stop = totalStopsFitting(values, !title.isEmpty()))
        return {.tooLongAt = stop};
    const EntryState before = captureEntry();
    const int firstAdded = m_tape.lineCount();
    const auto lineAbove = [this, firstAdded]() -> std::optional<TapeLine> {
        return firstAdded > 0 ? std::optional(m_tape.at(firstAdded - 1)) : std::nullopt;
    };
    const std::optional<TapeLine> lineAboveBefore = lineAbove();
    if (!title.isEmpty()) {
        // The pending line is the last one: "=" completes it (a calculation, no step of its own)
        // and the title follows it.
        if (opPending())
            pressEquals();
        if (opPending() || inError())
            return {};
        m_tape.appendLine(TapeLine{.text = title, .kind = -1});
    }
    m_stepRecorded = true;
    restartSecondOperand();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0)
            run(Command::Plus);
        typeValue(values[i]);
    }
    run(Command::Equals);
    if (end == AddUpEnd::Average) {
        run(Command::Divide);
        typeValue(PastedValue{.whole = QString::number(values.size()), .separator = false, .fraction = {}, .negative = false});
        run(Command::Equals);
    }
    m_history.recordPaste(before, captureEntry(), firstAdded, lineAboveBefore, lineAbove(),
                          m_tape.lineCount() - firstAdded);
    return {.done = true, .tooLongAt = std::nullopt};
}

void Calculator::undo()
{
    m_stepRecorded = true;
    const UndoHistory::Outcome outcome = m_history.undo(m_tape, opPending());
    if (outcome.restore)
        restoreEntry(*outcome.restore);
    if (outcome.done)
        requestFocus();
}

void Calculator::redo()
{
    m_stepRecorded = true;
    // Lines brought back by the undo are in the journal already; only the others go there now.
    if (m_history.redoClears() && !journalTape())
        return;
    const UndoHistory::Outcome outcome = m_history.redo(m_tape);
    if (outcome.restore)
        restoreEntry(*outcome.restore);
    if (outcome.done)
        requestFocus();
}

EntryState Calculator::captureEntry() const
{
    return EntryState{m_operand, m_evaluation.operation(), m_titleAtSelection, m_printedCount,
                      m_duration, m_tape.selected()};
}

void Calculator::restoreEntry(const EntryState &state)
{
    m_operand = state.operand;
    m_evaluation.restore(state.op);
    m_titleAtSelection = state.titleAtSelection;
    m_printedCount = state.printedCount;
    m_duration = state.duration;
    m_tape.select(state.selected);
}

void Calculator::finishCommand()
{
    tellTapeListeners();
    if (m_linesChanged && !m_stepRecorded)
        m_history.tapeChangedOutside();
    m_linesChanged = false;
    m_stepRecorded = false;
    if (m_view)
        m_view->showState(viewState());
    m_focusRequested = false;
}

void Calculator::tellTapeListeners()
{
    std::optional<TapeChange> change = m_tape.takeChange();
    const bool modeChanged = m_operand.hoursMode() != m_listenersMode;
    const PendingOperation &pending = m_evaluation.operation();
    if (!change && !modeChanged && pending == m_listenersPending)
        return;
    if (!change) {
        change = TapeChange();
        change->selected = m_tape.selected();
    }
    change->hoursMode = m_operand.hoursMode();
    change->modeChanged = modeChanged;
    change->pending = pending;
    m_listenersMode = change->hoursMode;
    m_listenersPending = pending;
    m_linesChanged = m_linesChanged || change->linesChanged();
    for (TapeListener *listener : std::as_const(m_listeners))
        listener->tapeChanged(*change);
}

void Calculator::showBeforeAsking()
{
    tellTapeListeners();
    if (m_view)
        m_view->showState(viewState());
}

bool Calculator::askYesNo(const QString &title, const QString &text)
{
    showBeforeAsking();
    return m_boxes.askYesNo(title, text);
}

void Calculator::requestFocus()
{
    if (m_shown)
        m_focusRequested = true;
}

ViewState Calculator::viewState() const
{
    const bool positive = m_operand.positive();
    const EditBuffer &display = m_operand.display();
    return ViewState{
        .displayText = display.text(),
        .displaySelStart = display.selStart(),
        .displaySelLength = display.selLength(),
        .signText = positive ? QStringLiteral(" +") : QStringLiteral(" -"),
        .colour = positive ? TextColour::Positive : TextColour::Negative,
        .decimalLabel = m_operand.decimalLabel(),
        .decimalLabelVisible = m_operand.hoursMode(),
        .durationEnabled = m_operand.acceptsDuration(),
        .hoursMode = m_operand.hoursMode(),
        .roundable = m_operand.operandHours(),
        .displayHint = inError() ? QStringLiteral("Résultat trop long : Échap pour reprendre") : QString(),
        .canUndo = canUndo(),
        .canRedo = canRedo(),
        .focusDisplay = m_focusRequested,
    };
}

QString Calculator::displayValueText() const
{
    return (m_operand.positive() ? QString() : QStringLiteral("-")) + m_operand.display().text();
}

QString Calculator::decimalHoursText() const
{
    // The decimal comma, as a French spreadsheet and the paste read decimal hours.
    return (m_operand.positive() ? QString() : QStringLiteral("-")) + m_operand.decimalHours().replace(u'.', u',');
}

QString Calculator::wholeTapeText() const
{
    QString text;
    for (const TapeLine &line : m_tape.lines())
        text += line.text + u'\n';
    return text;
}
