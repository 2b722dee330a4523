// Fuzz target: the calculator of the main window, driven by every command and key a user has, with
// the title and duration windows typed into and message boxes answered by the input itself.
//
// Input: one action per byte: the letters of a calculator script (CalculatorScript, undo and redo
// among them), the key-downs
// among them followed by the display's own caret move when the calculator leaves the key, and:
//   mS,L the display's own caret move to S, L (numbers may be negative);
//   #N key-down N; $N key-press N; !N the toolkit's key N (Qt::Key), %N the same on the keypad,
//   delivered as the display field delivers them;
//   o n the next Yes/No question is answered "Oui" / "Non" (unanswered questions get "Oui");
//   J journal on or off; F journal writes fail or succeed; P a print of the whole tape is confirmed;
//   Gcc the user types the two characters cc into the sign box; g double click on the sign box;
//   "keys" the next title window gets these keys, then "Ok" (or ` in place of the closing " for
//   "Annuler"); [keys] the next duration window gets these keys in the start hour, ">" moving to
//   the end hour, then "Ok" (or } in place of ] for "Annuler").
// Every other byte does nothing. After each action every rule below is checked.
#include "bytereader.h"
#include "fuzzcheck.h"
#include "mirrorview.h"
#include "scripteddialogs.h"

#include "calculator.h"
#include "calculatorscript.h"
#include "fakes.h"
#include "journalsink.h"
#include "keystrokes.h"
#include "virtualkey.h"

#include <algorithm>

namespace {

struct FuzzJournal : JournalSink
{
    bool on = false;
    bool writes = true;
    bool journalOn() const override { return on; }
    bool appendLines(const QStringList &) override { return writes; }
};

bool digitsOnly(const QString &text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool insideText(const EditBuffer &b)
{
    return b.selStart() >= 0 && b.selStart() <= b.length() && b.selLength() >= 0
        && b.selLength() <= b.length() - b.selStart();
}

// The text a toolkit key event carries for a key code.
QString textOfQtKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Return:
    case Qt::Key_Enter: return QStringLiteral("\r");
    case Qt::Key_Escape: return QStringLiteral("\x1b");
    default: break;
    }
    if (qtKey < 32 || qtKey > 0x10FFFF)
        return {};
    const char32_t code = char32_t(qtKey);
    return QString::fromUcs4(&code, 1).toLower();
}

class CalculatorRun
{
public:
    explicit CalculatorRun(ByteReader &in) : m_in(in)
    {
        m_view.attach(m_calc);
        m_calc.start();
        m_calc.setShown(true);
        check();
    }

    long long play()
    {
        long long actions = 0;
        while (!m_in.atEnd()) {
            if (playByte(m_in.next())) {
                ++actions;
                check();
            }
        }
        return actions + m_dialogs.keysTyped();
    }

private:
    // False when the byte is no action.
    bool playByte(std::uint8_t byte)
    {
        if (m_script.play(byte, m_in))
            return true;
        switch (byte) {
        case 'm': {
            const int start = m_in.number();
            m_in.skip(',');
            m_calc.moveDisplaySelection(start, m_in.number());
            break;
        }
        case '#': keyDown(m_in.number()); break;
        case '$': {
            int code = m_in.number();
            m_calc.displayKeyPress(code);
            break;
        }
        case '!': toolkitKey(m_in.number(), Qt::NoModifier); break;
        case '%': toolkitKey(m_in.number(), Qt::KeypadModifier); break;
        case 'o': m_boxes.answers.append(true); break;
        case 'n': m_boxes.answers.append(false); break;
        case 'J': m_journal.on = !m_journal.on; break;
        case 'F': m_journal.writes = !m_journal.writes; break;
        case 'P': m_calc.tapePrinted(); break;
        case 'G':
            m_in.next(); // what is typed into the sign box is never read
            m_in.next();
            m_calc.changeSignBox();
            break;
        case 'g': m_calc.run(Command::SignBoxDoubleClick); break;
        case '"': m_dialogs.queueTitle(readScript('"', '`')); break;
        case '[': m_dialogs.queueDuration(readScript(']', '}')); break;
        default: return false;
        }
        return true;
    }

    ScriptedDialogs::Script readScript(std::uint8_t ok, std::uint8_t cancel)
    {
        ScriptedDialogs::Script script;
        script.ok = true; // a script cut short by the end of the input closes with "Ok"
        while (!m_in.atEnd()) {
            const std::uint8_t byte = m_in.next();
            if (byte == ok || byte == cancel) {
                script.ok = byte == ok;
                break;
            }
            script.keys.append(char(byte));
        }
        return script;
    }

