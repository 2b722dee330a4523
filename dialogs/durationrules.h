#pragma once

class DurationFields;
struct HandOver;

// The duration window's rules. While the user types it keeps the start within one day and the end
// not below 0, and shows the duration from start to end with whether the end falls on the next day
// (an end not after the start does; an end equal to the start makes a full day). At "Ok" it hands
// the duration and its tape label over; at "Annuler" only the dialog flag. It does no typing: the
// field input controller does that.
class DurationRules
{
public:
    DurationRules(DurationFields &fields, HandOver &handOver) : m_fields(fields), m_handOver(handOver) {}

    // The start field changed: "25h" or "24h3" become "24h00", a negative start "0h00".
    void startChanged();
    // The end field changed: a negative end becomes "0h00"; an end beyond a day is used unchanged.
    void endChanged();
    // Start 22h00, end 6h00: the duration 8 h 0 min, labelled "[22h00=>6h00=8h00]", waits for the tape.
    // The end shown in the label is brought back into its own day: end 50h00 shows as 2h00.
    void accept();
    // dialogOk false; the duration handed over before, if any, is left as it was.
    void cancel();

private:
    int clampedStart();
    void showDuration(int start);

    DurationFields &m_fields;
    HandOver &m_handOver;
};
