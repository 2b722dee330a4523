#include "chemlogwindow.h"

#include "dialogcontrol.h"

#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

using enum DialogControlKind;

constexpr int clientWidth = 6165;
constexpr int clientHeight = 2775;

// In the order of the tab key.
const DialogControl chemlogControls[] = {
    {Frame, u"Frame1", u"", u"Chemin", 240, 360, 5595, 1395, true},
    {Field, u"Text1", u"Frame1", u"", 60, 540, 5415, 315},
    {Button, u"Command3", u"Frame1", u"Chercher", 4020, 960, 1455, 255},
    {Frame, u"Frame2", u"", u"", 900, 1800, 4275, 855},
    {Button, u"Command1", u"Frame2", u"Ok", 480, 300, 1515, 315, true},
    {Button, u"Command2", u"Frame2", u"Annuler", 2280, 300, 1695, 315, true},
};

// MS Sans Serif 8.25 where it is installed, the system's sans-serif font otherwise.
QFont DesignFont(bool bold)
{
    QFont font(QStringList{QStringLiteral("MS Sans Serif")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(8.25);
    font.setBold(bold);  // set even when false, so that a bold frame does not pass it on
    return font;
}

int ToPixels(int twips, int logicalDpi)
{
    return int(std::lround(twips * double(logicalDpi) / 1440.0));
}

QWidget *NewControl(const DialogControl &control, QWidget *container)
{
    const QString caption = QString::fromUtf16(control.caption);
    switch (control.kind) {
    case Frame:
        return new QGroupBox(caption, container);
    case Field:
        return new QLineEdit(caption, container);
    case Button: {
        auto *button = new QPushButton(caption, container);
        button->setAutoDefault(false);  // Enter in the path field presses nothing
        return button;
    }
    case Label:
        return new QLabel(caption, container);
    }
    return nullptr;
}

} // namespace

ChemlogWindow::ChemlogWindow(HandOver &handOver, MessageBoxes &boxes, const QString &homeFolder,
                             QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_chooser(this),
      m_form(handOver, boxes, m_chooser, homeFolder)
{
    setWindowTitle(QStringLiteral("Fichier texte"));
    build();
    m_form.Load();
    m_text1->setText(m_form.text1());
    connectButtons();
}

void ChemlogWindow::Run(HandOver &handOver, MessageBoxes &boxes, const QString &homeFolder, QWidget *parent)
{
    ChemlogWindow window(handOver, boxes, homeFolder, parent);
    window.exec();
}

void ChemlogWindow::build()
{
    setFont(DesignFont(false));
    setFixedSize(ToPixels(clientWidth, logicalDpiX()), ToPixels(clientHeight, logicalDpiY()));
    QHash<QString, QWidget *> containers{{QString(), this}};
    for (const DialogControl &control : chemlogControls) {
        const QString name = QString::fromUtf16(control.name);
        QWidget *widget = NewControl(control, containers.value(QString::fromUtf16(control.parent), this));
        widget->setObjectName(name);
        widget->setFont(DesignFont(control.bold));
        widget->setGeometry(ToPixels(control.left, logicalDpiX()), ToPixels(control.top, logicalDpiY()),
                            ToPixels(control.width, logicalDpiX()), ToPixels(control.height, logicalDpiY()));
        containers.insert(name, widget);
    }
    m_text1 = findChild<QLineEdit *>(QStringLiteral("Text1"));
    m_text1->setAccessibleName(QStringLiteral("Chemin du fichier journal"));
    m_text1->setFocus();
}

void ChemlogWindow::connectButtons()
{
    connect(m_text1, &QLineEdit::textChanged, this, [this](const QString &text) { m_form.setText1(text); });
    connect(findChild<QPushButton *>(QStringLiteral("Command3")), &QPushButton::clicked, this, [this] {
        m_form.ChercherClick();
        m_text1->setText(m_form.text1());
    });
    connect(findChild<QPushButton *>(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
        if (m_form.OkClick())
            done(Accepted);
    });
    connect(findChild<QPushButton *>(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] {
        m_form.AnnulerClick();
        done(Rejected);
    });
}
