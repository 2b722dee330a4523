// Fuzz target: the replay of a session file, on any bytes (a file on the user's disk that a kill,
// a power cut, a full disk or another program may have written), then the tape it gives brought
// back into a calculator, which goes on with a few keys.
//
// Input: the file's bytes; its last byte's lowest bit tells whether the journal holds the batches
// the file says it was about to take. After each input every rule below is checked.
#include "fuzzcheck.h"

#include "calculator.h"
#include "quietcalculator.h"
#include "tapelog.h"

#include <cstdint>

namespace {

void checkReplayed(const QByteArray &bytes, const Replayed &replayed)
{
    require(bytes.isEmpty() || bytes.startsWith("VEXARO-TAPE ") || replayed.damaged,
            "bytes that are no session file are said to be damaged");
    require(!bytes.isEmpty() || (!replayed.damaged && replayed.tape.lines.isEmpty()), "no bytes, no tape");
    for (const TapeLine &line : replayed.tape.lines) {
        require(line.kind == 0 || line.kind == -1, "a line is a calculation or a title");
        require(line.form == LineForm::Unknown || line.form == LineForm::Hours || line.form == LineForm::Decimal,
                "a line's form is one of the three");
    }
    const Operator op = replayed.tape.pending.op;
    require(op == Operator::Multiply || op == Operator::Divide || op == Operator::Plus || op == Operator::Minus,
            "the waiting operation is one of the four");
}

// The tape comes back as it was, but for an open last line that nothing would complete, and the
// calculator goes on from it.
void checkBroughtBack(const RecoveredTape &tape)
{
    QuietCalculator quiet;
    Calculator &calc = quiet.calc;
    calc.start();
    calc.restoreTape(tape.lines, tape.hoursMode, tape.pending);
    const QList<TapeLine> &lines = calc.tape().lines();
    require(lines == tape.lines || (lines == tape.lines.mid(0, tape.lines.size() - 1) && tape.lines.last().isOpen()),
            "the tape comes back whole, but for an open last line");
    require(calc.operand().hoursMode() == tape.hoursMode, "the tape comes back in its mode");
    if (calc.opPending()) {
        require(!lines.isEmpty() && lines.last().isOpen()
                    && lines.last().text.endsWith(u' ' + operatorSymbol(calc.pending().op) + u' '),
                "an operation comes back only with its open line, last");
    }
    for (const Command key : {Command::Digit1, Command::Equals, Command::Undo, Command::Plus, Command::Esc})
        calc.run(key);
    require(calc.tape().lineCount() >= lines.size() - 1, "the keys after it keep the tape");
    tally().add(5);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const bool journalHolds = size > 0 && (data[size - 1] & 1) != 0;
    const Replayed replayed = TapeLog::replay(bytes, [journalHolds](const JournalAppend &) { return journalHolds; });
    checkReplayed(bytes, replayed);
    checkBroughtBack(replayed.tape);
    tally().add(1);
    return 0;
}
