/*
 * Builds a modal dialog from its layout tables, restores a field's text on Escape through an event
 * filter, presses the escape button otherwise, and gives the keyboard back to the owner once exec
 * returns.
 */
#include "designeddialog.h"

#include "keyboardback.h"
#include "twipscale.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLineEdit>

DesignedDialog::DesignedDialog(QWidget *owner, const WindowLayout &window, const QList<ControlLayout> &controls,
                               const ControlMaker &make)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_builder(this)
{
    m_builder.dressWindow(window);
    setModal(true);
    // With bold left empty, the dialog's current weight stays; the style hint lets a missing
    // family fall back to a sans-serif one.
    QFont designFont = m_builder.font(ControlFont{QStringLiteral("MS Sans Serif"), 8.25, {}}, font());
    designFont.setStyleHint(QFont::SansSerif);
    setFont(designFont);
    // QDialog centres itself on its owner's window when it is first shown.
    const TwipScale scale(logicalDpiX());
    setFixedSize(scale.toPixels(window.clientTwips.width()), scale.toPixels(window.clientTwips.height()));
    for (const ControlLayout &row : controls) {
        QWidget *made = make ? make(row) : nullptr;
        QWidget *control = m_builder.build(row, made);
        // Placing looks the control up by name, so it must follow build.
        m_builder.place(row);
        if (!made && qobject_cast<QLineEdit *>(control))
            control->installEventFilter(this);
    }
}

int DesignedDialog::exec()
{
    const int result = QDialog::exec();
    takeKeyboardBack(parentWidget());
    return result;
}

void DesignedDialog::keyPressEvent(QKeyEvent *event)
{
    // Only a bare Escape with an enabled button clicks it; anything else, Escape included, goes to
    // QDialog, whose reject does nothing here.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && m_escapeButton
        && m_escapeButton->isEnabled()) {
        m_escapeButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

bool DesignedDialog::eventFilter(QObject *watched, QEvent *event)
{
    auto *field = qobject_cast<QLineEdit *>(watched);
    if (!field)
        return QDialog::eventFilter(watched, event);
    if (event->type() == QEvent::FocusIn) {
        m_textAtFocus = field->text();
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape
               && field->text() != m_textAtFocus) {
        field->setText(m_textAtFocus);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
