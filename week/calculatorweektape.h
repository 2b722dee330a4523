#pragma once

#include "weeksheet.h"

class Calculator;
class MessageBoxes;

// The week sent to the calculator's tape: in hours mode (in "Décimal", the user is asked first
// whether the calculator may switch to hours; the tape keeps its lines), the title and the values
// added up as one undo step. When the calculator refuses (the error lock, a division waiting for its divisor, an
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
