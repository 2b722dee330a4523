#pragma once

#include "designeddialog.h"
#include "printoptions.h"
#include "widgetprogressbar.h"

class QLabel;
class QPushButton;

// The controls that the code reaches, by their object names in the layout table.
namespace PrintWindowControls {
constexpr QLatin1StringView TitleLine{"Label1"};
constexpr QLatin1StringView OptionsFrame{"Frame1"};
constexpr QLatin1StringView FontLine{"Label3"};
constexpr QLatin1StringView ChooseFont{"Command4"};
constexpr QLatin1StringView PrinterLine{"Label2"};
constexpr QLatin1StringView ChoosePrinter{"Command3"};
constexpr QLatin1StringView Progress{"PgB"};
constexpr QLatin1StringView ButtonFrame{"Frame2"};
constexpr QLatin1StringView Print{"Command1"};
constexpr QLatin1StringView Cancel{"Command2"};
} // namespace PrintWindowControls

// The print window "Mise en forme pour impression", built from its layout table. It shows the state
// of PrintOptions and forwards the clicks of its four buttons to it; it decides nothing itself.
// It has no close box and Escape does not close it: only "Imprimer" and "Annuler" do.
class PrintWindow : public DesignedDialog
{
    Q_OBJECT

public:
    PrintWindow(PrinterAccess &printer, const ReportTape &tape, const Clock &clock, QWidget *owner);

    // The report went to the printer: the window closed with "Imprimer".
    bool printed() const { return m_options.printed(); }

private:
    void connectButtons();
    void showState();

    WidgetProgressBar m_progress;
    PrintOptions m_options;
    QLabel *m_fontLine;
    QLabel *m_printerLine;
    QList<QPushButton *> m_buttons;
};
