#pragma once

#include "controllayout.h"

#include <QHash>

#include <QFont>
#include <QPalette>
#include <QStringList>

class QWidget;

// The family to ask for: the design's own where it is installed, else the first installed of those
// that stand in for it, else the design's (for Qt's own fallbacks). Asked for by a missing name,
// Qt has fontconfig search for it and its fallbacks again at each size and weight, which costs
// a window's start milliseconds.
QString installedFamily(const QString &family, const QStringList &installed, const QStringList &standIns);

// Builds a window's controls from its layout table: one widget per row, parented to its container,
// with its object name, caption, font, colours, alignment, border, word wrap, tool tip and
// accessible name. The window and each control get the design's colours whole (designPalette, with
// the row's ground and text colours), so that no desktop theme changes them. A window may make a
// control of its own class (a text box that talks to its calculator); the builder dresses it like
// the others. Placing is separate: a window of fixed size places each control at its design
// geometry, a resizable one leaves that to its own layout. The builder wires no behaviour.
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
    // A design font (family, size, weight) with an installed family; what the design leaves open
    // comes from `inherited`.
    QFont font(const ControlFont &design, const QFont &inherited);

private:
    QWidget *create(const ControlLayout &row, QWidget *parent) const;
    void paint(QWidget *widget, const ControlLayout &row) const;
    QString family(const QString &design);

    QWidget *m_window;
    QHash<QString, QWidget *> m_controls;
    QPalette m_palette; // the window's design colours, which every control has whole
    QStringList m_installedFamilies; // read once, at the first font with a family
};
