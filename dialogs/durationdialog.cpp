/*
 * Sets up the duration window from its layout table, with the text boxes built by
 * newControlledField, and connects the two hour fields to the field input controller and to
 * DurationRules. Each key, focus or click on a field goes to the controller together with two
 * neighbouring controls' focus handles. Each resulting text change goes to the rules, which may
 * rewrite the fields and the duration labels. "Ok" stores the answer before closing, "Annuler"
 * clears it, and run returns the answer once the modal loop ends.
 */
#include "durationdialog.h"

#include "controlledfieldrows.h"
#include "fieldinputcontroller.h"

#include <QLabel>
#include <QPushButton>

namespace {

namespace Controls = DurationDialogControls;

WindowLayout windowLayout()
{
    return WindowLayout{QStringLiteral("FDuree"), QStringLiteral("Durée"), QSize(5580, 2880), {}, {}};
}

// name, kind, container, left/top/width/height (a width of 0: sized to the caption), caption, font,
// background, text colour, alignment
QList<ControlLayout> design()
{
    using K = ControlKind;
    using namespace LayoutWords;
    // Both hour fields start at "0h00" and Label4 at "24h00". An equal start and end count as a
    // full day, which is what the rules show for them.
    return {
        {"Frame2", K::Frame, window, {180, 240, 5115, 1455}, "saisie d'une durée :", bold, same, darkRed, left},
        {"Label1", K::Label, "Frame2", {960, 420, 0, 0}, "Heure de début", bold, same, same, left},
        {"Text1", K::TextBox, "Frame2", {2880, 360, 915, 285}, "0h00", plain, same, same, right, false, "Heure de début"},
        {"Label2", K::Label, "Frame2", {960, 900, 0, 0}, "Heure de fin", bold, same, same, left},
        {"Text2", K::TextBox, "Frame2", {2880, 840, 915, 285}, "0h00", plain, same, same, right, false, "Heure de fin"},
        {"Label4", K::Label, "Frame2", {4140, 660, 855, 195}, "24h00", bold, same, darkRed, Qt::AlignCenter},
        {"Label3", K::Label, "Frame2", {3540, 1140, 1395, 195}, "Le lendemain", plain, same, same, left},
        {"Frame1", K::Frame, window, {840, 1800, 3915, 975}, "", plain, same, same, left},
        {"Command1", K::Button, "Frame1", {420, 300, 1275, 435}, "Ok", bold, same, same, left},
        {"Command2", K::Button, "Frame1", {2280, 300, 1275, 435}, "Annuler", bold, same, same, left},
    };
}

// Both hour fields: hours and minutes, at most five characters, "h" and two minute digits.
constexpr int maxLength = 5;
constexpr int fractionWidth = 3;

} // namespace

// m_rules only keeps a reference to *this, so no DurationFields method is called before the fields
// below are looked up.
DurationDialog::DurationDialog(FieldInputController &controller, QWidget *owner)
    : DesignedDialog(owner, windowLayout(), design(), newControlledField),
      m_controller(controller),
      m_rules(*this),
      m_start(control<ControlledField>(Controls::StartField)),
      m_end(control<ControlledField>(Controls::EndField)),
      m_duration(control<QLabel>(Controls::Duration)),
      m_nextDay(control<QLabel>(Controls::NextDay)),
      m_startFocus(m_start),
      m_endFocus(m_end),
      m_okFocus(control(Controls::Ok)),
      m_cancelFocus(control(Controls::Cancel))
{
    // What these handlers return decides whether the line edit's own handling of the key still
    // runs; 0 consumes it.
    m_start->setHandler([this](FieldEvent event, int code) { return startFieldEvent(event, code); });
    m_end->setHandler([this](FieldEvent event, int code) { return endFieldEvent(event, code); });
    // A start that the rules rewrite, such as "25h" to "24h00", raises this signal again. The
    // rules then run once more on the clamped text, which they leave as it is.
    connect(m_start, &QLineEdit::textChanged, this, [this] { m_rules.startChanged(); });
    connect(m_end, &QLineEdit::textChanged, this, [this] { m_rules.endChanged(); });
    connect(control<QPushButton>(Controls::Ok), &QPushButton::clicked, this, [this] {
        // accept reads the fields and may clamp the start before the window closes, so the answer
        // matches the fields as they were shown.
        m_rules.accept();
        done(Accepted);
    });
    setEscapeButton(control<QPushButton>(Controls::Cancel));
    connect(control<QPushButton>(Controls::Cancel), &QPushButton::clicked, this, [this] {
        m_rules.cancel();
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

int DurationDialog::startFieldEvent(FieldEvent event, int code)
{
    // The start field hands over the Annuler button and the end field as its focus handles. The
    // end field hands over the start field and Ok. Both share the same length and fraction limits.
    return m_controller.handleFieldEvent(*m_start, &m_cancelFocus, &m_endFocus, FieldKind::Hours, event, code,
                                         maxLength, fractionWidth);
}

int DurationDialog::endFieldEvent(FieldEvent event, int code)
{
    return m_controller.handleFieldEvent(*m_end, &m_startFocus, &m_okFocus, FieldKind::Hours, event, code,
                                         maxLength, fractionWidth);
}

// The dialog lives on the stack, so its answer is copied out before the dialog is destroyed.
std::optional<EnteredDuration> DurationDialog::run(FieldInputController &controller, QWidget *owner)
{
    DurationDialog dialog(controller, owner);
    dialog.exec();
    return dialog.answer();
}
