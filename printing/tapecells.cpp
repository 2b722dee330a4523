/*
 * Splits a tape line into five cells with a small state machine. The state names the cell that
 * takes the current character, and after the operator or the equals sign it moves on to the next
 * cell.
 */
#include "tapecells.h"

namespace {

enum State { FirstOperand = 1, Operator, SecondOperand, Equals, Result };

bool blankAt(const QString &text, qsizetype index)
{
    // Bounds are checked here, so isOperator() may look one place past either end of the text.
    return index >= 0 && index < text.size() && text.at(index) == u' ';
}

// "+" and "-" stand between two blanks only as the operator; touching a digit they are a sign.
bool isOperator(const QString &text, qsizetype index)
{
    const QChar c = text.at(index);
    if (c == u'x' || c == u'/')
        return true;
    if (c == u'+' || c == u'-')
        return blankAt(text, index - 1) && blankAt(text, index + 1);
    return false;
}

QString &cellOf(TapeCells &cells, State state)
{
    switch (state) {
    case FirstOperand: return cells.cell1;
    case Operator: return cells.cell2;
    case SecondOperand: return cells.cell3;
    case Equals: return cells.cell4;
    case Result: break;
    }
    return cells.cell5;
}

} // namespace

TapeCells splitTapeLine(const QString &lineText)
{
    TapeCells cells;
    State state = FirstOperand;
    bool inBrackets = false;
    for (qsizetype i = 0; i < lineText.size(); ++i) {
        const QChar c = lineText.at(i);
        if (c == u'[') {
            // A leading "[" does not set inBrackets, so the label's last "=" still starts the
            // result: in "[22h00=>6h00=8h00]" the first "=" is passed over as part of "=>" and the
            // second becomes the equals cell.
            if (i == 0)
                state = SecondOperand;
            else
                inBrackets = true;
        } else if (c == u']') {
            inBrackets = false;
        } else if (isOperator(lineText, i)) {
            state = Operator;
        } else if (c == u'=') {
            const bool arrow = i + 1 < lineText.size() && lineText.at(i + 1) == u'>';
            if (!inBrackets && !arrow)
                state = Equals;
        }
        // The character goes into the cell of the current state before the state advances, so the
        // operator and the "=" each take a cell of their own.
        cellOf(cells, state).append(c);
        if (state == Operator)
            state = SecondOperand;
        else if (state == Equals)
            state = Result;
    }
    return cells;
}
