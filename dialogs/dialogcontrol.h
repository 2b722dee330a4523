#pragma once

#include <QRgb>
#include <Qt>

// One control of a dialog as its design table draws it. Positions and sizes are in twips
// (1/1440 inch), relative to the frame that holds the control or to the window's client area.
// The tables are data; DialogBuilder turns them into widgets.
enum class DialogControlKind { Frame, Label, Field, Button };

struct DialogControl
{
    DialogControlKind kind;
    const char16_t *name;    // the designer's name: "Frame2", "Text1", "Command1"
    const char16_t *parent;  // the name of the holding frame; empty for the window itself
    const char16_t *caption; // caption of a frame, label or button; initial text of a field
    int left;
    int top;
    int width;               // 0: a label sized to its caption
    int height;
    bool bold = false;
    QRgb colour = 0;         // text colour; 0 keeps the window's text colour
    Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter;
};
