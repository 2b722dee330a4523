/*
 * Feeds FieldInputController the events a dialog field would hand over, using a BufferField with
 * counting neighbours, and checks the resulting text, caret, selection, beeps and focus moves. Rig
 * holds one controller with its beeper and fixed clock, the field, its previous and next controls,
 * and the kind, length and fraction width passed with every event. Rig::type() turns a compact key
 * string into the GotFocus, Click, KeyDown and KeyPress events of handleFieldEvent(), so each
 * table row reads as a sequence of keys. Further tests check the code handleFieldEvent() returns,
 * focus moves to hidden, disabled or absent neighbours, and the text Escape restores.
 */
#include "fieldinputcontroller.h"

#include "bufferfield.h"
#include "fakes.h"
#include "virtualkey.h"

#include <QHash>
#include <QTest>

// Registers both enums so they can be table columns and be read back with QFETCH.
Q_DECLARE_METATYPE(FieldKind)
Q_DECLARE_METATYPE(FieldEvent)

namespace {

// A field with its neighbours, typed into the way a dialog's field hands its events over.
struct Rig
{
    CountingBeeper beeper;
    FixedClock clock; // 14/12/2025
    // Members are built in declaration order, so the beeper and clock exist before the controller
    // is given them.
    FieldInputController controller{beeper, clock};
    BufferField field;
    CountingFocus previous;
    CountingFocus next;
    // The defaults describe an hours field of length 5 with 3 as fraction width; the tests
    // overwrite them as needed.
    FieldKind kind = FieldKind::Hours;
    int maxLength = 5;
    int fractionWidth = 3;

    // Every event goes through the same controller call with this rig's neighbours and settings,
    // and the code handleFieldEvent() returns is passed back for returnedCode to check.
    int send(FieldEvent event, int code)
    {
        return controller.handleFieldEvent(field, &previous, &next, kind, event, code, maxLength,
                                           fractionWidth);
    }

    // Keys separated by blanks: "<Focus>" and "<Click>" are events, "<Left>" and the like named keys,
    // any other single character a typed character (its key-down, then its key-press).
    void type(const QString &keys)
    {
        using namespace VirtualKey;
        // Character code for a key that types nothing; such a key sends only its key-down.
        const int none = CharacterCode::NoCharacter;
        static const QHash<QString, FieldEvent> events = {
            {"<Focus>", FieldEvent::GotFocus}, {"<Click>", FieldEvent::Click}};
        static const QHash<QString, std::pair<int, int>> named = {
            {"<BS>", {Backspace, CharacterCode::Backspace}}, {"<Enter>", {Enter, CharacterCode::Enter}},
            {"<Esc>", {Escape, CharacterCode::Escape}},      {"<Space>", {Space, CharacterCode::Space}},
            {"<PgUp>", {PageUp, none}},   {"<PgDn>", {PageDown, none}}, {"<End>", {End, none}},
            {"<Home>", {Home, none}},     {"<Left>", {Left, none}},     {"<Up>", {Up, none}},
            {"<Right>", {Right, none}},   {"<Down>", {Down, none}},     {"<Ins>", {Insert, none}},
            {"<Del>", {Delete, none}},
        };
        // SkipEmptyParts lets rows use extra blanks; a blank itself is typed as "<Space>". For
        // example, "<Focus> 7 3" sends GotFocus, then a key-down and key-press for '7', then the
        // same for '3'.
        for (const QString &key : keys.split(u' ', Qt::SkipEmptyParts)) {
            if (events.contains(key)) {
                send(events.value(key), 0);
                continue;
            }
            // A named key takes its key code and character code from the table; anything else goes
            // through typedKey().
            const auto [down, press] = named.contains(key) ? named.value(key) : typedKey(key);
            // A character with no virtual key, such as "é" or an emoji, sends only its key-press,
            // and a named key with no character sends only its key-down.
            if (down != None)
                send(FieldEvent::KeyDown, down);
            if (press != none)
                send(FieldEvent::KeyPress, press);
        }
    }

