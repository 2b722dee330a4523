/*
 * Ties an operand, the evaluation of the operation waiting, a tape and an undo history to the
 * desktop services passed in: message boxes, journal, dialogs and beeper. Most public entries hold
 * a CommandScope while they work. finishCommand tells the tape listeners what changed, records
 * tape changes that no step recorded as outside changes, and refreshes the view. Pastes and column
 * add-ups are first tried on a throw-away copy built by rehearseColumn, then typed for real as key
 * commands through run. Undo, redo and paste move between EntryState snapshots taken by
 * captureEntry and put back by restoreEntry.
 */
#include "calculator.h"

#include "beeper.h"
#include "calculatordialogs.h"
#include "journalsink.h"
#include "messageboxes.h"
#include "tapelistener.h"

// The four services are held by reference, so each must outlive the calculator.
Calculator::Calculator(MessageBoxes &boxes, JournalSink &journal, CalculatorDialogs &dialogs, Beeper &beeper)
    : m_boxes(boxes), m_journal(journal), m_dialogs(dialogs), m_beeper(beeper)
{
}

void Calculator::setView(CalculatorView &view)
{
    // Kept by pointer and shown the current state at once; while no view is set, finishCommand and
    // showBeforeAsking skip the refresh.
    m_view = &view;
    m_view->showState(viewState());
}

// Clears the title flag and the printed count, goes to hours mode and empties the operand.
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
    // Digits are handled first, since digitOf gives -1 for every other command. While the display
    // is locked in error, a digit beeps but is still passed to enterDigit.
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
    // Digits and the four operators have already returned above, so only the remaining commands
    // reach this switch.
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

// charCode is zeroed before anything else, so the key never reaches the display as typed text, and
// a character with no command is dropped. Under the error lock, only commands that unlock it get
// through, and of the others only digits beep.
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
    // Example: "7h30 + " with op Plus waits for its second operand; "7h30 + 1h00 = 8h30" does not,
    // because it does not end in " + ".
    return line.isOpen() && line.text.endsWith(u' ' + operatorSymbol(op) + u' ');
}

} // namespace

void Calculator::restoreTape(QList<TapeLine> lines, bool hoursMode, const PendingOperation &pending)
{
    const CommandScope command(*this);
    if (hoursMode != m_operand.hoursMode())
        switchMode(hoursMode);
    // The operation resumes only if it is pending, the tape is not empty, and the last line is
    // still open and ends in that operation's symbol.
    const bool resumes = pending.opPending && !lines.isEmpty() && waitsForSecondOperand(lines.last(), pending.op);
    // An operation line that nothing would complete (its operation lost, or locked on a result
    // too long) does not come back.
    if (!resumes && !lines.isEmpty() && lines.last().isOpen())
        lines.removeLast();
    m_tape.restoreLines(lines);
    // Whatever the mode switch recorded, the restored lines are newer than every step.
    m_history.tapeChangedOutside();
    // Restored lines count as not printed yet.
    m_printedCount = 0;
    resetOperand();
    // Resumed after resetOperand, so the operation's state set by resumeOperation is what stays.
    if (resumes)
        resumeOperation(pending);
}

// Puts the evaluation back and makes the operand expect a factor for operators that take one, or a
// value in the mode's form otherwise. It then selects the last line, the open one, as the place
// for the second operand.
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

// The tape is marked journaled only when the append succeeded and the journal is on. With the
// journal off, it returns true and marks nothing.
bool Calculator::journalTape()
{
    const CommandScope command(*this);
    if (!journalLines(m_tape.lines()))
        return false;
    if (m_journal.journalOn())
        m_tape.markJournaled();
    return true;
}

// Only lines not yet journaled are sent; an empty batch counts as success without calling
// appendLines.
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

// Refused under the error lock. The text is parsed against both the operand's own form and the
// mode's form. A single value is typed into the operand as keys; several are added up on the tape
// as a column. A total that would not fit still informs the user, with the line where it
// overflowed.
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
    return bool(added);
}

