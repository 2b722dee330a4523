#include "controlledfield.h"

#include "keystrokes.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>

ControlledField::ControlledField(QWidget *parent) : QLineEdit(parent)
{
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setDragEnabled(false);
}

int ControlledField::handle(FieldEvent event, int code)
{
    return m_handler ? m_handler(event, code) : code;
}

int ControlledField::caret() const
{
    return hasSelectedText() ? selectionStart() : cursorPosition();
}

int ControlledField::selectedLength() const
{
    return hasSelectedText() ? int(selectedText().size()) : 0;
}

void ControlledField::replaceText(const QString &text)
{
    // setText raises textChanged at once, as the dialogs' change rules expect.
    setText(text);
    setCursorPosition(0);
}

void ControlledField::placeCaret(int position)
{
    if (position < 0)
        return;
    setCursorPosition(std::min(position, int(QLineEdit::text().size())));
}

void ControlledField::selectFromCaret(int length)
{
    if (length < 0)
        return;
    const int start = caret();
    const int clamped = std::min(length, int(QLineEdit::text().size()) - start);
    if (clamped == 0) {
        setCursorPosition(start);
        return;
    }
    // Selected backwards, so that the caret stays at the selection's start.
    setSelection(start + clamped, -clamped);
}

int ControlledField::heightTwips() const
{
    return height() * 1440 / std::max(logicalDpiY(), 1);
}

void ControlledField::keyPressEvent(QKeyEvent *event)
{
    const KeyStroke stroke = translateKey(event->key(), event->modifiers(), event->text());
    if (stroke.keyPress == CharacterCode::Escape && QLineEdit::text() == m_textAtFocus) {
        event->ignore();
        return;
    }
    const bool hasKeyDown = stroke.keyDown != VirtualKey::None;
    const bool hasKeyPress = stroke.keyPress != CharacterCode::NoCharacter;
    bool ownHandling = hasKeyDown || hasKeyPress;
    // The key-press is delivered even when the key-down was consumed.
    if (hasKeyDown && handle(FieldEvent::KeyDown, stroke.keyDown) == 0)
        ownHandling = false;
    if (hasKeyPress && handle(FieldEvent::KeyPress, stroke.keyPress) == 0)
        ownHandling = false;
    if (ownHandling)
        QLineEdit::keyPressEvent(event);
    else
        event->accept();
}

// Characters composed by an input method arrive as key-presses of their own.
void ControlledField::inputMethodEvent(QInputMethodEvent *event)
{
    const QList<uint> codes = event->commitString().toUcs4();
    for (const uint code : codes)
        handle(FieldEvent::KeyPress, int(code));
    event->accept();
}

void ControlledField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    handle(FieldEvent::GotFocus, 0);
    // After the handler, which may tidy the text it keeps for Escape.
    m_textAtFocus = QLineEdit::text();
}

void ControlledField::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        QLineEdit::mousePressEvent(event);
    else
        event->accept();
}

void ControlledField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        event->accept(); // no paste of the selection clipboard
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    handle(FieldEvent::Click, 0);
}
