#pragma once

#include <QDialog>

// The about window: the product name, its version and a "Fermer" button that closes it. It has no
// close box; the caller shows it modally and deletes it afterwards.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
};