    // Maps a typed character to the pair a keyboard gives: the virtual key of its upper-case
    // letter or digit, or of one of a few punctuation keys ('+' uses the Equals key), together
    // with the character's own code. For example, "h" gives ('H', 'h'), while "é" is outside A to
    // Z, so its key-down is None.
    static std::pair<int, int> typedKey(const QString &key)
    {
        // toUcs4 yields the whole code point, so an emoji gives one code and not its first UTF-16
        // unit.
        const int code = int(key.toUcs4().front());
        const char32_t upper = QChar::toUpper(char32_t(code)); // an emoji is past what one QChar holds
        static const QHash<int, int> punctuation = {{'-', VirtualKey::Minus}, {'.', VirtualKey::Period},
                                                    {'+', VirtualKey::Equals}, {',', VirtualKey::Comma},
                                                    {'/', VirtualKey::Slash}};
        int down = VirtualKey::None;
        if ((code >= '0' && code <= '9') || (upper >= U'A' && upper <= U'Z'))
            down = int(upper);
        else
            down = punctuation.value(code, VirtualKey::None);
        return {down, code};
    }

    // Names the neighbour that took the focus: "both", "previous", "next", or an empty string for
    // none, matching the focus column.
    QString focusMoved() const
    {
        if (previous.focused && next.focused)
            return QStringLiteral("both");
        return previous.focused ? QStringLiteral("previous") : next.focused ? QStringLiteral("next") : QString();
    }
};

} // namespace

class TestFieldInputController : public QObject
{
    Q_OBJECT

private slots:
    // Each row sets the field's kind, length, fraction width, text, caret and selection, types the
    // keys, and gives the expected text, caret, selection, beep count and focus move.
    void typing_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<int>("maxLength");
        QTest::addColumn<int>("fractionWidth");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("selection");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("expectedText");
        QTest::addColumn<int>("expectedCaret");
        QTest::addColumn<int>("expectedSelection");
        QTest::addColumn<int>("beeps");
        QTest::addColumn<QString>("focus");