bool Calculator::roundOperand(int step, RoundTowards towards)
{
    const CommandScope command(*this);
    if (!isRoundingStep(step) || inError() || !m_operand.operandHours())
        return false;
    // Rounded on signed minutes, so the direction also applies below zero. Example: 7h35 with step
    // 15 to the nearest gives 455 → 450, typed as "7", separator, "30".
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

// Replays the value as key commands, so it goes through the same digit rules and error checks as
// typing. The sign is toggled last, after the digits exist.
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

AddUpOutcome Calculator::addUpOnTape(const QList<PastedValue> &values, const QString &title)
{
    return addUp(values, title, AddUpEnd::Total);
}

AddUpOutcome Calculator::averageOnTape(const QList<PastedValue> &values)
{
    return addUp(values, {}, AddUpEnd::Average);
}

// Refusals come in this order: no value, error lock, then a rehearsal failure. Only then is the
// tape touched.
AddUpOutcome Calculator::addUp(const QList<PastedValue> &values, const QString &title, AddUpEnd end)
{
    const CommandScope command(*this);
    if (values.isEmpty())
        return {.refusal = AddUpOutcome::Refusal::NoValue, .tooLongAt = {}};
    if (inError())
        return {.refusal = AddUpOutcome::Refusal::ErrorLock, .tooLongAt = {}};
    // The whole column is tried first, so that a refused one leaves nothing half added.
    if (const AddUpOutcome tried = rehearseColumn(values, title, end); !tried)
        return tried;
    const EntryState before = captureEntry();
    const int firstAdded = m_tape.lineCount();
    // The line just above the first added one is read before and after typing, since "=" may
    // complete the open operation line there.
    const auto lineAbove = [this, firstAdded]() -> std::optional<TapeLine> {
        return firstAdded > 0 ? std::optional(m_tape.at(firstAdded - 1)) : std::nullopt;
    };
    const std::optional<TapeLine> lineAboveBefore = lineAbove();
    // Set before typing, so finishCommand does not also record the column's tape changes as an
    // outside change.
    m_stepRecorded = true;
    const AddUpOutcome added = typeColumn(values, title, end);
    // The whole column becomes one history step: the entry before and after, the first added
    // index, the line above and the count of lines added.
    m_history.recordPaste(before, captureEntry(), firstAdded, lineAboveBefore, lineAbove(),
                          m_tape.lineCount() - firstAdded);
    return added;
}

// The title, then "v1 + v2 + ... =" (and "/ n =" for the average) typed with the calculator's own
// commands, stopping where a result would not fit on the display.
AddUpOutcome Calculator::typeColumn(const QList<PastedValue> &values, const QString &title, AddUpEnd end)
{
    const auto tooLongAt = [](qsizetype at) {
        return AddUpOutcome{.refusal = AddUpOutcome::Refusal::TooLong, .tooLongAt = at};
    };
    if (!title.isEmpty()) {
        // The pending line is the last one: "=" completes it (a calculation, no step of its own)
        // and the title follows it.
        if (opPending())
            pressEquals();
        // An error here means the pending line's own "=" overflowed, before any value; -1 reports
        // that.
        if (inError())
            return tooLongAt(-1);
        // Still pending after "=" means the operation waits for a divisor, so the title is not
        // added.
        if (opPending())
            return {.refusal = AddUpOutcome::Refusal::DivisorWaiting, .tooLongAt = {}};
        m_tape.appendLine(TapeLine{.text = title, .kind = -1});
    }
    restartSecondOperand();
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i > 0) {
            run(Command::Plus);
            // The "+" before value i evaluates the sum up to value i-1. Example: with values a, b,
            // c, an overflow on the "+" before c reports index 1.
            if (inError())
                return tooLongAt(i - 1);
        }
        typeValue(values[i]);
    }
    run(Command::Equals);
    if (inError())
        return tooLongAt(values.size() - 1);
    // The total is then divided by the count, typed as a whole number: three values give "/ 3 =".
    if (end == AddUpEnd::Average) {
        run(Command::Divide);
        typeValue(PastedValue{.whole = QString::number(values.size()), .separator = false, .fraction = {}, .negative = false});
        run(Command::Equals);
    }
    return {};
}

