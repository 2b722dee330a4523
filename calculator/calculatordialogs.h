#pragma once

#include "enteredduration.h"

#include <QString>

#include <optional>

// The modal dialogs that the calculator opens. Each call builds the dialog afresh, shows it
// modally and returns its answer once it is closed and unloaded: nothing when it was cancelled.
class CalculatorDialogs
{
public:
    virtual ~CalculatorDialogs() = default;
    // The title window, opened on `current` (empty: a new title). The text confirmed, which may be
    // empty (an emptied title is deleted).
    virtual std::optional<QString> askTitle(const QString &current) = 0;
    // The duration window: the duration confirmed with its tape label.
    virtual std::optional<EnteredDuration> askDuration() = 0;
};