        // All hours rows use length 5 and fraction width 3; the focus column defaults to no move.
        auto hours = [](const char *name, const QString &text, int caret, int selection, const QString &keys,
                        const QString &expected, int expectedCaret, int expectedSelection, int beeps,
                        const QString &focus = {}) {
            QTest::newRow(name) << FieldKind::Hours << 5 << 3 << text << caret << selection << keys << expected
                                << expectedCaret << expectedSelection << beeps << focus;
        };
        hours("focus selects the whole text", "0h00", 0, 0, "<Focus>", "0h00", 0, 4, 0);
        hours("first digit replaces the text", "0h00", 0, 0, "<Focus> 7", "7", 1, 0, 0);
        hours("second digit", "0h00", 0, 0, "<Focus> 7 3", "73", 2, 0, 0);
        // With two hour digits typed, the third digit lands after an h put in before it: "73"
        // becomes "73h3", with the caret at 4.
        hours("h added when the hours are full", "0h00", 0, 0, "<Focus> 7 3 3", "73h3", 4, 0, 0);
        hours("minutes completed", "0h00", 0, 0, "<Focus> 7 3 3 0", "73h30", 5, 0, 0);
        // The fifth character fills the 5-character field, so the next digit beeps and changes
        // nothing.
        hours("full field beeps", "0h00", 0, 0, "<Focus> 7 3 3 0 1", "73h30", 5, 0, 1);
        // In "7h", the digit after h is the first minutes digit: 9 is dropped without a beep,
        // while 4 in the next row goes in.
        hours("first minutes digit above 5 dropped silently", "7h", 2, 0, "9", "7h", 2, 0, 0);
        hours("first minutes digit up to 5", "7h", 2, 0, "9 4", "7h4", 3, 0, 0);
        // In overwrite mode, the caret at 2 selects the h; typing h or a point steps past it to 3
        // and keeps a one-character selection.
        hours("h over h steps over it", "12h30", 2, 1, "h", "12h30", 3, 1, 0);
        hours("point over h steps over it", "12h30", 2, 1, ".", "12h30", 3, 1, 0);
        // <Ins> switches to insert mode; a full field has no room for the separator, so it beeps.
        hours("insert mode: separator in a full field beeps", "12h30", 2, 0, "<Ins> h", "12h30", 2, 0, 1);
        hours("insert mode: separator cuts the minutes", "12h3", 2, 0, "<Ins> h", "12h", 3, 0, 0);
        // A digit over a selected h joins the hours and drops the minutes, so "1h30" becomes "15".
        // When the hours already hold two digits, the digit steps over h instead.
        hours("digit over selected h drops the minutes", "1h30", 1, 1, "5", "15", 2, 0, 0);
        hours("digit over selected h with full hours", "12h30", 2, 1, "5", "12h30", 3, 1, 0);
        // A minus goes in front and leaves the caret and selection where they were; a second minus
        // changes nothing, and a plus takes the minus away.
        hours("minus in front", "7h30", 0, 1, "-", "-7h30", 0, 1, 0);
        hours("second minus changes nothing", "7h30", 0, 1, "- -", "-7h30", 0, 1, 0);
        hours("plus removes the minus", "7h30", 0, 1, "- +", "7h30", 0, 1, 0);
        hours("minus on a short number", "7", 1, 0, "-", "-7", 0, 1, 0);
        // A zero typed over the first digit removes that digit: "12h30" becomes "2h30". The same
        // zero in insert mode changes nothing.
        hours("zero at the start removes the first digit", "12h30", 0, 1, "0", "2h30", 0, 1, 0);
        hours("zero at the start in insert mode", "1h30", 0, 0, "<Ins> 0", "1h30", 0, 0, 0);
        // Removing the only hour digit of "5h" puts a 0 back, giving "0h" with the caret moved
        // past it to 1.
        hours("zero before h gets its zero back", "5h", 0, 1, "0", "0h", 1, 1, 0);
        hours("whole text selected, zero empties it", "12h30", 0, 5, "0", "", 0, 0, 0);
        hours("whole text selected, h becomes 0h", "0h00", 0, 4, "h", "0h", 2, 0, 0);
        hours("hours full: only the separator before them", "12", 0, 0, "3", "12", 0, 0, 1);
        hours("minutes full", "7h30", 4, 0, "5", "7h30", 4, 0, 1);
        hours("insert mode: a second hour digit", "7h30", 0, 0, "<Ins> 1", "17h30", 1, 0, 0);
        hours("refused letter beeps twice", "7h30", 0, 1, "x", "7h30", 0, 1, 2);
        // With the caret at 2 in "7h30", Backspace deletes the h, and the minutes go with it,
        // leaving "7".
        hours("Backspace after h takes the minutes", "7h30", 2, 1, "<BS>", "7", 1, 0, 0);
        // Backspace on "10" at caret 1 removes the "1"; the lone zero left over empties the field.
        hours("Backspace to a lone zero empties", "10", 1, 0, "<BS>", "", 0, 0, 0);
        hours("Backspace at the start", "7h30", 0, 1, "<BS>", "7h30", 0, 1, 0);
        hours("Delete the first minutes digit", "7h35", 2, 1, "<Del>", "7h5", 2, 1, 0);
        hours("Delete the separator takes the minutes", "7h35", 1, 1, "<Del>", "7", 1, 0, 0);
        // Deleting "12" from "12h30" leaves "h30", which gets its leading 0 back as "0h30", with
        // the caret on the h.
        hours("Delete two selected characters", "12h30", 0, 2, "<Del>", "0h30", 1, 1, 0);
        hours("Escape restores the text", "8h00", 0, 0, "<Focus> 9 <Esc>", "8h00", 0, 1, 1);
        // A click with no selection selects one character and beeps once, while a selection the
        // mouse made is kept without a beep.
        hours("click without selection", "7h30", 1, 0, "<Click>", "7h30", 1, 1, 1);
        hours("click keeps the mouse's selection", "7h30", 1, 2, "<Click>", "7h30", 1, 2, 0);
        // Left from caret 3, just after h, skips over h to 1; in insert mode the next row stops on
        // h at 2.
        hours("Left steps off h", "12h30", 3, 1, "<Left>", "12h30", 1, 1, 0);
        hours("Left at the start", "12h30", 0, 1, "<Left>", "12h30", 0, 1, 0);
        hours("insert mode: Left rests on h", "12h3", 3, 0, "<Ins> <Left>", "12h3", 2, 0, 0);
        hours("Right steps over h", "12h30", 1, 1, "<Right>", "12h30", 3, 1, 0);
        hours("Right at the end", "7h30", 4, 0, "<Right>", "7h30", 4, 0, 0);
        hours("Home", "12h30", 3, 1, "<Home>", "12h30", 0, 1, 0);
        // End puts the caret after the last character, where there is nothing left to select.
        hours("End", "12h30", 0, 1, "<End>", "12h30", 5, 0, 0);
        // Insert drops the one-character overwrite selection, and a second Insert brings it back.
        hours("Insert clears the selection", "12h30", 1, 1, "<Ins>", "12h30", 1, 0, 0);
        hours("Insert twice selects again", "12h30", 1, 1, "<Ins> <Ins>", "12h30", 1, 1, 0);
        // The focus step tidies the text before selecting it all: a leading separator gets a 0, a
        // minus stays first, and a plus is dropped.
        hours("focus completes a leading separator", "h30", 0, 0, "<Focus>", "0h30", 0, 4, 0);
        hours("focus keeps the minus first", "-h30", 0, 0, "<Focus>", "-0h30", 0, 5, 0);
        hours("focus drops a plus", "+5", 0, 0, "<Focus>", "5", 0, 1, 0);
        // Enter, Down and Page Down move the focus to the next control, while Up and Page Up move
        // it to the previous one, all without touching the text.
        hours("Enter moves on", "7h30", 0, 1, "<Enter>", "7h30", 0, 1, 0, "next");
        hours("Down moves on", "7h30", 0, 1, "<Down>", "7h30", 0, 1, 0, "next");
        hours("Page Down moves on", "7h30", 0, 1, "<PgDn>", "7h30", 0, 1, 0, "next");
        hours("Up moves back", "7h30", 0, 1, "<Up>", "7h30", 0, 1, 0, "previous");
        hours("Page Up moves back", "7h30", 0, 1, "<PgUp>", "7h30", 0, 1, 0, "previous");
        // The number limits hold whatever the edit.
        hours("insert before h into full hours", "12h", 3, 0, "<Ins> <Left> 3", "12h", 2, 0, 1);
        // A minus would make "24h01" six characters, past the length of 5, so it beeps instead.
        hours("minus on a full field", "24h01", 0, 1, "-", "24h01", 0, 1, 1);
        hours("minus on full hours", "12", 0, 1, "-", "12", 0, 1, 1);
        hours("digit over a selection holding h", "12h30", 1, 2, "5", "12h30", 1, 2, 1);
        hours("minus after full hours takes no h", "73", 2, 0, "-", "73", 2, 0, 1);

