// Fuzz target: the dialogs' field input controller, on one field of any kind, length and fraction
// width, with every event a field hands it.
//
// Input: a header, then one event per byte.
//   byte 0: the kind, one Latin-1 character: "m" Text, "M" UpperCaseText, "n" DigitsAndPunctuation,
//           "N" Number, "H" Hours, "D" Date, any other NumberCharacters;
//   byte 1: maxLength + '0'; byte 2: fractionWidth + '0';
//   byte 3: flags + '0': 1 tall field, 2 and 4 the owner's rewrite (2: a start hour kept within
//           the day, 4: an end hour kept from going negative), 8 no previous control, 16 no next
//           control, 32 neighbours hidden, 64 neighbours disabled;
//   the field's text up to "|", then its caret + '0' and its selection length + '0'.
// Events: 1 GotFocus; 2 Click; 3 Click after the mouse left selection (start, length as bytes);
//   20 KeyDown with a 16-bit code; 21 KeyPress with a 24-bit code; 22 an event by a two-letter
//   name ("CK" Click, "GF" GotFocus, "KD" KeyDown, "KP" KeyPress, with code 0; any other name is
//   no event); 23 another field got the focus (length byte, then its text); 24 the owner set the
//   text (length byte, then the text); every other byte is a key (bytekeys.h), delivered as the
//   field delivers it: its KeyDown, then its KeyPress.
#include "bytekeys.h"
#include "bytereader.h"
#include "fuzzcheck.h"

#include "beeper.h"
#include "clock.h"
#include "editbuffer.h"
#include "editfield.h"
#include "fieldinputcontroller.h"
#include "focustarget.h"
#include "timetext.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace {

enum EventByte : std::uint8_t {
    GotFocusByte = 1,
    ClickByte = 2,
    MouseSelectionByte = 3,
    RawKeyDownByte = 20,
    RawKeyPressByte = 21,
    NamedEventByte = 22,
    OtherFieldByte = 23,
    OwnerTextByte = 24,
};

enum Flag {
    Tall = 1,
    KeepsStartInDay = 2,
    KeepsEndPositive = 4,
    NoPrevious = 8,
    NoNext = 16,
    NeighboursHidden = 32,
    NeighboursDisabled = 64,
};

struct SilentBeeper : Beeper
{
    void beep() override {}
};

struct FixedClock : Clock
{
    QDateTime now() const override { return QDateTime(QDate(2025, 12, 14), QTime(9, 5)); }
};

struct Neighbour : FocusTarget
{
    bool visible = true;
    bool enabled = true;
    bool isVisible() const override { return visible; }
    bool isEnabled() const override { return enabled; }
    void takeFocus() override {}
};

// A dialog field: an edit buffer with a height, whose owner may rewrite each text set, as the
// duration window's hour fields do.
struct Field : EditField
{
    EditBuffer buffer;
    int height = 285;
    int flags = 0;

    QString text() const override { return buffer.text(); }
    int caret() const override { return buffer.selStart(); }
    int selectedLength() const override { return buffer.selLength(); }
    void replaceText(const QString &text) override
    {
        buffer.setText(text);
        const int minutes = timeTextToMinutes(text);
        if ((flags & KeepsStartInDay) && minutes > 1440)
            buffer.setText(QStringLiteral("24h00"));
        else if ((flags & (KeepsStartInDay | KeepsEndPositive)) && minutes < 0)
            buffer.setText(QStringLiteral("0h00"));
    }
    void placeCaret(int position) override { buffer.setSelStart(position); }
    void selectFromCaret(int length) override { buffer.setSelLength(length); }
    int heightTwips() const override { return height; }
};

// A text an hours field can hold: an optional "-", digits, then "h" and digits, nothing before the
// "h" but the sign and digits. The field's own texts ("0h00", "24h00") and what typing makes of them.
bool hoursForm(const QString &text)
{
    const auto isDigit = [&text](qsizetype i) {
        return i < text.size() && text.at(i) >= u'0' && text.at(i) <= u'9';
    };
    qsizetype i = text.startsWith(u'-') ? 1 : 0;
    const qsizetype wholeStart = i;
    while (isDigit(i))
        ++i;
    if (i == text.size())
        return true;
    if (i == wholeStart || text.at(i) != u'h')
        return false;
    ++i;
    while (isDigit(i))
        ++i;
    return i == text.size();
}

FieldKind kindOfLetter(std::uint8_t letter)
{
    switch (letter) {
    case 'm': return FieldKind::Text;
    case 'M': return FieldKind::UpperCaseText;
    case 'n': return FieldKind::DigitsAndPunctuation;
    case 'N': return FieldKind::Number;
    case 'H': return FieldKind::Hours;
    case 'D': return FieldKind::Date;
    default: return FieldKind::NumberCharacters;
    }
}

std::optional<FieldEvent> eventNamed(const QString &name)
{
    static const QHash<QString, FieldEvent> events = {
        {"CK", FieldEvent::Click}, {"GF", FieldEvent::GotFocus}, {"KD", FieldEvent::KeyDown},
        {"KP", FieldEvent::KeyPress}};
    const auto found = events.constFind(name);
    return found == events.constEnd() ? std::nullopt : std::optional(*found);
}

