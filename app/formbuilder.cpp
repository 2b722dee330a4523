/*
 * Turns layout-table rows into dressed widgets. build picks the row's container, then creates the
 * widget or adopts the one the window made. It applies font, colours, alignment, border, tool tip
 * and accessible name, and records the widget by name. Later rows can then use it as their
 * container, and the window can look it up.
 */
#include "formbuilder.h"

#include "tapeview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void Paint(QWidget *widget, const ControlLayout &row)
{
    // When both colours are invalid, the widget keeps the palette it inherits.
    if (!row.background.isValid() && !row.foreground.isValid())
        return;
    QPalette palette = widget->palette();
    // Base colours text fields and lists, and Window colours labels and frames. Without autoFill,
    // a child widget does not paint its Window colour.
    if (row.background.isValid()) {
        palette.setColor(QPalette::Base, row.background);
        palette.setColor(QPalette::Window, row.background);
        widget->setAutoFillBackground(true);
    }
    if (row.foreground.isValid()) {
        palette.setColor(QPalette::Text, row.foreground);
        palette.setColor(QPalette::WindowText, row.foreground);
    }
    widget->setPalette(palette);
}

void Align(QWidget *widget, Qt::Alignment alignment)
{
    // A row without alignment leaves the widget's default; only labels and line edits take one.
    if (!alignment)
        return;
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setAlignment(alignment);
    else if (auto *field = qobject_cast<QLineEdit *>(widget))
        field->setAlignment(alignment);
}

} // namespace

QFont FormBuilder::Font(const ControlFont &design, const QFont &inherited)
{
    // An empty family returns the inherited font unchanged. Otherwise only family, size and weight
    // come from the design, e.g. Calibri, 11 points, bold.
    if (design.family.isEmpty())
        return inherited;
    QFont font(design.family);
    font.setPointSizeF(design.points);
    font.setBold(design.bold);
    return font;
}

void FormBuilder::dressWindow(const WindowLayout &window)
{
    m_window->setObjectName(window.name);
    m_window->setWindowTitle(window.caption);
    m_window->setFont(Font(window.font, m_window->font()));
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, window.background);
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
}

QWidget *FormBuilder::create(const ControlLayout &row, QWidget *parent) const
{
    switch (row.kind) {
    case ControlKind::Frame: return new QGroupBox(row.caption, parent);
    case ControlKind::TextBox: return new QLineEdit(row.caption, parent);
    case ControlKind::Label: return new QLabel(row.caption, parent);
    case ControlKind::Button: {
        auto *button = new QPushButton(row.caption, parent);
        // Clicking a key leaves the keyboard focus on the display; Tab still reaches the key.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::OptionButton: return new QRadioButton(row.caption, parent);
    case ControlKind::CheckBox: return new QCheckBox(row.caption, parent);
    case ControlKind::ListBox: return new TapeView(parent);
    }
    return nullptr;
}

QWidget *FormBuilder::build(const ControlLayout &row, QWidget *made)
{
    // A container name not yet recorded falls back to the window, so a container's row must come
    // before the rows it holds.
    QWidget *parent = row.container.isEmpty() ? m_window : m_controls.value(row.container, m_window);
    QWidget *widget = made ? made : create(row, parent);
    if (made)
        made->setParent(parent);
    widget->setObjectName(row.name);
    // Controls without a font of their own take the window's, whatever their container's is.
    widget->setFont(Font(row.font, m_window->font()));
    Paint(widget, row);
    Align(widget, row.alignment);
    // Only QFrame descendants, such as QLabel, take the box; other kinds ignore the flag.
    if (row.bordered) {
        if (auto *frame = qobject_cast<QFrame *>(widget))
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    widget->setToolTip(row.toolTip);
    widget->setAccessibleName(row.accessibleName);
    // A second row with the same name replaces the first in the lookup.
    m_controls.insert(row.name, widget);
    return widget;
}
