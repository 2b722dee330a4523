/*
 * Builds one fixed palette for the designed windows: every role is set for all colour groups, then
 * a few Disabled roles are replaced with greys.
 */
#include "designpalette.h"

namespace {

const QColor text(Qt::black);
const QColor field(Qt::white);
const QColor buttonFace(239, 239, 239);
const QColor selection(48, 140, 198);
const QColor disabledText(128, 128, 128);
const QColor disabledSelection(145, 145, 145);

} // namespace

QPalette designPalette(const QColor &window)
{
    QPalette palette;
    const auto all = [&palette](QPalette::ColorRole role, const QColor &colour) {
        palette.setColor(QPalette::All, role, colour);
    };
    // An invalid window colour gives the button grey, 239.
    all(QPalette::Window, window.isValid() ? window : buttonFace);
    all(QPalette::WindowText, text);
    all(QPalette::Base, field);
    all(QPalette::AlternateBase, buttonFace.lighter(104));
    all(QPalette::ToolTipBase, QColor(255, 255, 220));
    all(QPalette::ToolTipText, text);
    QColor placeholder = text;
    placeholder.setAlpha(128);
    all(QPalette::PlaceholderText, placeholder);
    all(QPalette::Text, text);
    all(QPalette::Button, buttonFace);
    all(QPalette::ButtonText, text);
    all(QPalette::BrightText, Qt::white);
    all(QPalette::Light, buttonFace.lighter(150));
    all(QPalette::Midlight, buttonFace.darker(130).lighter(110));
    all(QPalette::Mid, buttonFace.darker(130));
    // Shades come from the button grey: darker(150) divides its value, 239, by 1.5, about 159;
    // lighter(150) would pass 255 and so yields white.
    all(QPalette::Dark, buttonFace.darker(150));
    all(QPalette::Shadow, buttonFace.darker(150).darker(135));
    all(QPalette::Highlight, selection);
    all(QPalette::HighlightedText, Qt::white);
    all(QPalette::Link, QColor(0, 0, 255));
    all(QPalette::LinkVisited, QColor(255, 0, 255));
    // Disabled text turns grey; the Disabled group keeps the All colours for every role not set
    // here.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    // A disabled field gets a button's grey ground instead of white.
    palette.setColor(QPalette::Disabled, QPalette::Base, buttonFace);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, disabledSelection);
    return palette;
}
