#pragma once

#include "progressbar.h"

class QProgressBar;

// The report's progress shown on a QProgressBar, which repaints at once as the value moves.
class WidgetProgressBar : public ProgressBar
{
public:
    void attach(QProgressBar *bar) { m_bar = bar; }

    void setRange(int minimum, int maximum) override;
    void setValue(int value) override;
    void setVisible(bool visible) override;

private:
    QProgressBar *m_bar = nullptr;
};
