/*
 * Turns a design table into Qt widgets and keeps them in a hash by designer name. Each row is
 * created under the frame named as its parent, or under the window, then given the window's font
 * with the row's weight, a text colour and a geometry converted from twips at the window's DPI.
 * The typed lookups return null for an unknown name or a widget of another kind.
 */
#include "dialogcontrols.h"

#include "controlledfield.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>

int TwipsToPixels(int twips, int dpi)
{
    // Example: 1395 twips at 96 DPI give 1395 * 96 / 1440 = 93 pixels; lround rounds halves away
    // from zero.
    return int(std::lround(twips * double(dpi) / 1440.0));
}

DialogControls::DialogControls(QWidget *window, std::span<const DialogControl> table) : m_window(window)
{
    for (const DialogControl &design : table) {
        const QString parentName = QString::fromUtf16(design.parent);
        // A parent name not yet in the hash falls back to the window, so a frame must precede the
        // controls it holds.
        QWidget *parent = parentName.isEmpty() ? window : m_controls.value(parentName, window);
        m_controls.insert(QString::fromUtf16(design.name), create(design, parent));
    }
}

QWidget *DialogControls::create(const DialogControl &design, QWidget *parent) const
{
    const QString caption = QString::fromUtf16(design.caption);
    QWidget *control = nullptr;
    switch (design.kind) {
    case DialogControlKind::Frame:
        control = new QGroupBox(caption, parent);
        break;
    case DialogControlKind::Label: {
        auto *label = new QLabel(caption, parent);
        label->setAlignment(design.alignment);
        control = label;
        break;
    }
    case DialogControlKind::Field: {
        auto *field = new ControlledField(parent);
        field->setText(caption);
        field->setAlignment(design.alignment);
        control = field;
        break;
    }
    case DialogControlKind::Button:
        control = new QPushButton(caption, parent);
        break;
    }
    control->setObjectName(QString::fromUtf16(design.name));

    QFont font = m_window->font();
    font.setBold(design.bold);
    control->setFont(font);
    // Every control sets its text colour, so that a frame's caption colour does not reach its children.
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText,
                     design.colour ? QColor(design.colour) : m_window->palette().color(QPalette::WindowText));
    control->setPalette(palette);

    const int dpiX = m_window->logicalDpiX();
    const int dpiY = m_window->logicalDpiY();
    const QPoint position(TwipsToPixels(design.left, dpiX), TwipsToPixels(design.top, dpiY));
    // With a zero width the control sizes itself to its caption, and the row's height is not used.
    if (design.width == 0) {
        control->adjustSize();
        control->move(position);
    } else {
        control->setGeometry(QRect(position, QSize(TwipsToPixels(design.width, dpiX),
                                                    TwipsToPixels(design.height, dpiY))));
    }
    return control;
}

ControlledField *DialogControls::field(const QString &name) const
{
    // qobject_cast yields null both for a missing name and for a widget that is not a
    // ControlledField.
    return qobject_cast<ControlledField *>(m_controls.value(name));
}

QLabel *DialogControls::label(const QString &name) const
{
    return qobject_cast<QLabel *>(m_controls.value(name));
}

QPushButton *DialogControls::button(const QString &name) const
{
    return qobject_cast<QPushButton *>(m_controls.value(name));
}

QGroupBox *DialogControls::frame(const QString &name) const
{
    return qobject_cast<QGroupBox *>(m_controls.value(name));
}
