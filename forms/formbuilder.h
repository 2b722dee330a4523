#pragma once

#include "controllayout.h"

#include <QHash>
#include <QSet>

class QFont;
class QWidget;

// Builds a window's controls from its layout table: one widget per row, parented to its container,
// with its object name, caption, font, colours, alignment, border, word wrap, tool tip and
// accessible name. A window may make a control of its own class (a text box that talks to its
// calculator); the builder dresses it like the others. Placing is separate: a window of fixed size
// places each control at its design geometry, a resizable one leaves that to its own layout.
// The builder wires no behaviour.
class FormBuilder
{
public:
    explicit FormBuilder(QWidget *window) : m_window(window) {}

    // Applies the window's own object name, caption, and the font and background it has.
    void dressWindow(const WindowLayout &window);
    // Creates the control of this row, or dresses `made` when the window made it itself.
    QWidget *build(const ControlLayout &row, QWidget *made = nullptr);
    // Puts a built control at its design geometry, at the window's logical DPI.
    void place(const ControlLayout &row) const;

    QWidget *control(const QString &name) const { return m_controls.value(name); }

private:
    QWidget *create(const ControlLayout &row, QWidget *parent) const;
    void paint(QWidget *widget, const ControlLayout &row) const;

    QWidget *m_window;
    QHash<QString, QWidget *> m_controls;
    QSet<QString> m_colouredContainers;
};
