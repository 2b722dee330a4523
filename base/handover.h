#pragma once

#include <QString>

// The values that the main window and its modal dialogs hand to each other. The caller sets what a
// dialog reads, runs the dialog, then reads what it left. One object lives for the whole run; the
// application owns it and hands it by reference to every window that uses it.
struct HandOver
{
    bool dialogOk = false;           // the last modal dialog closed with its confirming button
    QString titleText;               // title handed to and from the title dialog
    bool titleIsNew = false;         // the title dialog opens for a new title
    int durHours = 0;                // duration from the duration dialog
    int durMinutes = 0;
    QString durLabel;                // its tape text: "[" start "=>" end "=" duration "]"
    bool durPending = false;         // a duration was entered and its label waits for the tape
    int printedCount = 0;            // number of tape lines at the last confirmed print
    QString journalPath;             // path of the journal file
};
