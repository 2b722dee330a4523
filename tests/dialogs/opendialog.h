#pragma once

#include "fakes.h"
#include "fieldinputcontroller.h"

#include <QString>
#include <QTest>

// A dialog window as the user meets it: built over its own field controller, shown, active, the
// focus where the window put it. Counts the beeps of its fields.
template <typename Dialog>
struct OpenDialog
{
    CountingBeeper beeper;
    FixedClock clock;
    FieldInputController controller{beeper, clock};
    Dialog dialog;

    // args: what the dialog takes before its field controller (the title being edited).
    template <typename... Args>
    explicit OpenDialog(Args &&...args) : dialog(std::forward<Args>(args)..., controller, nullptr)
    {
        dialog.show();
        dialog.activateWindow();
    }
    bool active() { return QTest::qWaitForWindowActive(&dialog); }

    template <typename Control>
    Control *child(QLatin1StringView name) const { return dialog.template findChild<Control *>(name); }
};
