#include "titledialog.h"

#include "controlledfield.h"
#include "fieldinputcontroller.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr QRgb darkRed = 0x800000;
constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;

constexpr DialogControl design[] = {
    {DialogControlKind::Frame, u"Frame2", u"", u"saisie d'un titre ou commentaire :", 180, 240, 5115, 1455, true,
     darkRed, left},
    {DialogControlKind::Field, u"Text1", u"Frame2", u"", 180, 420, 4695, 285, false, 0, left},
    {DialogControlKind::Label, u"Label1", u"Frame2", u"suppression du titre par mise à blanc", 1740, 1020, 3135, 195,
     false, 0, right},
    {DialogControlKind::Frame, u"Frame1", u"", u"", 960, 1740, 3615, 675, false, 0, left},
    {DialogControlKind::Button, u"Command1", u"Frame1", u"Ok", 420, 240, 1215, 255, true, 0, left},
    {DialogControlKind::Button, u"Command2", u"Frame1", u"Annuler", 1980, 240, 1215, 255, true, 0, left},
};

constexpr int maxLength = 30;

} // namespace

TitleDialog::TitleDialog(HandOver &handOver, FieldInputController &controller, QWidget *owner)
    : DesignedDialog(owner, QStringLiteral("Titre / Commentaire"), 5580, 2505),
      m_controller(controller),
      m_controls(this, design),
      m_rules(handOver),
      m_title(m_controls.field(QStringLiteral("Text1"))),
      m_okFocus(m_controls.button(QStringLiteral("Command1"))),
      m_cancelFocus(m_controls.button(QStringLiteral("Command2")))
{
    setObjectName(QStringLiteral("Ftit"));
    m_title->replaceText(m_rules.initialText());
    m_controls.label(QStringLiteral("Label1"))->setVisible(m_rules.deleteHintVisible());
    m_title->setHandler([this](FieldEvent event, int code) { return TitleFieldEvent(event, code); });
    connect(m_controls.button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
        m_rules.Ok(m_title->text());
        done(Accepted);
    });
    connect(m_controls.button(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] {
        m_rules.Cancel();
        done(Rejected);
    });
}

int TitleDialog::TitleFieldEvent(FieldEvent event, int code)
{
    return m_controller.HandleFieldEvent(*m_title, &m_cancelFocus, &m_okFocus, FieldKind::Text, event, code,
                                         maxLength, 0);
}

void RunTitleDialog(HandOver &handOver, FieldInputController &controller, QWidget *owner)
{
    TitleDialog dialog(handOver, controller, owner);
    dialog.exec();
}
