#include "fieldinputcontroller.h"

#include "beeper.h"
#include "characters.h"
#include "clock.h"
#include "editfield.h"
#include "focustarget.h"
#include "keyfilter.h"
#include "numbertext.h"
#include "separators.h"
#include "timetext.h"
#include "virtualkey.h"

#include <algorithm>
#include <optional>

namespace {

bool isStepOverSeparator(QChar ch)
{
    return isWrittenSeparator(ch) || ch == u'/';
}

bool isSeparatorText(const QString &text)
{
    return text == u"h" || text == u".";
}

// The character at a position, or a null character past the end.
QChar charAt(const QString &text, int position)
{
    return position >= 0 && position < text.size() ? text.at(position) : QChar();
}

void giveFocus(FocusTarget *target)
{
    if (target && target->isVisible() && target->isEnabled())
        target->takeFocus();
}

// A "0" that leads the number (past a "-") and is not followed by a separator.
bool hasRedundantZero(const QString &text, int signLength)
{
    return charAt(text, signLength) == u'0' && !isWrittenSeparator(charAt(text, signLength + 1));
}

} // namespace

// The working values of one call.
struct FieldInputController::Call
{
    EditField &field;
    FocusTarget *previous;
    FocusTarget *next;
    FieldKind kind;
    bool keyDown;      // false: a KeyPress, or a Click handled as one
    int code;          // the key or character code; 0 once a step has turned the key into no key
    int maxLength;
    int fractionWidth; // the separator and the fraction digits
    bool edited = false;
    // The text and caret before a separator was added by itself, to undo it when the edit is refused.
    std::optional<std::pair<QString, int>> beforeSeparatorAdded;

    bool isDate() const { return kind == FieldKind::Date; }
    bool numberKind() const { return kind == FieldKind::Number || kind == FieldKind::Hours; }
    // Number fields are tidied: a number with decimals, or hours and minutes.
    bool numberField() const
    {
        return (kind == FieldKind::Number && fractionWidth > 0) || kind == FieldKind::Hours;
    }
    QChar separator() const { return kind == FieldKind::Number ? u'.' : u'h'; }
    int wholeWidth() const { return maxLength - fractionWidth; }
    bool tall() const { return !numberKind() && field.heightTwips() > 500; }
    // In a multi-line field these keys move between lines.
    bool lineKey() const
    {
        if (keyDown)
            return code == VirtualKey::Enter || code == VirtualKey::Up || code == VirtualKey::Down;
        return code == CharacterCode::Enter;
    }
};

int FieldInputController::handleFieldEvent(EditField &field, FocusTarget *previous, FocusTarget *next,
                                           FieldKind kind, FieldEvent event, int code, int maxLength,
                                           int fractionWidth)
{
    Call call{field, previous, next, kind, event == FieldEvent::KeyDown, code, maxLength, fractionWidth, false, {}};
    if (kind == FieldKind::Hours) {
        call.fractionWidth = 3;
        call.maxLength = std::max(maxLength, 5);
    } else if (kind == FieldKind::Date) {
        call.maxLength = 13;
        call.fractionWidth = 3;
    }

    switch (event) {
    case FieldEvent::KeyDown:
    case FieldEvent::KeyPress:
        if (call.lineKey() && call.tall())
            return code;
        if (focusKey(call) == Flow::Return)
            return 0;
        break;
    case FieldEvent::GotFocus:
        gotFocus(call);
        return 0;
    case FieldEvent::Click:
        call.code = 0;
        call.edited = true;
        if (field.selectedLength() > 0)
            return 0; // a selection made with the mouse stays
        break;
    default:
        return 0; // a value cast from outside the events
    }

    if (prepareKey(call) == Flow::Return)
        return 0;
    if ((call.keyDown ? keyDown(call) : keyPress(call)) == Flow::Return)
        return 0;
    tidyUp(call);
    overwriteSelection(call);
    return 0;
}

