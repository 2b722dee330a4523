#pragma once

#include "controllayout.h"

#include <QList>

#include <array>

// The controls that the code and the tests reach, by their object names in the layout table.
namespace MainWindowControls {
constexpr QLatin1StringView SignField{"Text1"};
constexpr QLatin1StringView Display{"Text2"};
constexpr QLatin1StringView DecimalFrame{"Frame4"};
constexpr QLatin1StringView DecimalHours{"Label1"};
constexpr std::array<QLatin1StringView, 10> Digits{
    QLatin1StringView("Com0"), QLatin1StringView("Com1"), QLatin1StringView("Com2"), QLatin1StringView("Com3"),
    QLatin1StringView("Com4"), QLatin1StringView("Com5"), QLatin1StringView("Com6"), QLatin1StringView("Com7"),
    QLatin1StringView("Com8"), QLatin1StringView("Com9")};
constexpr QLatin1StringView Separator{"Comhp"};
constexpr QLatin1StringView SignToggle{"Compm"};
constexpr QLatin1StringView EraseDigit{"Command3"};
constexpr QLatin1StringView Escape{"Comesc"};
constexpr QLatin1StringView Clear{"Command2"};
constexpr QLatin1StringView PrintTape{"Command7"};
constexpr QLatin1StringView InsertTitle{"Command6"};
constexpr QLatin1StringView Multiply{"Commul"};
constexpr QLatin1StringView Divide{"Comdiv"};
constexpr QLatin1StringView Plus{"Complus"};
constexpr QLatin1StringView Minus{"Commoins"};
constexpr QLatin1StringView Duration{"Command5"};
constexpr QLatin1StringView Equals{"Command1"};
constexpr QLatin1StringView TapeFrame{"Frame8"};
constexpr QLatin1StringView Tape{"List1"};
constexpr QLatin1StringView HoursMode{"Option1_0"};
constexpr QLatin1StringView DecimalMode{"Option1_1"};
constexpr QLatin1StringView JournalBox{"Check1"};
constexpr QLatin1StringView About{"Command4"};
constexpr QLatin1StringView Help{"Command8"};
// The buttons that are not keys of the keypad: Enter on one of them presses it.
constexpr std::array<QLatin1StringView, 7> OwnCommands{PrintTape, InsertTitle, Duration, HoursMode, DecimalMode,
                                                       About, Help};
} // namespace MainWindowControls

// The layout table of the main window: every control with its container, position and size in
// twips, caption, font, colours, tool tip and accessible name, in the order in which the window
// enumerates them (containers before what they hold). Data only; FormBuilder turns it into widgets.
class MainWindowLayout
{
public:
    static WindowLayout window();
    static QList<ControlLayout> controls();
};
