#pragma once

#include "weeksheet.h"

class Calculator;
class MessageBoxes;

// The week sent to the calculator's tape: in hours mode (the usual mode switch first, with its
// question, when the calculator is in "Décimal"), the title and the values added up as one undo
// step. When the calculator refuses (the error lock, a division waiting for its divisor, an
// operation whose result would not fit on the display), the user is told why and the tape is left
// as it was.
class CalculatorWeekTape : public WeekTape
{
public:
    CalculatorWeekTape(Calculator &calculator, MessageBoxes &boxes) : m_calculator(calculator), m_boxes(boxes) {}

    void addUp(const QString &title, const QList<int> &minutes) override;

private:
    Calculator &m_calculator;
    MessageBoxes &m_boxes;
};
