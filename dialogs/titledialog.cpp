/*
 * Builds the title window from its layout table and fills it from TitleRules. Every event of the
 * title field goes to the shared FieldInputController. "Ok" gives the field's text to the rules
 * and closes the window; "Annuler" and Escape clear the answer. run() builds the window, executes
 * it and reads the answer.
 */
#include "titledialog.h"

#include "controlledfieldrows.h"
#include "fieldinputcontroller.h"

#include <QPushButton>

namespace {

namespace Controls = TitleDialogControls;

WindowLayout windowLayout()
{
    return WindowLayout{QStringLiteral("Ftit"), QStringLiteral("Titre / Commentaire"), QSize(5580, 2505), {}, {}};
}

// name, kind, container, left/top/width/height, caption, font, background, text colour, alignment
QList<ControlLayout> design()
{
    using K = ControlKind;
    using namespace LayoutWords;
    return {
        {"Frame2", K::Frame, window, {180, 240, 5115, 1455}, "saisie d'un titre ou commentaire :", bold, same,
         darkRed, left},
        {"Text1", K::TextBox, "Frame2", {180, 420, 4695, 285}, "", plain, same, same, left},
        {"Label1", K::Label, "Frame2", {1740, 1020, 3135, 195}, "suppression du titre par mise à blanc", plain, same,
         same, right},
        {"Frame1", K::Frame, window, {960, 1740, 3615, 675}, "", plain, same, same, left},
        {"Command1", K::Button, "Frame1", {420, 240, 1215, 255}, "Ok", bold, same, same, left},
        {"Command2", K::Button, "Frame1", {1980, 240, 1215, 255}, "Annuler", bold, same, same, left},
    };
}

// Character limit given to the controller: with nothing selected, typing into a 30-character title
// beeps and is refused.
constexpr int maxLength = 30;

} // namespace

TitleDialog::TitleDialog(const QString &current, FieldInputController &controller, QWidget *owner)
    : DesignedDialog(owner, windowLayout(), design(), newControlledField),
      m_controller(controller),
      m_rules(current),
      m_title(control<ControlledField>(Controls::TitleField)),
      m_okFocus(control(Controls::Ok)),
      m_cancelFocus(control(Controls::Cancel))
{
    m_title->replaceText(m_rules.initialText());
    // The hint appears only when an existing title is edited.
    control(Controls::DeleteHint)->setVisible(m_rules.deleteHintVisible());
    m_title->setHandler([this](FieldEvent event, int code) { return titleFieldEvent(event, code); });
    connect(control<QPushButton>(Controls::Ok), &QPushButton::clicked, this, [this] {
        // An empty text is answered too, and it means the title is deleted.
        m_rules.accept(m_title->text());
        done(Accepted);
    });
    setEscapeButton(control<QPushButton>(Controls::Cancel));
    connect(control<QPushButton>(Controls::Cancel), &QPushButton::clicked, this, [this] {
        m_rules.cancel();
        done(Rejected);
    });
}

int TitleDialog::titleFieldEvent(FieldEvent event, int code)
{
    // Annuler is the previous target and Ok the next, so Up or PageUp focuses Annuler and Enter,
    // Down or PageDown focuses Ok. The field is 285 twips high, under 500, so Enter is never left
    // to it.
    return m_controller.handleFieldEvent(*m_title, &m_cancelFocus, &m_okFocus, FieldKind::Text, event, code,
                                         maxLength, 0);
}

std::optional<QString> TitleDialog::run(const QString &current, FieldInputController &controller, QWidget *owner)
{
    TitleDialog dialog(current, controller, owner);
    dialog.exec();
    return dialog.answer();
}
