#pragma once

#include "fakes.h"
#include "fieldinputcontroller.h"
#include "handover.h"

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

    explicit OpenDialog(HandOver &handOver) : dialog(handOver, controller, nullptr)
    {
        dialog.show();
        dialog.activateWindow();
    }
    bool active() { return QTest::qWaitForWindowActive(&dialog); }

    template <typename Control>
    Control *child(QLatin1StringView name) const { return dialog.template findChild<Control *>(name); }
};
