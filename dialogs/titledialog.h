#pragma once

#include "designeddialog.h"
#include "fieldevent.h"
#include "titlerules.h"
#include "widgetfocus.h"

class ControlledField;
class FieldInputController;

// The controls that the code reaches, by their object names in the layout table.
namespace TitleDialogControls {
constexpr QLatin1StringView TitleField{"Text1"};
constexpr QLatin1StringView DeleteHint{"Label1"};
constexpr QLatin1StringView Ok{"Command1"};
constexpr QLatin1StringView Cancel{"Command2"};
} // namespace TitleDialogControls

// The title window "Titre / Commentaire": one field of up to 30 characters typed through the field
// input controller, empty for a new title or holding the title being edited with the hint that
// blanking it deletes it. "Ok" answers the text; "Annuler" answers nothing.
class TitleDialog : public DesignedDialog
{
    Q_OBJECT

public:
    // current: the title being edited; empty for a new one.
    TitleDialog(const QString &current, FieldInputController &controller, QWidget *owner);

    // Builds the title window, runs it modally over `owner` and destroys it: the text confirmed
    // with "Ok", or nothing.
    static std::optional<QString> run(const QString &current, FieldInputController &controller, QWidget *owner);

    // The text confirmed with "Ok"; nothing when cancelled or still open.
    const std::optional<QString> &answer() const { return m_rules.answer(); }

    int titleFieldEvent(FieldEvent event, int code);

private:
    FieldInputController &m_controller;
    TitleRules m_rules;
    ControlledField *m_title;
    WidgetFocus m_okFocus;
    WidgetFocus m_cancelFocus;
};
