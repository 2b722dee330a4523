#pragma once

#include "controllayout.h"
#include "formbuilder.h"

#include <QDialog>
#include <QList>

class QAbstractButton;

#include <functional>

// A modal window as its design draws it: a fixed client size given in twips, a caption without
// close box, the design font ("MS Sans Serif" 8.25, or the system's sans-serif font where it is
// missing), its controls built from its layout table and placed at their design geometry, centred
// on its owner when shown. The window manager's close request does nothing: only the window's own
// buttons end it, through done(). Escape in a field whose text changed since it got the focus
// restores that text; otherwise it presses the window's escape button, when it has one. A field
// of the window's own class does its own restoring and lets an Escape with nothing to restore go.
// What the controls do is the deriving window's.
class DesignedDialog : public QDialog
{
    Q_OBJECT

public:
    // The widget of a row whose class is the window's own, or nullptr for the builder's.
    using ControlMaker = std::function<QWidget *(const ControlLayout &row)>;

    // Builds and places the controls in table order, which is also the tab order.
    DesignedDialog(QWidget *owner, const WindowLayout &window, const QList<ControlLayout> &controls,
                   const ControlMaker &make = {});

    void reject() override {}
    // Runs the window modally, then gives the keyboard back to its owner's window.
    int exec() override;

protected:
    // The button that Escape presses: the window's "Annuler".
    void setEscapeButton(QAbstractButton *button) { m_escapeButton = button; }
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    template <typename Control = QWidget>
    Control *control(const QString &name) const
    {
        return qobject_cast<Control *>(m_builder.control(name));
    }

private:
    FormBuilder m_builder;
    QAbstractButton *m_escapeButton = nullptr;
    QString m_textAtFocus; // of the builder's field that last got the focus
};
