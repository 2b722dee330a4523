#pragma once

#include "designeddialog.h"
#include "fieldevent.h"
#include "durationfields.h"
#include "durationrules.h"
#include "widgetfocus.h"

class ControlledField;
class FieldInputController;
class QLabel;
class QPushButton;

// The controls that the code reaches, by their object names in the layout table.
namespace DurationDialogControls {
constexpr QLatin1StringView StartField{"Text1"};
constexpr QLatin1StringView EndField{"Text2"};
constexpr QLatin1StringView Duration{"Label4"};
constexpr QLatin1StringView NextDay{"Label3"};
constexpr QLatin1StringView Ok{"Command1"};
constexpr QLatin1StringView Cancel{"Command2"};
} // namespace DurationDialogControls

// The duration window "Durée": a start and an end hour typed through the field input controller,
// the duration so far and "Le lendemain" shown as they change, "Ok" answering the duration and
// "Annuler" nothing. The arithmetic is DurationRules'; this class only wires the widgets to it.
class DurationDialog : public DesignedDialog, public DurationFields
{
    Q_OBJECT

public:
    DurationDialog(FieldInputController &controller, QWidget *owner);

    // Builds the duration window, runs it modally over `owner` and destroys it: the duration
    // confirmed with "Ok", or nothing.
    static std::optional<EnteredDuration> run(FieldInputController &controller, QWidget *owner);

    // The duration confirmed with "Ok"; nothing when cancelled or still open.
    const std::optional<EnteredDuration> &answer() const { return m_rules.answer(); }

    QString startText() const override;
    QString endText() const override;
    void setStartText(const QString &text) override;
    void setEndText(const QString &text) override;
    void setDurationCaption(const QString &caption) override;
    void setNextDayVisible(bool visible) override;

    int startFieldEvent(FieldEvent event, int code);
    int endFieldEvent(FieldEvent event, int code);

private:
    FieldInputController &m_controller;
    DurationRules m_rules;
    ControlledField *m_start;
    ControlledField *m_end;
    QLabel *m_duration;
    QLabel *m_nextDay;
    WidgetFocus m_startFocus;
    WidgetFocus m_endFocus;
    WidgetFocus m_okFocus;
    WidgetFocus m_cancelFocus;
};
