#include "formbuilder.h"

#include "tapeview.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

void Paint(QWidget *widget, const ControlSpec &spec)
{
    if (!spec.background.isValid() && !spec.foreground.isValid())
        return;
    QPalette palette = widget->palette();
    if (spec.background.isValid()) {
        palette.setColor(QPalette::Base, spec.background);
        palette.setColor(QPalette::Window, spec.background);
        widget->setAutoFillBackground(true);
    }
    if (spec.foreground.isValid()) {
        palette.setColor(QPalette::Text, spec.foreground);
        palette.setColor(QPalette::WindowText, spec.foreground);
    }
    widget->setPalette(palette);
}

void Align(QWidget *widget, Qt::Alignment alignment)
{
    if (!alignment)
        return;
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setAlignment(alignment);
    else if (auto *field = qobject_cast<QLineEdit *>(widget))
        field->setAlignment(alignment);
}

} // namespace

QFont FormBuilder::Font(const ControlFont &spec, const QFont &inherited)
{
    if (spec.family.isEmpty())
        return inherited;
    QFont font(spec.family);
    font.setPointSizeF(spec.points);
    font.setBold(spec.bold);
    return font;
}

void FormBuilder::dressWindow(const WindowSpec &spec)
{
    m_window->setObjectName(spec.name);
    m_window->setWindowTitle(spec.caption);
    m_window->setFont(Font(spec.font, m_window->font()));
    QPalette palette = m_window->palette();
    palette.setColor(QPalette::Window, spec.background);
    m_window->setPalette(palette);
    m_window->setAutoFillBackground(true);
}

QWidget *FormBuilder::create(const ControlSpec &spec, QWidget *parent) const
{
    switch (spec.kind) {
    case ControlKind::Frame: return new QGroupBox(spec.caption, parent);
    case ControlKind::TextBox: return new QLineEdit(spec.caption, parent);
    case ControlKind::Label: return new QLabel(spec.caption, parent);
    case ControlKind::Button: {
        auto *button = new QPushButton(spec.caption, parent);
        // Clicking a key leaves the keyboard focus on the display; Tab still reaches the key.
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(false);
        return button;
    }
    case ControlKind::OptionButton: return new QRadioButton(spec.caption, parent);
    case ControlKind::CheckBox: return new QCheckBox(spec.caption, parent);
    case ControlKind::ListBox: return new TapeView(parent);
    }
    return nullptr;
}

QWidget *FormBuilder::build(const ControlSpec &spec, QWidget *made)
{
    QWidget *parent = spec.container.isEmpty() ? m_window : m_controls.value(spec.container, m_window);
    QWidget *widget = made ? made : create(spec, parent);
    if (made)
        made->setParent(parent);
    widget->setObjectName(spec.name);
    // Controls without a font of their own take the window's, whatever their container's is.
    widget->setFont(Font(spec.font, m_window->font()));
    Paint(widget, spec);
    Align(widget, spec.alignment);
    if (spec.bordered) {
        if (auto *frame = qobject_cast<QFrame *>(widget))
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    widget->setToolTip(spec.toolTip);
    widget->setAccessibleName(spec.accessibleName);
    m_controls.insert(spec.name, widget);
    return widget;
}