void FieldInputController::gotFocus(Call &call)
{
    EditField &field = call.field;
    if (call.numberField()) {
        QString text = field.text();
        if (text.startsWith(u'+'))
            text.remove(0, 1);
        const int sign = text.startsWith(u'-') ? 1 : 0;
        if (isWrittenSeparator(charAt(text, sign)))
            text.insert(sign, u'0');
        if (text != field.text())
            field.replaceText(text);
    }
    m_savedText = field.text();
    m_insertMode = false;
    field.placeCaret(0);
    field.selectFromCaret(call.isDate() ? 1 : int(field.text().size()));
}

FieldInputController::Flow FieldInputController::focusKey(Call &call)
{
    const bool keyPress = !call.keyDown;
    if ((keyPress && call.code == CharacterCode::Enter)
        || (call.keyDown && (call.code == VirtualKey::PageDown || call.code == VirtualKey::Down))) {
        giveFocus(call.next);
        return Flow::Return;
    }
    if (call.keyDown && (call.code == VirtualKey::PageUp || call.code == VirtualKey::Up)) {
        giveFocus(call.previous);
        return Flow::Return;
    }
    if (keyPress && call.code == CharacterCode::Escape) {
        // Goes on as a refused key, which beeps.
        call.field.replaceText(m_savedText);
        call.field.placeCaret(0);
        call.code = 0;
    }
    return Flow::Continue;
}

FieldInputController::Flow FieldInputController::prepareKey(Call &call)
{
    EditField &field = call.field;
    if (call.maxLength < 2) {
        m_insertMode = false;
        if (field.selectedLength() == 0)
            field.selectFromCaret(1);
    }
    if (call.isDate()) {
        m_insertMode = false;
        if (field.text().size() < 10) {
            field.replaceText(dateText(m_clock.now().date()));
            field.placeCaret(0);
            field.selectFromCaret(1);
            m_beeper.beep();
            return Flow::Return;
        }
        const int caret = field.caret();
        if (caret == 2 || caret == 5 || caret == 10) {
            field.placeCaret(caret == 10 ? 9 : caret + 1);
            call.code = 0;
        }
        if (field.selectedLength() != 1)
            field.selectFromCaret(1);
    }
    if (field.selectedLength() == field.text().size())
        m_insertMode = false;
    return Flow::Continue;
}

FieldInputController::Flow FieldInputController::keyDown(Call &call)
{
    EditField &field = call.field;
    const int caret = field.caret();
    const int length = int(field.text().size());
    switch (call.code) {
    case VirtualKey::End:
        call.edited = true;
        field.placeCaret(call.isDate() ? 9 : length);
        break;
    case VirtualKey::Home:
        call.edited = true;
        field.placeCaret(0);
        break;
    case VirtualKey::Left:
        if (caret > 0) {
            field.placeCaret(caret - charWidthBefore(field.text(), caret));
            stepOffSeparator(call, -1);
            call.edited = true;
        }
        break;
    case VirtualKey::Right:
        if (caret < (call.isDate() ? length - 1 : length)) {
            call.edited = true;
            field.placeCaret(caret + charWidthAt(field.text(), caret));
            stepOffSeparator(call, +1);
        }
        break;
    case VirtualKey::Insert:
        if (!call.isDate())
            toggleInsert(call);
        return Flow::Return;
    case VirtualKey::Delete:
        if (!call.isDate())
            deleteAtCaret(call);
        break;
    default:
        break;
    }
    return Flow::Continue;
}

// In overwrite mode the caret never rests on a separator of a field with a fraction.
void FieldInputController::stepOffSeparator(Call &call, int direction)
{
    EditField &field = call.field;
    const int caret = field.caret();
    if (m_insertMode || call.fractionWidth <= 0 || !isStepOverSeparator(charAt(field.text(), caret)))
        return;
    if (direction < 0)
        field.placeCaret(caret == 0 ? 1 : caret - 1);
    else
        field.placeCaret(caret + 1);
}

