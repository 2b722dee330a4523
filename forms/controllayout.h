#pragma once

#include <QColor>
#include <QRect>
#include <QString>

#include <optional>

// One control of a window as its layout table describes it: kind, container, design geometry in
// twips relative to the container, caption, font, colours, alignment, tool tip and accessible name.
enum class ControlKind { Frame, TextBox, Label, Button, OptionButton, CheckBox, ListBox, ProgressBar };

struct ControlFont
{
    QString family{};           // empty: the window's font
    double points = 0;
    std::optional<bool> bold{}; // none: the weight of the family's font, or of the window's
};

// Every member has a default, so that a table row names only what its control has.
struct ControlLayout
{
    QString name{};       // the control's object name, e.g. "Com7" or "Option1_0"
    ControlKind kind = ControlKind::Label;
    QString container{};  // empty: the window itself
    QRect twips{};        // left, top, width, height; a width of 0 sizes a placed label to its caption
    QString caption{};    // a text box's initial text
    ControlFont font{};
    QColor background{};  // invalid: the window's
    QColor foreground{};  // invalid: the window's
    Qt::Alignment alignment = {};
    bool bordered = false;
    QString accessibleName{};
    QString toolTip{};
    bool wordWrap = false;
};

// The window itself: object name, caption, client size in twips, background and the font its
// controls inherit.
struct WindowLayout
{
    QString name;
    QString caption;
    QSize clientTwips;
    QColor background;  // invalid: the style's
    ControlFont font;   // no family: the window keeps its own
};

// The words the windows' layout tables are written in.
namespace LayoutWords {
inline const QString window;                     // the control lies in the window itself
inline const ControlFont bold{{}, 0, true};      // the window's font, bold
inline const ControlFont plain{{}, 0, false};    // the window's font, regular
inline const QColor darkRed(0x80, 0, 0);
inline const QColor same;                        // the window's colour
inline constexpr Qt::Alignment left{};
inline constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
} // namespace LayoutWords
