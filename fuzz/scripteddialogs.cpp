/*
 * Plays the title and duration windows without widgets. Each ask takes the next queued script, or
 * an empty cancelled one when none is left. It focuses the window's field through the field input
 * controller and turns each key byte into its stroke's key-down and key-press events. It then
 * accepts or cancels through the window's own rules and returns their answer.
 */
#include "scripteddialogs.h"

#include "bytekeys.h"
#include "durationrules.h"
#include "titlerules.h"

namespace {
// As the windows hand their fields to the controller.
constexpr int titleLength = 30;
constexpr int hoursLength = 5;
constexpr int hoursFraction = 3;
}

void ScriptedDialogs::Field::replaceText(const QString &text)
{
    // Only a real change runs the change rule, so a rule that writes a field's current text back
    // does not call itself again.
    const bool differs = text != buffer.text();
    buffer.setText(text);
    if (differs && changed)
        changed();
}

void ScriptedDialogs::focus(Field &field, FieldKind kind, int maxLength, int fractionWidth)
{
    m_controller.handleFieldEvent(field, nullptr, nullptr, kind, FieldEvent::GotFocus, 0, maxLength, fractionWidth);
}

void ScriptedDialogs::type(Field &field, FieldKind kind, int maxLength, int fractionWidth, std::uint8_t byte)
{
    const auto send = [&](FieldEvent event, int code) {
        m_controller.handleFieldEvent(field, nullptr, nullptr, kind, event, code, maxLength, fractionWidth);
    };
    const KeyStroke stroke = strokeForByte(byte);
    if (stroke.keyDown != VirtualKey::None)
        send(FieldEvent::KeyDown, stroke.keyDown);
    if (stroke.keyPress != CharacterCode::NoCharacter)
        send(FieldEvent::KeyPress, stroke.keyPress);
    // Counted once per byte, even when its stroke sends no event at all.
    ++m_keysTyped;
}

std::optional<QString> ScriptedDialogs::askTitle(const QString &current)
{
    TitleRules rules(current);
    const Script script = m_titles.isEmpty() ? Script{} : m_titles.takeFirst();
    Field title;
    title.buffer.setText(rules.initialText());
    focus(title, FieldKind::Text, titleLength, 0);
    for (const char byte : script.keys)
        type(title, FieldKind::Text, titleLength, 0, std::uint8_t(byte));
    if (script.ok)
        rules.accept(title.text());
    else
        rules.cancel();
    return rules.answer();
}

std::optional<EnteredDuration> ScriptedDialogs::askDuration()
{
    DurationRules rules(*this);
    const Script script = m_durations.isEmpty() ? Script{} : m_durations.takeFirst();
    // The window opens on its design texts, with the focus in the start hour.
    m_start = Field{};
    // The design texts go straight into the buffers before the callbacks are set, so they run no
    // change rule.
    m_end = Field{};
    m_start.buffer.setText(QStringLiteral("0h00"));
    m_end.buffer.setText(QStringLiteral("0h00"));
    m_start.changed = [&rules] { rules.startChanged(); };
    m_end.changed = [&rules] { rules.endChanged(); };
    Field *field = &m_start;
    focus(*field, FieldKind::Hours, hoursLength, hoursFraction);
    for (const char byte : script.keys) {
        // A '>' is never typed. It focuses the end hour, and later keys stay there for the rest of
        // the script.
        if (byte == '>') {
            field = &m_end;
            focus(*field, FieldKind::Hours, hoursLength, hoursFraction);
            continue;
        }
        type(*field, FieldKind::Hours, hoursLength, hoursFraction, std::uint8_t(byte));
    }
    if (script.ok)
        rules.accept();
    else
        rules.cancel();
    // The callbacks capture rules that end with this call. Clearing them here keeps later
    // setStartText or setEndText calls from reaching rules that no longer exist.
    m_start.changed = nullptr;
    m_end.changed = nullptr;
    return rules.answer();
}
