#include "durationdialog.h"

#include "controlledfield.h"
#include "fieldinputcontroller.h"

#include <QLabel>
#include <QPushButton>

namespace {

constexpr QRgb darkRed = 0x800000;
constexpr Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment centred = Qt::AlignCenter;
constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

constexpr DialogControl design[] = {
    {DialogControlKind::Frame, u"Frame2", u"", u"saisie d'une durée :", 180, 240, 5115, 1455, true, darkRed, left},
    {DialogControlKind::Label, u"Label1", u"Frame2", u"Heure de début", 960, 420, 0, 0, true, 0, left},
    {DialogControlKind::Field, u"Text1", u"Frame2", u"0h00", 2880, 360, 915, 285, false, 0, right},
    {DialogControlKind::Label, u"Label2", u"Frame2", u"Heure de fin", 960, 900, 0, 0, true, 0, left},
    {DialogControlKind::Field, u"Text2", u"Frame2", u"0h00", 2880, 840, 915, 285, false, 0, right},
    {DialogControlKind::Label, u"Label4", u"Frame2", u"24h00", 4140, 660, 855, 195, true, darkRed, centred},
    {DialogControlKind::Label, u"Label3", u"Frame2", u"Le lendemain", 3540, 1140, 1395, 195, false, 0, left},
    {DialogControlKind::Frame, u"Frame1", u"", u"", 840, 1800, 3915, 975, false, 0, left},
    {DialogControlKind::Button, u"Command1", u"Frame1", u"Ok", 420, 300, 1275, 435, true, 0, left},
    {DialogControlKind::Button, u"Command2", u"Frame1", u"Annuler", 2280, 300, 1275, 435, true, 0, left},
};

// Both hour fields: hours and minutes, at most five characters, "h" and two minute digits.
constexpr int maxLength = 5;
constexpr int fractionWidth = 3;

} // namespace

DurationDialog::DurationDialog(HandOver &handOver, FieldInputController &controller, QWidget *owner)
    : DesignedDialog(owner, QStringLiteral("Durée"), 5580, 2880),
      m_controller(controller),
      m_controls(this, design),
      m_rules(*this, handOver),
      m_start(m_controls.field(QStringLiteral("Text1"))),
      m_end(m_controls.field(QStringLiteral("Text2"))),
      m_duration(m_controls.label(QStringLiteral("Label4"))),
      m_nextDay(m_controls.label(QStringLiteral("Label3"))),
      m_startFocus(m_start),
      m_endFocus(m_end),
      m_okFocus(m_controls.button(QStringLiteral("Command1"))),
      m_cancelFocus(m_controls.button(QStringLiteral("Command2")))
{
    setObjectName(QStringLiteral("FDuree"));
    m_start->setHandler([this](FieldEvent event, int code) { return StartFieldEvent(event, code); });
    m_end->setHandler([this](FieldEvent event, int code) { return EndFieldEvent(event, code); });
    connect(m_start, &QLineEdit::textChanged, this, [this] { m_rules.StartChanged(); });
    connect(m_end, &QLineEdit::textChanged, this, [this] { m_rules.EndChanged(); });
    connect(m_controls.button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
        m_rules.Ok();
        done(Accepted);
    });
    connect(m_controls.button(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] {
        m_rules.Cancel();
        done(Rejected);
    });
}

QString DurationDialog::startText() const
{
    return m_start->text();
}

QString DurationDialog::endText() const
{
    return m_end->text();
}

void DurationDialog::setStartText(const QString &text)
{
    m_start->replaceText(text);
}

void DurationDialog::setEndText(const QString &text)
{
    m_end->replaceText(text);
}

void DurationDialog::setDurationCaption(const QString &caption)
{
    m_duration->setText(caption);
}

void DurationDialog::setNextDayVisible(bool visible)
{
    m_nextDay->setVisible(visible);
}

int DurationDialog::StartFieldEvent(FieldEvent event, int code)
{
    return m_controller.HandleFieldEvent(*m_start, &m_cancelFocus, &m_endFocus, FieldKind::Hours, event, code,
                                         maxLength, fractionWidth);
}

int DurationDialog::EndFieldEvent(FieldEvent event, int code)
{
    return m_controller.HandleFieldEvent(*m_end, &m_startFocus, &m_okFocus, FieldKind::Hours, event, code,
                                         maxLength, fractionWidth);
}

void RunDurationDialog(HandOver &handOver, FieldInputController &controller, QWidget *owner)
{
    DurationDialog dialog(handOver, controller, owner);
    dialog.exec();
}
