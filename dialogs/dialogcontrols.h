#pragma once

#include "dialogcontrol.h"

#include <QHash>
#include <QString>

#include <span>

class ControlledField;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

// Builds a dialog's controls from its design table and finds them again by their designer's name.
// Frames, labels, controlled fields and buttons are placed at the window's logical DPI (15 twips a
// pixel at 96 DPI) with the design's weight, text colour and alignment, in table order, which is
// also the tab order. It wires no behaviour: the dialog does that.
class DialogControls
{
public:
    DialogControls(QWidget *window, std::span<const DialogControl> table);

    ControlledField *field(const QString &name) const;
    QLabel *label(const QString &name) const;
    QPushButton *button(const QString &name) const;
    QGroupBox *frame(const QString &name) const;

private:
    QWidget *create(const DialogControl &design, QWidget *parent) const;

    QWidget *m_window;
    QHash<QString, QWidget *> m_controls;
};

// Twips to pixels at a logical DPI, rounded to the nearest pixel.
int TwipsToPixels(int twips, int dpi);