        // Same columns as the hours rows, with the kind, length and fraction width given per row.
        auto row = [](const char *name, FieldKind kind, int maxLength, int fractionWidth, const QString &text,
                      int caret, int selection, const QString &keys, const QString &expected, int expectedCaret,
                      int expectedSelection, int beeps, const QString &focus = {}) {
            QTest::newRow(name) << kind << maxLength << fractionWidth << text << caret << selection << keys
                                << expected << expectedCaret << expectedSelection << beeps << focus;
        };
        const FieldKind number = FieldKind::Number;
        const FieldKind date = FieldKind::Date;
        const FieldKind plainText = FieldKind::Text;
        // Like h in hours, a point is put in before the digit that does not fit the whole part:
        // after "12", keys 3 and 4 give "123.4".
        row("number: point added when the whole part is full", number, 6, 3, "12", 2, 0, "3 4", "123.4", 5, 0, 0);
        row("number: point in insert mode cuts the decimals", number, 6, 3, "12.34", 1, 0, "<Ins> .", "1.", 2, 0, 0);
        // Unlike the first minutes digit, a first decimal above 5 is kept.
        row("number: first decimal above 5 is kept", number, 6, 3, "1.", 2, 0, "9", "1.9", 3, 0, 0);
        // With a fraction width of 0, the point is a plain character and no zero or separator
        // tidying happens.
        row("number without decimals: point is a character", number, 4, 0, "12", 2, 0, ".", "12.", 3, 0, 0);
        row("number without decimals: no tidying", number, 4, 0, "5", 0, 1, "0", "", 0, 0, 0);
        // With length 2, the minus beeps because "-99" is too long; the 9 then overwrites the
        // selected first digit and moves the caret to 1.
        row("number: minus beyond the length", number, 2, 0, "99", 0, 1, "- 9", "99", 1, 1, 1);
        // A click on a date field with too short a text fills in the FixedClock's day and beeps
        // once.
        row("date: short text becomes today", date, 10, 0, "", 0, 0, "<Click>", "14/12/2025", 0, 1, 1);
        // Overwriting the first day digit moves the caret past the slash, from 1 to 3.
        row("date: digit, caret jumps the slash", date, 10, 0, "14/12/2025", 1, 1, "2", "12/12/2025", 3, 1, 0);
        // A caret resting on a slash first moves right onto the month digit at 3, which the 0
        // overwrites; the caret ends at 4.
        row("date: caret on a slash moves right", date, 10, 0, "14/12/2025", 2, 1, "0", "14/02/2025", 4, 1, 0);
        row("date: refused day digit beeps twice", date, 10, 0, "14/12/2025", 0, 1, "4", "14/12/2025", 0, 1, 2);
        row("date: Backspace beeps", date, 10, 0, "14/12/2025", 4, 1, "<BS>", "14/12/2025", 4, 1, 1);
        // The last digit of a 10-character date is at 9; End and Right stop there and keep it
        // selected.
        row("date: End goes to the last digit", date, 10, 0, "14/12/2025", 0, 1, "<End>", "14/12/2025", 9, 1, 0);
        row("date: Right stops at the last digit", date, 10, 0, "14/12/2025", 9, 1, "<Right>", "14/12/2025", 9, 1, 0);
        row("date: Insert keeps overwriting", date, 10, 0, "14/12/2025", 0, 1, "<Ins> 2", "24/12/2025", 1, 1, 0);
        row("date: Delete does nothing", date, 10, 0, "14/12/2025", 3, 1, "<Del>", "14/12/2025", 3, 1, 0);
        // At 30 characters, a key in insert position beeps, while overwriting a selected character
        // still works.
        row("text: 31st character beeps", plainText, 30, 0, QString(30, u'a'), 30, 0, "x", QString(30, u'a'), 30, 0, 1);
        row("text: overwriting at the limit", plainText, 30, 0, QString(30, u'a'), 3, 1, "x",
            QStringLiteral("aaaxaaaaaaaaaaaaaaaaaaaaaaaaaa"), 4, 1, 0);
        row("text: a character replaces the whole text", plainText, 30, 0, "Semaine 12", 0, 10, "x", "x", 1, 0, 0);
        row("text: insert mode", plainText, 30, 0, "abcd", 1, 0, "<Ins> x", "axbcd", 2, 0, 0);
        row("text: overwrite mode", plainText, 30, 0, "abcd", 1, 1, "x", "axcd", 2, 1, 0);
        row("text: accented letter", plainText, 30, 0, "", 0, 0, QStringLiteral("é"), QStringLiteral("é"), 1, 0, 0);
        row("text: blank", plainText, 30, 0, "ab", 2, 0, "<Space>", "ab ", 3, 0, 0);
        // GotFocus turns insert mode back off, so after it Home then x overwrites the "a" instead
        // of inserting.
        row("text: focus resets insert mode", plainText, 30, 0, "abcd", 1, 0, "<Ins> <Focus> <Home> x", "xbcd", 1, 1,
            0);
        // With a length of 1, insert mode still overwrites.
        row("text: length 1 never inserts", plainText, 1, 0, "a", 0, 0, "<Ins> b", "b", 1, 0, 0);
        row("text: Delete two selected", plainText, 30, 0, "abcd", 1, 2, "<Del>", "ad", 1, 1, 0);
        row("text: Backspace", plainText, 30, 0, "abcd", 2, 1, "<BS>", "acd", 1, 1, 0);
        // Without a GotFocus first, Escape leaves the field empty and beeps once.
        row("text: Escape without focus empties", plainText, 30, 0, "abcd", 2, 1, "<Esc>", "", 0, 0, 1);
        row("text: Enter moves on", plainText, 30, 0, "abc", 1, 1, "<Enter>", "abc", 1, 1, 0, "next");
        // An emoji is one character of two UTF-16 units, never cut in two.
        const QString e = QString::fromUcs4(U"\U0001F600");
        // Carets count UTF-16 units: after the emoji (2 units) and "a" (1), the caret is at 3.
        row("text: emoji then a letter", plainText, 30, 0, "", 0, 0, e + " a", e + "a", 3, 0, 0);
        // The overwrite selection on an emoji covers both of its units, giving a selection of 2.
        row("text: overwrite selects the whole emoji", plainText, 30, 0, "a" + e, 0, 1, "x", "x" + e, 1, 2, 0);
        row("text: a letter over an emoji", plainText, 30, 0, e + "b", 0, 2, "x", "xb", 1, 1, 0);
        // Left from 3 lands before the emoji at 1 and selects both of its units.
        row("text: Left over an emoji", plainText, 30, 0, "a" + e + "b", 3, 0, "<Left>", "a" + e + "b", 1, 2, 0);
        row("text: Right over an emoji", plainText, 30, 0, "a" + e + "b", 1, 0, "<Ins> <Right>", "a" + e + "b", 3, 0, 0);
        row("text: Backspace takes the emoji", plainText, 30, 0, "a" + e + "b", 3, 0, "<BS>", "ab", 1, 1, 0);
        row("text: Delete takes the emoji", plainText, 30, 0, "a" + e + "b", 1, 2, "<Del>", "ab", 1, 1, 0);
        row("text: Delete two selected with an emoji", plainText, 30, 0, "a" + e + "bc", 1, 3, "<Del>", "ac", 1, 1, 0);
        // Lengths count characters: 29 emoji are 58 units yet leave room for one letter, while 30
        // emoji, 60 units, fill the field and the letter beeps.
        row("text: 29 emoji leave room for one more", plainText, 30, 0, e.repeated(29), 58, 0, "b", e.repeated(29) + "b",
            59, 0, 0);
        row("text: 30 emoji fill the field", plainText, 30, 0, e.repeated(30), 60, 0, "b", e.repeated(30), 60, 0, 1);
        row("upper case: a letter raised", FieldKind::UpperCaseText, 10, 0, "", 0, 0, "a", "A", 1, 0, 0);
        const FieldKind digitsAndPunctuation = FieldKind::DigitsAndPunctuation;
        // A letter refused by a field of digits and punctuation counts two beeps, like a refused
        // letter in hours.
        row("digits and punctuation: letter beeps twice", digitsAndPunctuation, 10, 0, "", 0, 0, "a", "", 0, 0, 2);
        row("digits and punctuation: minus is a character", digitsAndPunctuation, 10, 0, "12", 2, 0, "-", "12-", 3, 0,
            0);
        // Filtered as a number, edited as a text.
        row("number characters: a leading zero is kept", FieldKind::NumberCharacters, 5, 0, "", 0, 0, "0", "0", 1, 0,
            0);
    }
    // Sets the buffer directly, so the starting caret and selection are exactly the row's; QTEST
    // compares against the named expected columns.
    void typing()
    {
        QFETCH(FieldKind, kind);
        QFETCH(int, maxLength);
        QFETCH(int, fractionWidth);
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, selection);
        QFETCH(QString, keys);

        Rig rig;
        rig.kind = kind;
        rig.maxLength = maxLength;
        rig.fractionWidth = fractionWidth;
        rig.field.buffer.setText(text);
        rig.field.buffer.setSelStart(caret);
        rig.field.buffer.setSelLength(selection);
        rig.type(keys);

        QTEST(rig.field.text(), "expectedText");
        QTEST(rig.field.caret(), "expectedCaret");
        QTEST(rig.field.selectedLength(), "expectedSelection");
        QTEST(rig.beeper.beeps, "beeps");
        QTEST(rig.focusMoved(), "focus");
    }

    // The field's own handling runs only for the keys that move between the lines of a tall field.
    void returnedCode_data()
    {
        QTest::addColumn<FieldKind>("kind");
        QTest::addColumn<int>("height");
        QTest::addColumn<FieldEvent>("event");
        QTest::addColumn<int>("code");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("focused");
        const FieldKind text = FieldKind::Text;
        const FieldEvent down = FieldEvent::KeyDown;
        const FieldEvent press = FieldEvent::KeyPress;
        const int enterDown = VirtualKey::Enter;
        const int enterPress = CharacterCode::Enter;
        const int up = VirtualKey::Up;
        const int downKey = VirtualKey::Down;
        // In a field taller than 500 twips, Enter, Up and Down come back as their own codes with
        // no focus move, while Page Down still moves on and returns 0.
        QTest::newRow("tall: Enter down") << text << 600 << down << enterDown << enterDown << 0;
        QTest::newRow("tall: Enter press") << text << 600 << press << enterPress << enterPress << 0;
        QTest::newRow("tall: Up") << text << 600 << down << up << up << 0;
        QTest::newRow("tall: Down") << text << 600 << down << downKey << downKey << 0;
        QTest::newRow("tall: Page Down moves on") << text << 600 << down << int(VirtualKey::PageDown) << 0 << 1;
        // The character code of "&" is the key code of Up.
        QTest::newRow("tall: ampersand is typed") << text << 600 << press << int('&') << 0 << 0;
        // A tall hours field still moves on at Enter, but NumberCharacters, edited as text, hands
        // Enter back.
        QTest::newRow("tall number field: Enter") << FieldKind::Hours << 600 << press << enterPress << 0 << 1;
        QTest::newRow("tall number characters: Enter")
            << FieldKind::NumberCharacters << 600 << press << enterPress << enterPress << 0;
        // 500 twips is not over the threshold, so Enter moves on there.
        QTest::newRow("500 twips is not tall") << text << 500 << press << enterPress << 0 << 1;
        QTest::newRow("letter") << text << 285 << press << int('a') << 0 << 0;
        QTest::newRow("arrow") << text << 285 << down << int(VirtualKey::Left) << 0 << 0;
        QTest::newRow("click") << text << 600 << FieldEvent::Click << 0 << 0 << 0;
        // An event value outside the enum returns 0 and moves no focus.
        QTest::newRow("a value outside the events") << text << 285 << FieldEvent(-1) << enterPress << 0 << 0;
    }
    // Sends one event per row and checks only the returned code and the number of focus moves.
    void returnedCode()
    {
        QFETCH(FieldKind, kind);
        QFETCH(int, height);
        QFETCH(FieldEvent, event);
        QFETCH(int, code);
        Rig rig;
        rig.kind = kind;
        rig.field.height = height;
        rig.field.buffer.setText(QStringLiteral("abc"));
        QTEST(rig.send(event, code), "result");
        QTEST(rig.next.focused + rig.previous.focused, "focused");
    }

    void focusGoesOnlyToAControlThatCanTakeIt_data()
    {
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<int>("focused");
        QTest::newRow("visible and enabled") << true << true << 1;
        QTest::newRow("hidden") << false << true << 0;
        QTest::newRow("disabled") << true << false << 0;
    }
    // Enter moves the focus only to a neighbour that is both visible and enabled; otherwise
    // nothing moves, the text stays and there is no beep.
    void focusGoesOnlyToAControlThatCanTakeIt()
    {
        QFETCH(bool, visible);
        QFETCH(bool, enabled);
        Rig rig;
        rig.next.visible = visible;
        rig.next.enabled = enabled;
        rig.field.buffer.setText(QStringLiteral("7h30"));
        rig.type(QStringLiteral("<Enter>"));
        QTEST(rig.next.focused, "focused");
        QCOMPARE(rig.field.text(), QStringLiteral("7h30"));
        QCOMPARE(rig.beeper.beeps, 0);
    }

    // With null neighbours, the focus keys and Enter return 0 and leave the text as it was,
    // without a beep.
    void focusKeysWithoutNeighbours()
    {
        Rig rig;
        rig.field.buffer.setText(QStringLiteral("7h30"));
        for (const int key : {VirtualKey::PageUp, VirtualKey::PageDown, VirtualKey::Up, VirtualKey::Down}) {
            QCOMPARE(rig.controller.handleFieldEvent(rig.field, nullptr, nullptr, FieldKind::Hours, FieldEvent::KeyDown,
                                                     key, 5, 3),
                     0);
        }
        QCOMPARE(rig.controller.handleFieldEvent(rig.field, nullptr, nullptr, FieldKind::Hours, FieldEvent::KeyPress,
                                                 CharacterCode::Enter, 5, 3),
                 0);
        QCOMPARE(rig.field.text(), QStringLiteral("7h30"));
        QCOMPARE(rig.beeper.beeps, 0);
    }

    // Escape restores what the field held when it got the focus, after the focus step's tidying.
    void escapeRestoresTheTidiedText()
    {
        // The focus step drops the "+" and adds a 0, so "+h5" is saved as "0h5". The digits then
        // replace it, and Escape restores "0h5", not the raw text.
        Rig rig;
        rig.field.buffer.setText(QStringLiteral("+h5"));
        rig.type(QStringLiteral("<Focus> 1 2 <Esc>"));
        QCOMPARE(rig.controller.savedText(), QStringLiteral("0h5"));
        QCOMPARE(rig.field.text(), QStringLiteral("0h5"));
    }

    // One controller serves every field: each field's focus step takes over the saved text.
    void savedTextFollowsTheFocus()
    {
        Rig rig;
        BufferField other;
        other.buffer.setText(QStringLiteral("9h15"));
        rig.field.buffer.setText(QStringLiteral("8h00"));
        // The other field's GotFocus replaces the saved text, so Escape in the first field now
        // restores "9h15", the other field's text.
        rig.type(QStringLiteral("<Focus> 1"));
        rig.controller.handleFieldEvent(other, nullptr, nullptr, FieldKind::Hours, FieldEvent::GotFocus, 0, 5, 3);
        rig.controller.handleFieldEvent(rig.field, nullptr, nullptr, FieldKind::Hours, FieldEvent::KeyPress,
                                        CharacterCode::Escape, 5, 3);
        QCOMPARE(rig.field.text(), QStringLiteral("9h15"));
    }
};

// No widget is built here, so a core application is enough.
QTEST_GUILESS_MAIN(TestFieldInputController)
#include "tst_fieldinputcontroller.moc"
