#include "displayfield.h"

#include "calculator.h"
#include "keystrokes.h"

#include <QAction>
#include <QKeyEvent>
#include <QMouseEvent>

namespace {

// Keys that only move the caret or the selection, or copy it: the field's own handling of them
// cannot change the display's text.
bool movesCaretOnly(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return event->matches(QKeySequence::SelectAll) || event->matches(QKeySequence::Copy);
    }
}

} // namespace

DisplayField::DisplayField(Calculator &calculator, QWidget *parent)
    : QLineEdit(parent), m_calculator(calculator)
{
    // No paste, drop, input method or context menu: the display's text changes only through the
    // calculator.
    setDragEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setFocusPolicy(Qt::StrongFocus);
}

void DisplayField::showState(const QString &text, int selStart, int selLength)
{
    m_shownSelStart = selStart;
    m_shownSelLength = selLength;
    if (QLineEdit::text() != text)
        setText(text);
    if (selLength > 0)
        setSelection(selStart, selLength);
    else
        setCursorPosition(selStart);
}

void DisplayField::showHint(const QString &hint)
{
    if (toolTip() == hint)
        return;
    setToolTip(hint);
    setAccessibleDescription(hint);
}

int DisplayField::selectionStart() const
{
    return hasSelectedText() ? QLineEdit::selectionStart() : cursorPosition();
}

int DisplayField::selectionLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

bool DisplayField::event(QEvent *event)
{
    // The field would keep Ctrl+C, Ctrl+V, Ctrl+Z... for its own editing; the window's copy, paste
    // and undo actions take them instead.
    if (event->type() == QEvent::ShortcutOverride) {
        const QKeySequence pressed(static_cast<QKeyEvent *>(event)->keyCombination());
        for (const QAction *action : window()->findChildren<QAction *>()) {
            if (action->shortcuts().contains(pressed)) {
                event->ignore();
                return true;
            }
        }
    }
    return QLineEdit::event(event);
}

void DisplayField::keyPressEvent(QKeyEvent *event)
{
    const KeyStroke stroke = translateKey(event->key(), event->modifiers(), event->text());
    event->accept();
    bool unhandled = false;
    if (stroke.keyDown != VirtualKey::None) {
        int code = stroke.keyDown;
        m_calculator.displayKeyDown(code);
        unhandled = code != VirtualKey::None;
    }
    if (unhandled && movesCaretOnly(event))
        ownCaretMove(event);
    if (stroke.keyPress != CharacterCode::NoCharacter) {
        int character = stroke.keyPress;
        m_calculator.displayKeyPress(character);
    }
}

void DisplayField::ownCaretMove(QKeyEvent *event)
{
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (text() != before)
        setText(before); // never expected; the display's text belongs to the calculator
    m_shownSelStart = selectionStart();
    m_shownSelLength = selectionLength();
    m_calculator.moveDisplaySelection(m_shownSelStart, m_shownSelLength);
}

void DisplayField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // The field drops its selection when another control takes the focus (a click on the tape, a
    // modal window), while the calculator keeps it: show it again.
    showState(text(), m_shownSelStart, m_shownSelLength);
}

void DisplayField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept(); // no paste of the X11 selection
        return;
    }
    QLineEdit::mousePressEvent(event);
}

void DisplayField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton)
        m_calculator.clickDisplay(selectionStart(), selectionLength());
}

void DisplayField::inputMethodEvent(QInputMethodEvent *event)
{
    event->ignore();
}
