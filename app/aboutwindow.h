#pragma once

#include <QDialog>

// The about window: the product name, its version and a "Fermer" button that closes it. It has no
// close box; "Fermer" and Escape close it. The caller shows it modally.
class AboutWindow : public QDialog
{
    Q_OBJECT

public:
    explicit AboutWindow(QWidget *parent = nullptr);
};