void FieldInputController::toggleInsert(Call &call)
{
    if (call.maxLength < 2) {
        m_insertMode = false;
        return;
    }
    m_insertMode = !m_insertMode;
    call.field.selectFromCaret(m_insertMode ? 0 : 1);
}

void FieldInputController::deleteAtCaret(Call &call)
{
    EditField &field = call.field;
    call.edited = true;
    const int caret = field.caret();
    if (caret >= field.text().size())
        return;
    const int count = std::max(characterCount(field.text().mid(caret, field.selectedLength())), 1);
    for (int i = 0; i < count; ++i) {
        field.replaceText(deleteCharAt(field.text(), caret, call.fractionWidth));
        field.placeCaret(caret);
    }
}

FieldInputController::Flow FieldInputController::keyPress(Call &call)
{
    EditField &field = call.field;
    if (call.code == CharacterCode::Backspace && !call.isDate()) {
        const int caret = field.caret();
        if (caret > 0) {
            call.edited = true;
            const int start = caret - charWidthBefore(field.text(), caret);
            field.replaceText(deleteCharAt(field.text(), start, call.fractionWidth));
            field.placeCaret(start);
        }
        return Flow::Continue;
    }

    QString typed = filterKey(call.code, call.kind, field.caret(), m_beeper);
    int p = field.caret();
    if (typed.isEmpty()) {
        // A printable character that the filter refused has beeped once already: it beeps twice.
        call.code = 0;
        m_beeper.beep();
        return Flow::Continue;
    }
    call.edited = true;

    if (field.selectedLength() >= field.text().size()) {
        // The whole text is selected (an empty field counts): the character replaces it.
        if (call.numberKind() && typed == u"0")
            typed.clear(); // a number never begins with a typed zero
        if (call.numberKind())
            return applyNumberEdit(call, typed, typed.isEmpty() ? 0 : 1);
        field.replaceText(typed);
        field.placeCaret(int(typed.size()));
        return Flow::Continue;
    }
    if (field.selectedLength() == 0 && makeRoom(call, typed, p) == Flow::Return)
        return Flow::Return;
    return call.numberKind() ? typeIntoNumber(call, typed, p) : typeIntoText(call, typed, p);
}

// With no selection: refuses a character that the field has no room for, and adds the separator by
// itself when the whole part has just been filled. `typed` and `p` follow what it did.
FieldInputController::Flow FieldInputController::makeRoom(Call &call, QString &typed, int &p)
{
    EditField &field = call.field;
    const QString text = field.text();
    if (characterCount(text) >= call.maxLength) {
        m_beeper.beep();
        return Flow::Return;
    }
    if (call.fractionWidth <= 0)
        return Flow::Continue;

    const int wholeSize = wholeLength(text);
    const int fractionSize = fractionLength(text);
    const int wholeWidth = call.wholeWidth();
    const int caret = field.caret();
    const bool fractionFull = fractionSize >= call.fractionWidth - 1;
    if (wholeSize >= wholeWidth) {
        if (caret < wholeWidth) {
            if (isSeparatorText(typed))
                return Flow::Continue;
            m_beeper.beep();
            return Flow::Return;
        }
        if (caret == text.size() && text.size() == wholeWidth) {
            call.beforeSeparatorAdded = {text, caret};
            field.replaceText(text + call.separator());
            if (isSeparatorText(typed))
                typed.clear();
            field.placeCaret(int(field.text().size()));
            ++p;
        }
        if (p >= wholeWidth && fractionFull) {
            m_beeper.beep();
            return Flow::Return;
        }
    } else if (caret > wholeSize && fractionFull) {
        m_beeper.beep();
        return Flow::Return;
    }
    return Flow::Continue;
}

FieldInputController::Flow FieldInputController::typeIntoText(Call &call, const QString &typed, int p)
{
    EditField &field = call.field;
    const QString text = field.text();
    const int caret = field.caret();
    field.replaceText(text.left(caret) + typed + text.mid(caret + field.selectedLength()));
    // In a date the caret jumps over the "/".
    field.placeCaret(call.isDate() && (p == 1 || p == 4) ? p + 2 : p + int(typed.size()));
    return Flow::Continue;
}

