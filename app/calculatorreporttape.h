#pragma once

#include "calculator.h"
#include "reporttape.h"

// The calculator's tape as the printed report reads it: line texts and which lines are titles.
class CalculatorReportTape : public ReportTape
{
public:
    explicit CalculatorReportTape(const Calculator &calculator) : m_calculator(calculator) {}

    int lineCount() const override { return m_calculator.tapeLineCount(); }
    QString lineText(int index) const override { return m_calculator.tapeLine(index); }
    bool isTitle(int index) const override { return m_calculator.tapeLineIsTitle(index); }

private:
    const Calculator &m_calculator;
};
