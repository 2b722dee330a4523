#pragma once

#include <QColor>
#include <QRect>
#include <QString>

// One control of a window as its layout table describes it: kind, container, design geometry in
// twips relative to the container, caption, font, colours, tool tip and accessible name.
enum class ControlKind { Frame, TextBox, Label, Button, OptionButton, CheckBox, ListBox };

struct ControlFont
{
    QString family;     // empty: the window's font
    double points = 0;
    bool bold = false;
};

struct ControlLayout
{
    QString name;       // the control's object name, e.g. "Com7" or "Option1_0"
    ControlKind kind = ControlKind::Label;
    QString container;  // empty: the window itself
    QRect twips;        // left, top, width, height
    QString caption;
    ControlFont font;
    QColor background;  // invalid: the window's
    QColor foreground;  // invalid: the window's
    Qt::Alignment alignment = {};
    bool bordered = false;
    QString accessibleName;
    QString toolTip;
};

// The window itself: caption, client size in twips, background and the font its controls inherit.
struct WindowLayout
{
    QString name;
    QString caption;
    QSize clientTwips;
    QColor background;
    ControlFont font;
};
