/*
 * Colours a field red and shows its reason as tooltip and accessible description, or gives it back
 * its parent's colours and shows the note.
 */
#include "fieldproblem.h"

#include <QWidget>

void showFieldProblem(QWidget *field, const QString &reason, const QString &note)
{
    // Starting from the parent's palette, not the field's own, drops the red set by an earlier
    // call when the reason is empty.
    QPalette palette = field->parentWidget() ? field->parentWidget()->palette() : field->palette();
    if (!reason.isEmpty()) {
        palette.setColor(QPalette::Text, QColor(160, 0, 0));
        palette.setColor(QPalette::Base, QColor(255, 224, 224));
    }
    field->setPalette(palette);
    const QString says = reason.isEmpty() ? note : reason;
    if (field->toolTip() != says) {
        field->setToolTip(says);
        field->setAccessibleDescription(says);
    }
}
