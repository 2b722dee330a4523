/*
 * Builds the print window from the layout table below and binds it to a PrintOptions that holds
 * all state. Button clicks go through connectButtons() to the matching PrintOptions command. State
 * changes come back through the changed callback to showState(), which copies the lines and the
 * enabled flag into the widgets and closes the dialog once the options are finished.
 */
#include "printwindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

namespace Controls = PrintWindowControls;

WindowLayout windowLayout()
{
    return WindowLayout{{}, QStringLiteral("Mise en forme pour impression"), QSize(5115, 3135), {}, {}};
}

// name, kind, container, left/top/width/height, caption, font, background, text colour, alignment,
// border, accessible name, tool tip, word wrap
QList<ControlLayout> design()
{
    using K = ControlKind;
    using namespace LayoutWords;
    const QString none;
    const Qt::Alignment topLeft = Qt::AlignLeft | Qt::AlignTop;
    const Qt::Alignment topCentre = Qt::AlignHCenter | Qt::AlignTop;
    const Qt::Alignment plainAlignment;
    // The object names must match PrintWindowControls, because the code finds each widget by its
    // name.
    return {
        {"Label1", K::Label, window, {240, 60, 4875, 255}, none, bold, same, same, topCentre, false, none, none,
         true},
        {"Frame1", K::Frame, window, {120, 360, 4875, 1815}, "Options d'Impression", bold},
        {"Label3", K::Label, "Frame1", {180, 360, 3195, 435}, none, plain, same, same, topLeft, false, none, none,
         true},
        {"Command4", K::Button, "Frame1", {3540, 420, 1215, 315}, "Police...", plain},
        {"Label2", K::Label, "Frame1", {180, 900, 3195, 735}, none, plain, same, same, topLeft, false, none, none,
         true},
        {"Command3", K::Button, "Frame1", {3540, 900, 1215, 315}, "Imprimante...", plain},
        {"PgB", K::ProgressBar, window, {120, 2160, 4875, 195}, none, plain},
        {"Frame2", K::Frame, window, {120, 2340, 4875, 735}, none, plain},
        {"Command1", K::Button, "Frame2", {660, 240, 1335, 315}, "Imprimer", bold},
        {"Command2", K::Button, "Frame2", {2940, 240, 1335, 315}, "Annuler", bold},
    };
}

} // namespace

// m_progress is declared before m_options, so it is already constructed when the options take a
// reference to it.
PrintWindow::PrintWindow(PrinterAccess &printer, const ReportTape &tape, const Clock &clock, QWidget *owner)
    : DesignedDialog(owner, windowLayout(), design()),
      m_options(printer, tape, clock, m_progress),
      m_fontLine(control<QLabel>(Controls::FontLine)),
      m_printerLine(control<QLabel>(Controls::PrinterLine))
{
    control<QLabel>(Controls::TitleLine)->setText(m_options.titleLine());
    // The progress object driven by PrintOptions gets its widget only here, after the layout has
    // created it.
    m_progress.attach(control<QProgressBar>(Controls::Progress));
    connectButtons();
    if (owner) {
        // Centred on the owner's window, whatever Qt's own placement would guess of the frames.
        QRect area = geometry();
        area.moveCenter(owner->window()->geometry().center());
        setGeometry(area);
    }
    // This is set before load(), so the state that load() produces is shown at once; repaint() is
    // skipped then because the window is not yet visible.
    m_options.changed = [this] { showState(); };
    m_options.load();
}

void PrintWindow::connectButtons()
{
    const struct
    {
        QLatin1StringView name;
        void (PrintOptions::*command)();
    } commands[] = {{Controls::Print, &PrintOptions::print},
                    {Controls::Cancel, &PrintOptions::cancel},
                    {Controls::ChoosePrinter, &PrintOptions::choosePrinter},
                    {Controls::ChooseFont, &PrintOptions::chooseFont}};
    for (const auto &command : commands) {
        auto *button = control<QPushButton>(command.name);
        // Without auto-default, a push button that has focus does not become the one that Enter
        // presses.
        button->setAutoDefault(false);
        // The member-function pointer is copied into each lambda, so every button calls its own
        // PrintOptions command.
        connect(button, &QPushButton::clicked, this, [this, c = command.command] { (m_options.*c)(); });
        m_buttons.append(button);
    }
}

void PrintWindow::showState()
{
    m_fontLine->setText(m_options.fontLine());
    m_printerLine->setText(m_options.printerLine());
    for (QPushButton *button : std::as_const(m_buttons))
        button->setEnabled(m_options.buttonsEnabled());
    if (m_options.finished()) {
        // The result code is not what the caller reads: printTapeList asks printed() after exec()
        // returns.
        done(QDialog::Accepted);
        return;
    }
    // The print runs inside a click, away from the event loop: show the new state now.
    if (isVisible())
        repaint();
}
