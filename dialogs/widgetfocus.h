#pragma once

#include "focustarget.h"

#include <QWidget>

// A window's control as a target of the field input controller's focus moves.
class WidgetFocus : public FocusTarget
{
public:
    explicit WidgetFocus(QWidget *widget) : m_widget(widget) {}

    bool isVisible() const override { return m_widget->isVisible(); }
    bool isEnabled() const override { return m_widget->isEnabled(); }
    void takeFocus() override { m_widget->setFocus(Qt::OtherFocusReason); }

private:
    QWidget *m_widget;
};
