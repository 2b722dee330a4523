#pragma once

#include "fieldevent.h"
#include "fieldkind.h"

#include <QString>

class Beeper;
class Clock;
class EditField;
class FocusTarget;

// Does all the typing in the dialogs' text fields. Each controlled field hands it its events (a
// KeyDown with the key code, a KeyPress with the character code, 0 with the others); it edits the
// field's text, caret and selection itself, moves the focus on Enter, Up, Down, Page Up and
// Page Down, restores the text on Escape and beeps at refused keys. It returns the code to hand
// back to the field: 0 whenever the field's own handling must not run.
//
// Typing overwrites by default (the character right of the caret stays selected); Insert switches
// to inserting. An Hours field holds at most two hour digits, "h" and two minute digits, the first
// below 6. Number and Hours fields keep their text tidy and never exceed their limits: an edit that
// would leave more than maxLength characters, or more whole-part characters than
// maxLength - fractionWidth, is refused with a beep. It knows nothing of what the text means to
// the dialog.
//
// One controller serves every field of the program: the text a field had when it got the focus
// (restored by Escape) and the insert mode are kept here between calls.
class FieldInputController
{
public:
    FieldInputController(Beeper &beeper, Clock &clock) : m_beeper(beeper), m_clock(clock) {}

    // previous and next may be null.
    int handleFieldEvent(EditField &field, FocusTarget *previous, FocusTarget *next, FieldKind kind,
                         FieldEvent event, int code, int maxLength, int fractionWidth);

    const QString &savedText() const { return m_savedText; }
    bool insertMode() const { return m_insertMode; }

private:
    struct Call;
    enum class Flow { Continue, Return };

    void gotFocus(Call &call);
    Flow focusKey(Call &call);
    Flow prepareKey(Call &call);
    Flow keyDown(Call &call);
    void toggleInsert(Call &call);
    void deleteAtCaret(Call &call);
    void stepOffSeparator(Call &call, int direction);
    Flow keyPress(Call &call);
    Flow makeRoom(Call &call, QString &typed, int &p);
    Flow typeIntoText(Call &call, const QString &typed, int p);
    Flow typeIntoNumber(Call &call, const QString &typed, int p);
    Flow applyNumberEdit(Call &call, const QString &text, int caret);
    void tidyUp(Call &call);
    void overwriteSelection(Call &call);

    Beeper &m_beeper;
    Clock &m_clock;
    QString m_savedText;
    bool m_insertMode = false;
};
