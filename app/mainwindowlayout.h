#pragma once

#include "controllayout.h"

#include <QList>

// The layout table of the main window: every control with its container, position and size in
// twips, caption, font, colours, tool tip and accessible name, in the order in which the window
// enumerates them (containers before what they hold). Data only; FormBuilder turns it into widgets.
class MainWindowLayout
{
public:
    static WindowLayout Window();
    static QList<ControlLayout> Controls();
};