    // A key-down; when the calculator leaves it, the display's own handling moves its caret.
    void keyDown(int code)
    {
        int left = code;
        m_calc.displayKeyDown(left);
        if (left != 0)
            ownCaretMove(left);
    }

    void toolkitKey(int qtKey, Qt::KeyboardModifiers modifiers)
    {
        const KeyStroke stroke = translateKey(qtKey, modifiers, textOfQtKey(qtKey));
        if (stroke.keyDown != 0)
            keyDown(stroke.keyDown);
        if (stroke.keyPress != -1) {
            int character = stroke.keyPress;
            m_calc.displayKeyPress(character);
        }
    }

    // What a single-line field does with the caret keys: Page Up, Page Down, End, Home, Left, Up,
    // Right, Down; every other key leaves the caret alone.
    void ownCaretMove(int code)
    {
        const ViewState shown = m_calc.viewState();
        const int length = int(shown.displayText.size());
        const int start = shown.displaySelStart;
        const int end = start + shown.displaySelLength;
        int caret = start;
        switch (code) {
        case VirtualKey::End: caret = length; break;
        case VirtualKey::Home: caret = 0; break;
        case VirtualKey::Left: caret = shown.displaySelLength > 0 ? start : std::max(start - 1, 0); break;
        case VirtualKey::Right: caret = shown.displaySelLength > 0 ? end : std::min(start + 1, length); break;
        case VirtualKey::PageUp: case VirtualKey::PageDown: case VirtualKey::Up: case VirtualKey::Down: break;
        default: return;
        }
        m_calc.moveDisplaySelection(caret, 0);
    }

    void check() const
    {
        const Operand &o = m_calc.operand();
        const QString joined = o.wholePart().text() + o.separatorPart().text() + o.fractionPart().text();
        require(o.display().text() == joined, "the display shows the whole part, the separator and the fraction joined");
        require(insideText(o.wholePart()) && insideText(o.separatorPart()) && insideText(o.fractionPart())
                    && insideText(o.display()),
                "every selection lies inside its text");
        // The display's own caret moves are the field's: the window is not told of them.
        ViewState now = m_calc.viewState();
        now.displaySelStart = m_view.shown().displaySelStart;
        now.displaySelLength = m_view.shown().displaySelLength;
        now.focusDisplay = m_view.shown().focusDisplay;
        require(now == m_view.shown(), "after every action the window shows the calculator's state");
        require(now.colour == (o.positive() ? TextColour::Positive : TextColour::Negative),
                "the display's colour follows the sign");
        if (!o.inError()) {
            require(o.wholePart().length() + o.fractionPart().length() <= maxDigits,
                    "outside the error state the operand has at most 12 digits");
            require(o.wholePart().length() > 0 && digitsOnly(o.wholePart().text()) && digitsOnly(o.fractionPart().text()),
                    "outside the error state the parts are digits and the whole part is never empty");
            const QString separator = o.separatorPart().text();
            require(separator.isEmpty() || separator == u"h" || separator == u".",
                    "the separator is h, a point or nothing");
        }
        checkTape();
    }

    void checkTape() const
    {
        const Tape &tape = m_calc.tape();
        require(tape.tapeLast() == tape.lineCount() - 1, "tapeLast is one less than the number of lines");
        for (int i = 0; i <= tape.tapeLast(); ++i)
            require(tape.at(i).kind == 0 || tape.at(i).kind == -1, "a line is a calculation or a title");
        require(m_view.rows() == tape.texts(), "the list shows the tape's lines");
        require(m_view.selectedRow() == tape.selected(), "the list selects the tape's selected line");
        if (m_calc.opPending() && !m_calc.inError()) {
            const int last = tape.tapeLast();
            require(last >= 0 && !tape.isTitle(last)
                        && tape.text(last).endsWith(u' ' + operatorSymbol(m_calc.pending().op) + u' '),
                    "the line of a pending operation is the last line, still open");
        }
    }

    ByteReader &m_in;
    ScriptedMessageBoxes m_boxes;
    FuzzJournal m_journal;
    CountingBeeper m_beeper;
    FixedClock m_clock;
    FieldInputController m_controller{m_beeper, m_clock};
    ScriptedDialogs m_dialogs{m_controller};
    MirrorView m_view;
    Calculator m_calc{m_boxes, m_journal, m_dialogs, m_beeper};
    CalculatorScript m_script{m_calc, [this](int key) { keyDown(key); }};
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
    return playInput<CalculatorRun>(in);
}
