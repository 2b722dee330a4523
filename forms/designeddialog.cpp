#include "designeddialog.h"

#include "twipscale.h"

DesignedDialog::DesignedDialog(QWidget *owner, const WindowLayout &window, const QList<ControlLayout> &controls,
                               const ControlMaker &make)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_builder(this)
{
    m_builder.dressWindow(window);
    setModal(true);
    QFont designFont = m_builder.font(ControlFont{QStringLiteral("MS Sans Serif"), 8.25, {}}, font());
    designFont.setStyleHint(QFont::SansSerif);
    setFont(designFont);
    // QDialog centres itself on its owner's window when it is first shown.
    const TwipScale scale(logicalDpiX());
    setFixedSize(scale.toPixels(window.clientTwips.width()), scale.toPixels(window.clientTwips.height()));
    for (const ControlLayout &row : controls) {
        m_builder.build(row, make ? make(row) : nullptr);
        m_builder.place(row);
    }
}
