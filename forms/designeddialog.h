#pragma once

#include "controllayout.h"
#include "formbuilder.h"

#include <QDialog>
#include <QList>

#include <functional>

// A modal window as its design draws it: a fixed client size given in twips, a caption without
// close box, the design font ("MS Sans Serif" 8.25, or the system's sans-serif font where it is
// missing), its controls built from its layout table and placed at their design geometry, centred
// on its owner when shown. Escape and the window manager's close request do nothing: only the
// window's own buttons end it, through done(). What the controls do is the deriving window's.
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

protected:
    template <typename Control = QWidget>
    Control *control(const QString &name) const
    {
        return qobject_cast<Control *>(m_builder.control(name));
    }

private:
    FormBuilder m_builder;
};