QString latin1Text(ByteReader &in, int length)
{
    QString text;
    for (int i = 0; i < length && !in.atEnd(); ++i)
        text += QChar(in.next());
    return text;
}

class FieldRun
{
public:
    explicit FieldRun(ByteReader &in) : m_in(in) { readHeader(); }

    long long play()
    {
        long long actions = 0;
        while (!m_in.atEnd()) {
            playEvent(m_in.next());
            ++actions;
        }
        return actions;
    }

private:
    void readHeader()
    {
        m_kind = kindOfLetter(m_in.next());
        m_maxLength = int(m_in.next()) - '0';
        m_fractionWidth = int(m_in.next()) - '0';
        const int flags = std::uint8_t(m_in.next() - '0');
        m_field.flags = flags;
        m_field.height = flags & Tall ? 600 : 285;
        m_previous.visible = m_next.visible = !(flags & NeighboursHidden);
        m_previous.enabled = m_next.enabled = !(flags & NeighboursDisabled);
        m_previousTarget = flags & NoPrevious ? nullptr : &m_previous;
        m_nextTarget = flags & NoNext ? nullptr : &m_next;
        QString text;
        while (!m_in.atEnd() && m_in.peek() != '|')
            text += QChar(m_in.next());
        m_in.skip('|');
        m_field.buffer.setText(text);
        m_field.buffer.setSelStart(int(m_in.next()) - '0');
        m_field.buffer.setSelLength(int(m_in.next()) - '0');
        // A kind "H" field holds at least five characters.
        m_hoursLimit = std::max(m_maxLength, 5);
    }

    void playEvent(std::uint8_t byte)
    {
        switch (byte) {
        case GotFocusByte: send(FieldEvent::GotFocus, 0); return;
        case ClickByte: send(FieldEvent::Click, 0); return;
        case MouseSelectionByte:
            m_field.placeCaret(m_in.next());
            m_field.selectFromCaret(m_in.next());
            send(FieldEvent::Click, 0);
            return;
        case RawKeyDownByte: send(FieldEvent::KeyDown, std::int16_t(m_in.next() | m_in.next() << 8)); return;
        case RawKeyPressByte: {
            const int code = m_in.next() | m_in.next() << 8 | m_in.next() << 16;
            send(FieldEvent::KeyPress, code & 0x800000 ? code - 0x1000000 : code);
            return;
        }
        case NamedEventByte:
            // The controller ignores what is no event: there is nothing to send.
            if (const std::optional<FieldEvent> event = eventNamed(latin1Text(m_in, 2)))
                send(*event, 0);
            return;
        case OtherFieldByte: otherFieldGetsFocus(); return;
        case OwnerTextByte:
            m_field.replaceText(latin1Text(m_in, m_in.next()));
            checkField();
            return;
        default: break;
        }
        const KeyStroke stroke = strokeForByte(byte);
        if (stroke.keyDown != VirtualKey::None)
            send(FieldEvent::KeyDown, stroke.keyDown);
        if (stroke.keyPress != CharacterCode::NoCharacter)
            send(FieldEvent::KeyPress, stroke.keyPress);
    }

    void otherFieldGetsFocus()
    {
        Field other;
        other.buffer.setText(latin1Text(m_in, m_in.next() & 15));
        m_controller.handleFieldEvent(other, nullptr, nullptr, m_kind, FieldEvent::GotFocus, 0, m_maxLength,
                                       m_fractionWidth);
    }

    void send(FieldEvent event, int code)
    {
        // Escape brings back the text the field had when it got the focus, so typing keeps an
        // hours field within its limit only from a text it can hold, with such a text saved.
        const bool limitApplies = m_kind == FieldKind::Hours && holdable(m_field.text()) && holdable(m_controller.savedText());
        const int result = m_controller.handleFieldEvent(m_field, m_previousTarget, m_nextTarget, m_kind, event,
                                                         code, m_maxLength, m_fractionWidth);
        require(result == 0 || result == code, "the controller hands back 0 or the key's own code");
        checkField();
        if (limitApplies)
            require(m_field.text().size() <= m_hoursLimit, "typing keeps an hours field within its limit");
    }

    bool holdable(const QString &text) const { return text.size() <= m_hoursLimit && hoursForm(text); }

    void checkField() const
    {
        const EditBuffer &b = m_field.buffer;
        require(b.selStart() >= 0 && b.selStart() <= b.length(), "the field's caret lies in its text");
        require(b.selLength() >= 0 && b.selLength() <= b.length() - b.selStart(),
                "the field's selection lies in its text");
    }

    ByteReader &m_in;
    SilentBeeper m_beeper;
    FixedClock m_clock;
    FieldInputController m_controller{m_beeper, m_clock};
    Field m_field;
    Neighbour m_previous;
    Neighbour m_next;
    FocusTarget *m_previousTarget = nullptr;
    FocusTarget *m_nextTarget = nullptr;
    FieldKind m_kind = FieldKind::Text;
    int m_maxLength = 0;
    int m_fractionWidth = 0;
    int m_hoursLimit = 5;
};

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzing();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ByteReader in(data, size);
    return playInput<FieldRun>(in);
}
