#pragma once

#include "enteredduration.h"

#include <optional>

class DurationFields;

// The duration window's rules. While the user types it keeps the start within one day and the end
// not below 0, and shows the duration from start to end with whether the end falls on the next day
// (an end not after the start does; an end equal to the start makes a full day). At "Ok" it answers
// the duration and its tape label; at "Annuler" nothing. It does no typing: the field input
// controller does that.
class DurationRules
{
public:
    explicit DurationRules(DurationFields &fields) : m_fields(fields) {}

    // The start field changed: "25h" or "24h3" become "24h00", a negative start "0h00".
    void startChanged();
    // The end field changed: a negative end becomes "0h00"; an end beyond a day is used unchanged.
    void endChanged();
    // Start 22h00, end 6h00: the duration 8 h 0 min, labelled "[22h00=>6h00=8h00]".
    // The end shown in the label is brought back into its own day: end 50h00 shows as 2h00.
    void accept();
    void cancel() { m_answer.reset(); }
    // The duration confirmed; nothing while the window was cancelled or is still open.
    const std::optional<EnteredDuration> &answer() const { return m_answer; }

private:
    int clampedStart();
    void showDuration(int start);

    DurationFields &m_fields;
    std::optional<EnteredDuration> m_answer;
};
