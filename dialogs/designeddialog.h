#pragma once

#include <QDialog>

// A modal window as the dialogs' designs draw it: a fixed client size given in twips, a caption
// without close box, the design font ("MS Sans Serif" 8.25, or the system's sans-serif font where it
// is missing), centred on its owner when shown. Escape and the window manager's close request do
// nothing: only the window's own buttons end it, through done().
class DesignedDialog : public QDialog
{
    Q_OBJECT

public:
    DesignedDialog(QWidget *owner, const QString &caption, int widthTwips, int heightTwips);

    void reject() override {}
};
