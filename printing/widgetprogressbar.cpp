/*
 * Forwards progress to the attached QProgressBar; each call does nothing until attach() gives one,
 * and showing it repaints immediately.
 */
#include "widgetprogressbar.h"

#include <QProgressBar>

void WidgetProgressBar::setRange(int minimum, int maximum)
{
    if (m_bar)
        m_bar->setRange(minimum, maximum);
}

void WidgetProgressBar::setValue(int value)
{
    if (m_bar)
        m_bar->setValue(value);
}

void WidgetProgressBar::setVisible(bool visible)
{
    if (!m_bar)
        return;
    m_bar->setVisible(visible);
    if (visible)
        m_bar->repaint();
}
