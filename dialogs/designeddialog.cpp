#include "designeddialog.h"

#include "dialogcontrols.h"

DesignedDialog::DesignedDialog(QWidget *owner, const QString &caption, int widthTwips, int heightTwips)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(caption);
    setModal(true);
    QFont designFont(QStringLiteral("MS Sans Serif"));
    designFont.setStyleHint(QFont::SansSerif);
    designFont.setPointSizeF(8.25);
    setFont(designFont);
    // QDialog centres itself on its owner's window when it is first shown.
    setFixedSize(TwipsToPixels(widthTwips, logicalDpiX()), TwipsToPixels(heightTwips, logicalDpiY()));
}
