#pragma once

#include <QString>

#include <optional>

// A duration from the duration window: hours and minutes, and its tape text
// "[" start "=>" end "=" duration "]".
struct EnteredDuration
{
    int hours = 0;
    int minutes = 0;
    QString label;

    friend bool operator==(const EnteredDuration &, const EnteredDuration &) = default;
};

// The values that the main window and its modal dialogs hand to each other. The caller sets what a
// dialog reads, runs the dialog, then reads what it left. One object lives for the whole run; the
// application owns it and hands it by reference to every window that uses it.
struct HandOver
{
    bool dialogOk = false;           // the last modal dialog closed with its confirming button
    QString titleText;               // title handed to and from the title dialog
    bool titleIsNew = false;         // the title dialog opens for a new title
    // The duration last entered, while its label waits for the tape (durPending).
    std::optional<EnteredDuration> duration;
    int printedCount = 0;            // number of tape lines at the last confirmed print
    QString journalPath;             // path of the journal file
};
