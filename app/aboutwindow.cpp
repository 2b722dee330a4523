/*
 * Builds the about dialog in its constructor: an enlarged bold name label, a version label and a
 * default close button in one centred column. The window is then frozen at its natural size.
 */
#include "aboutwindow.h"

#include "messageboxes.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AboutWindow::AboutWindow(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("À propos"));

    auto *name = new QLabel(applicationTitle, this);
    QFont nameFont = name->font();
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.5);
    nameFont.setBold(true);
    name->setFont(nameFont);
    auto *version = new QLabel(QStringLiteral("Version 4.1"), this);
    auto *close = new QPushButton(QStringLiteral("Fermer"), this);
    close->setObjectName(QStringLiteral("Fermer"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(24, 18, 24, 14);
    column->setSpacing(10);
    for (QLabel *label : {name, version}) {
        label->setAlignment(Qt::AlignCenter);
        column->addWidget(label);
    }
    column->addWidget(close, 0, Qt::AlignCenter);
    // Fixing the size at the hint computed after the column is filled keeps the dialog from being
    // resized.
    setFixedSize(sizeHint());
}
