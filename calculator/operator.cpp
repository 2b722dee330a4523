/*
 * Turns a keypad operator into the one-character symbol the tape writes, Minus reaching the final
 * return.
 */
#include "operator.h"

QString operatorSymbol(Operator op)
{
    switch (op) {
    case Operator::Multiply: return QStringLiteral("x");
    case Operator::Divide: return QStringLiteral("/");
    case Operator::Plus: return QStringLiteral("+");
    case Operator::Minus: break;
    }
    return QStringLiteral("-");
}
