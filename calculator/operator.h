#pragma once

#include <QString>

// The four operators of the keypad. Only the tape writes them, as "x", "/", "+" and "-".
enum class Operator { Multiply, Divide, Plus, Minus };

// The operator as the tape writes it.
QString operatorSymbol(Operator op);

// Multiplying and dividing take a plain number as second operand, even in hours mode.
constexpr bool takesFactor(Operator op)
{
    return op == Operator::Multiply || op == Operator::Divide;
}