FieldInputController::Flow FieldInputController::typeIntoNumber(Call &call, const QString &typed, int p)
{
    EditField &field = call.field;
    const QString text = field.text();
    const int caret = field.caret();
    const int selection = field.selectedLength();
    const QString replaced = text.left(caret) + typed + text.mid(caret + selection);

    if (typed == u"-" || typed == u"+") {
        if (typed == u"+" && text.startsWith(u'-'))
            return applyNumberEdit(call, text.mid(1), 0);
        if (typed == u"-" && !text.startsWith(u'-'))
            return applyNumberEdit(call, u'-' + text, 0);
        field.placeCaret(0);
        return Flow::Continue;
    }
    if (typed == u"0" && caret == 0) {
        // The "0" itself is not written: in overwrite mode it only removes the first character.
        if (m_insertMode || isWrittenSeparator(charAt(text, 0)))
            return Flow::Continue;
        return applyNumberEdit(call, text.mid(1), 0);
    }
    if (call.fractionWidth <= 0)
        return applyNumberEdit(call, replaced, p + 1);
    if (typed == call.separator()) {
        if (!m_insertMode && charAt(text, caret) == call.separator()) {
            field.placeCaret(caret + 1);
            return Flow::Continue;
        }
        // Typing the separator cuts off everything after it.
        const QString cut = wholePart(text.left(caret)) + typed;
        return applyNumberEdit(call, cut, int(cut.size()));
    }
    if (call.kind == FieldKind::Hours && p > 0 && charAt(text, caret - 1) == u'h' && typed > u"5")
        return Flow::Continue; // minutes start with 0 to 5; dropped without a beep
    if (selection > 0 && isWrittenSeparator(charAt(text, caret))) {
        // The digit takes the separator's place and the fraction goes, unless the whole part is full.
        if (wholeLength(text) < call.wholeWidth())
            return applyNumberEdit(call, text.left(caret) + typed, p + 1);
        field.placeCaret(p + 1);
        return Flow::Continue;
    }
    return applyNumberEdit(call, replaced, p + 1);
}

// Writes a number field's new text and caret, unless the text would break the field's limits: then
// the key is refused with a beep and the field keeps what it had before this key.
FieldInputController::Flow FieldInputController::applyNumberEdit(Call &call, const QString &text, int caret)
{
    EditField &field = call.field;
    const bool tooLong = text.size() > call.maxLength;
    const bool wholeTooLong = call.fractionWidth > 0 && wholeLength(text) > call.wholeWidth();
    if (tooLong || wholeTooLong) {
        if (call.beforeSeparatorAdded) {
            field.replaceText(call.beforeSeparatorAdded->first);
            field.placeCaret(call.beforeSeparatorAdded->second);
        }
        m_beeper.beep();
        return Flow::Return;
    }
    if (text != field.text())
        field.replaceText(text);
    field.placeCaret(caret);
    return Flow::Continue;
}

void FieldInputController::tidyUp(Call &call)
{
    if (call.maxLength < 2 || call.isDate())
        m_insertMode = false;
    if (!call.numberField())
        return;

    EditField &field = call.field;
    int q = field.caret();
    if (field.text().startsWith(u'+'))
        field.replaceText(field.text().mid(1));
    const int sign = field.text().startsWith(u'-') ? 1 : 0;
    while (hasRedundantZero(field.text(), sign)) {
        field.replaceText(field.text().remove(sign, 1));
        q = std::max(q - 1, 0);
        field.placeCaret(q);
    }
    if (isWrittenSeparator(charAt(field.text(), sign))) {
        field.replaceText(field.text().insert(sign, u'0'));
        field.placeCaret(q + 1);
    }
}

void FieldInputController::overwriteSelection(Call &call)
{
    EditField &field = call.field;
    if (call.code == 0 || call.edited)
        field.selectFromCaret(m_insertMode ? 0 : charWidthAt(field.text(), field.caret()));
}
