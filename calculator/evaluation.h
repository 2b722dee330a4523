#pragma once

#include "arithmetic.h"
#include "pendingoperation.h"
#include "tape.h"

#include <QString>

#include <optional>

class Operand;

// What an evaluation did. The operation's tape line gets `appended`: the second operand, then
// " = " and the result when there is one.
struct Evaluated
{
    enum class End {
        Nothing, // the error lock, or a division by zero waiting for a divisor: nothing changed
        Settled, // no operation was pending: the operand is shown as typed
        Failed,  // the result does not fit (or is no number): the entry is locked on it
        Done,    // the result is the operand, selected whole
    };
    End end = End::Nothing;
    QString appended;
    // With Done: the result as the line keeps it.
    double whole = 0;
    double frac = 0;
    bool positive = true;
    LineForm form = LineForm::Unknown;
};

// The four operators and "=": the operation in progress is this class's own. An operator takes
// the operand as the first operand and gives the text that starts its tape line; "=" or the next
// operator takes the second operand, has the arithmetic combine the two, writes the result into
// the operand and gives what completes the line. It does not touch the tape, the duration waiting
// or the window: the calculator does, with what it returns. The arithmetic itself (rounding, the
// twelve digits) is `calculate`'s; typing digits is the operand's.
//
// Example: 2h30, "+", 1h45, "=": begin() gives "2h30 + ", evaluate() appends "1h45 = 4h15" with
// the value 4 h 15, and the operand reads 4h15 selected whole.
class Evaluation
{
public:
    const PendingOperation &operation() const { return m_op; }
    bool opPending() const { return m_op.opPending; }
    // Puts back an operation as it was (an undo).
    void restore(const PendingOperation &op) { m_op = op; }
    // No operation waits any more (Esc, Clear, the start).
    void endOperation() { m_op.opPending = false; }

    // The operand, its lone minutes digit padded, becomes the first operand.
    void takeFirstOperand(Operand &operand);
    // The operator starts waiting for its second operand; the text that starts its tape line.
    QString begin(Operator op, const Operand &operand);
    // "=" or a chained operator. durationLabel: the label of a duration entered as the second
    // operand, which the line shows in its place.
    Evaluated evaluate(Operand &operand, const std::optional<QString> &durationLabel);

private:
    PendingOperation m_op;
};