namespace {

// The desktop of a calculator that only tries a column out: it asks nothing and shows nothing.
struct Unheard : MessageBoxes, JournalSink, CalculatorDialogs, Beeper
{
    bool askYesNo(const QString &, const QString &) override { return false; }
    void inform(const QString &, const QString &) override {}
    bool journalOn() const override { return false; }
    bool appendLines(const QStringList &) override { return false; }
    std::optional<QString> askTitle(const QString &) override { return std::nullopt; }
    std::optional<EnteredDuration> askDuration() override { return std::nullopt; }
    void beep() override {}
};

} // namespace

// The column typed on a copy of the entry (the operand, the operation waiting and its open line,
// the duration waiting): the results on the way are the ones the tape would get.
AddUpOutcome Calculator::rehearseColumn(const QList<PastedValue> &values, const QString &title, AddUpEnd end) const
{
    // One static desktop serves every rehearsal; it answers no to questions and false to journal
    // calls.
    static Unheard desktop;
    Calculator copy(desktop, desktop, desktop, desktop);
    copy.m_operand = m_operand;
    copy.m_evaluation = m_evaluation;
    copy.m_duration = m_duration;
    copy.m_titleAtSelection = m_titleAtSelection;
    // Only the open operation line is copied, so "=" in the copy completes a line of its own
    // without copying the whole tape.
    if (opPending())
        copy.m_tape.restoreLines({m_tape.at(m_tape.tapeLast())});
    return copy.typeColumn(values, title, end);
}

void Calculator::undo()
{
    // Marked as a recorded step, so the tape changes the history makes are not recorded again as
    // outside changes.
    m_stepRecorded = true;
    const UndoHistory::Outcome outcome = m_history.undo(m_tape, opPending());
    if (outcome.restore)
        restoreEntry(*outcome.restore);
    // Focus is asked for only when the history did something.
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

// The snapshot that restoreEntry puts back: operand, operation waiting, title flag, printed count,
// duration waiting and selection.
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
    // Listeners are told first, so m_linesChanged includes this command's tape change before it is
    // tested.
    tellTapeListeners();
    if (m_linesChanged && !m_stepRecorded)
        m_history.tapeChangedOutside();
    // Both flags and the focus request last for one command only.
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
    // Nothing is sent when the lines, the mode and the operation waiting are all unchanged.
    if (!change && !modeChanged && pending == m_listenersPending)
        return;
    if (!change) {
        // Built with only the selection, so listeners still hear a change of mode or of the
        // operation waiting.
        change = TapeChange();
        change->selected = m_tape.selected();
    }
    change->hoursMode = m_operand.hoursMode();
    change->modeChanged = modeChanged;
    change->pending = pending;
    // Kept to compare against at the next call.
    m_listenersMode = change->hoursMode;
    m_listenersPending = pending;
    m_linesChanged = m_linesChanged || change->linesChanged();
    for (TapeListener *listener : std::as_const(m_listeners))
        listener->tapeChanged(*change);
}

// Called before a message box, so the view and the listeners are current while the question is
// shown.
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
    // Focus is requested only while the calculator is shown.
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

// Rows outside the tape are skipped.
QString Calculator::linesText(const QList<int> &rows) const
{
    QString text;
    for (const int row : rows) {
        if (row >= 0 && row < m_tape.lineCount())
            text += m_tape.text(row) + u'\n';
    }
    return text;
}

PickedLines Calculator::pickedLines(QList<int> rows) const
{
    // While the list takes a change of the tape in, its selection may still hold rows the tape no
    // longer has.
    rows.removeIf([this](int row) { return row < 0 || row >= m_tape.lineCount(); });
    const bool hours = m_operand.hoursMode();
    const SelectionTotals totals = selectionTotals(m_tape.lines(), rows, hours);
    return PickedLines{.counted = totals.lines,
                       .summary = selectionSummary(totals, hours),
                       .sumsFit = totals.total.fit == Fit::Fits};
}

AddUpOutcome Calculator::addUpLines(const QList<int> &rows)
{
    // The selected rows' values, read in the mode's form, are added up as a new column on the
    // tape.
    return addUpOnTape(selectionValues(m_tape.lines(), rows, m_operand.hoursMode()));
}

AddUpOutcome Calculator::averageLines(const QList<int> &rows)
{
    return averageOnTape(selectionValues(m_tape.lines(), rows, m_operand.hoursMode()));
}
