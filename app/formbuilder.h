#pragma once

#include "controllayout.h"

#include <QHash>
#include <QList>

class QFont;
class QWidget;

// Builds a window's controls from its layout table: one widget per row, parented to its container,
// with its object name, caption, font, colours, alignment, border, tool tip and accessible name.
// It places nothing; the window's layout places the controls. A window may make a control of its
// own class (a text box that talks to its calculator); the builder dresses it like the others.
class FormBuilder
{
public:
    explicit FormBuilder(QWidget *window) : m_window(window) {}

    // Applies the window's own caption, font, background and object name.
    void dressWindow(const WindowLayout &window);
    // Creates the control of this row, or dresses `made` when the window made it itself.
    QWidget *build(const ControlLayout &row, QWidget *made = nullptr);

    QWidget *control(const QString &name) const { return m_controls.value(name); }

    static QFont Font(const ControlFont &design, const QFont &inherited);

private:
    QWidget *create(const ControlLayout &row, QWidget *parent) const;

    QWidget *m_window;
    QHash<QString, QWidget *> m_controls;
};
