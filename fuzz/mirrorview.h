#pragma once

#include "calculator.h"
#include "calculatorview.h"
#include "tapelistener.h"
#include "fuzzcheck.h"

#include <QStringList>

// The main window as the calculator sees it: a list that follows the tape through the changes it
// is told of alone, as the window's list model does, and the last state it was told to show. The
// fuzz target compares both with the calculator.
class MirrorView : public CalculatorView, public TapeListener
{
public:
    // Before the calculator starts: the changes read the lines from it.
    void attach(Calculator &calculator)
    {
        m_calc = &calculator;
        calculator.setView(*this);
        calculator.addTapeListener(*this);
    }

    const QStringList &rows() const { return m_rows; }
    int selectedRow() const { return m_selected; }
    const ViewState &shown() const { return m_shown; }

    void showState(const ViewState &state) override
    {
        require(state.displayText.size() >= state.displaySelStart + state.displaySelLength
                    && state.displaySelStart >= 0 && state.displaySelLength >= 0,
                "the display's selection lies inside its text");
        m_shown = state;
    }

    void tapeChanged(const TapeChange &change) override
    {
        require(change.first >= 0 && change.removed >= 0 && change.inserted >= 0
                    && change.first + change.removed <= m_rows.size(),
                "a change removes lines that the list holds");
        m_rows.remove(change.first, change.removed);
        require(change.first + change.inserted <= m_calc->tapeLineCount(), "a change inserts lines of the tape");
        for (int index = change.first; index < change.first + change.inserted; ++index)
            m_rows.insert(index, m_calc->tapeLine(index));
        require(change.selected >= -1 && change.selected < m_calc->tapeLineCount(),
                "the selected line is a line of the tape");
        m_selected = change.selected;
    }

private:
    const Calculator *m_calc = nullptr;
    QStringList m_rows;
    int m_selected = -1;
    ViewState m_shown;
};
