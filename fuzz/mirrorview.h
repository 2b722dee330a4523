#pragma once

#include "calculator.h"
#include "calculatorview.h"
#include "tapelistener.h"
#include "fuzzcheck.h"

#include <QStringList>

// The main window as the calculator sees it: a list that follows the tape through the
// notifications alone, as the window's list model does, and a display that is checked each time
// the window is told to show the operand again. The fuzz target compares the list with the tape.
class MirrorView : public CalculatorView, public TapeListener
{
public:
    // Before the calculator starts: the notifications read the lines from it.
    void attach(Calculator &calculator)
    {
        m_calc = &calculator;
        calculator.listenToTape(*this);
    }

    const QStringList &rows() const { return m_rows; }
    int selectedRow() const { return m_selected; }

    void focusDisplay() override {}
    void displayChanged() override
    {
        const Operand &o = m_calc->operand();
        require(o.Text2().text() == o.Texte().text() + o.Textv().text() + o.Textd().text(),
                "the display shows the whole part, the separator and the fraction joined");
    }
    void signChanged() override {}
    void labelChanged() override {}
    void durationButtonChanged() override {}

    void tapeLineInserted(int index) override
    {
        require(index >= 0 && index <= m_rows.size(), "a new line goes inside the list or just after it");
        m_rows.insert(index, m_calc->tapeLine(index));
    }
    void tapeLineRemoved(int index) override
    {
        require(index >= 0 && index < m_rows.size(), "a removed line was in the list");
        m_rows.removeAt(index);
    }
    void tapeLineChanged(int index) override
    {
        require(index >= 0 && index < m_rows.size(), "a changed line is in the list");
        m_rows[index] = m_calc->tapeLine(index);
    }
    void tapeReset() override
    {
        m_rows.clear();
        m_selected = -1;
    }
    void tapeSelectionChanged(int index) override
    {
        require(index >= -1 && index < m_calc->tapeLineCount(), "the selected line is a line of the tape");
        m_selected = index;
    }

private:
    const Calculator *m_calc = nullptr;
    QStringList m_rows;
    int m_selected = -1;
};
