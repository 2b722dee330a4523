#pragma once

#include "arithmetic.h"
#include "operator.h"

// The operation waiting for its second operand: the operator and the first operand, which after an
// evaluation is the result, so that a chained operator goes on from it.
struct PendingOperation
{
    bool opPending = false;
    Operator op = Operator::Plus;
    // After a result its whole and fraction are the result's; hours stays the form the chain
    // started in.
    Quantity first;

    friend bool operator==(const PendingOperation &, const PendingOperation &) = default;
};

