/*
 * Builds the print-options dialog from a table of controls laid out in twips and wires it to a
 * PrintOptions object that does the work. The constructor builds the widgets, centres the dialog
 * on its owner, and then hooks PrintOptions::changed to ShowState() before load(). From then on
 * each reported change refreshes the font and printer lines and the buttons. ShowState() closes
 * the dialog once the options report that they are finished, and reject() is left empty, so Escape
 * and the window manager's close do not end it.
 */
#include "fprint.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace {

enum class Kind { Label, CentredLabel, Frame, Button, Progress };

struct Control
{
    const char *name;
    Kind kind;
    const char *caption;
    int left, top, width, height;   // twips, inside the parent
    bool bold;
    const char *parent;             // nullptr: the window
};

// Client area 5115 × 3135 twips.
constexpr int windowWidth = 5115;
constexpr int windowHeight = 3135;

// A child must come after its parent in this table, because Build() looks the parent up by name
// among the widgets already made.
const Control fprintLayout[] = {
    {"Label1", Kind::CentredLabel, "", 240, 60, 4875, 255, true, nullptr},
    {"Frame1", Kind::Frame, "Options d'Impression", 120, 360, 4875, 1815, true, nullptr},
    {"Label3", Kind::Label, "", 180, 360, 3195, 435, false, "Frame1"},
    {"Command4", Kind::Button, "Police...", 3540, 420, 1215, 315, false, "Frame1"},
    {"Label2", Kind::Label, "", 180, 900, 3195, 735, false, "Frame1"},
    {"Command3", Kind::Button, "Imprimante...", 3540, 900, 1215, 315, false, "Frame1"},
    {"PgB", Kind::Progress, "", 120, 2160, 4875, 195, false, nullptr},
    {"Frame2", Kind::Frame, "", 120, 2340, 4875, 735, false, nullptr},
    {"Command1", Kind::Button, "Imprimer", 660, 240, 1335, 315, true, "Frame2"},
    {"Command2", Kind::Button, "Annuler", 2940, 240, 1335, 315, true, "Frame2"},
};

QWidget *Create(const Control &control, QWidget *parent)
{
    const QString caption = QString::fromUtf8(control.caption);
    switch (control.kind) {
    case Kind::Label:
    case Kind::CentredLabel: {
        auto *label = new QLabel(caption, parent);
        // Wrapped, so a long line breaks within its fixed rectangle instead of running past its
        // right edge.
        label->setWordWrap(true);
        label->setAlignment(control.kind == Kind::CentredLabel ? Qt::AlignHCenter | Qt::AlignTop
                                                               : Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::Frame:
        return new QGroupBox(caption, parent);
    case Kind::Button:
        return new QPushButton(caption, parent);
    case Kind::Progress: {
        auto *bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        return bar;
    }
    }
    return nullptr;
}

} // namespace

Fprint::Fprint(PrinterAccess &printer, const ReportTape &tape, const Clock &clock, HandOver &handOver,
               QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_options(printer, tape, clock, m_progress, handOver)
{
    setWindowTitle(QStringLiteral("Mise en forme pour impression"));
    setModal(true);
    Build();
    if (owner) {
        // Centred on the owner's window, whatever Qt's own placement would guess of the frames.
        QRect area = geometry();
        // geometry() already holds the fixed size that Build() set, so moving its centre places
        // the whole dialog over the owner's top-level window.
        area.moveCenter(owner->window()->geometry().center());
        setGeometry(area);
    }
    // Set before load(), so any change that load() reports already reaches ShowState(), which
    // needs the labels that Build() found.
    m_options.changed = [this] { ShowState(); };
    m_options.load();
}

void Fprint::Build()
{
    // "MS Sans Serif" is not on this desktop: the system's sans-serif font at the same size.
    QFont base(QStringLiteral("MS Sans Serif"));
    base.setStyleHint(QFont::SansSerif);
    base.setPointSizeF(8.25);
    const double dpi = logicalDpiX();
    // There are 1440 twips to the inch: at 96 dpi the 5115 × 3135 window becomes 341 × 209 pixels.
    const auto px = [dpi](int twips) { return qRound(twips * dpi / 1440.0); };

    setFixedSize(px(windowWidth), px(windowHeight));
    for (const Control &control : fprintLayout) {
        QWidget *parent = control.parent ? findChild<QWidget *>(QString::fromUtf8(control.parent)) : this;
        QWidget *widget = Create(control, parent);
        widget->setObjectName(QString::fromUtf8(control.name));
        QFont font = base;
        font.setBold(control.bold);
        widget->setFont(font);
        widget->setGeometry(px(control.left), px(control.top), px(control.width), px(control.height));
    }

    // The title is set once here; only the font and printer lines change later, in ShowState().
    findChild<QLabel *>(QStringLiteral("Label1"))->setText(m_options.titleLine());
    m_fontLine = findChild<QLabel *>(QStringLiteral("Label3"));
    m_printerLine = findChild<QLabel *>(QStringLiteral("Label2"));
    m_progress.attach(findChild<QProgressBar *>(QStringLiteral("PgB")));
    const struct
    {
        const char *name;
        void (PrintOptions::*command)();
    } commands[] = {{"Command1", &PrintOptions::print},
                    {"Command2", &PrintOptions::cancel},
                    {"Command3", &PrintOptions::choosePrinter},
                    {"Command4", &PrintOptions::chooseFont}};
    for (const auto &command : commands) {
        auto *button = findChild<QPushButton *>(QString::fromUtf8(command.name));
        // Not auto-default, so Enter does not press whichever button has focus.
        button->setAutoDefault(false);
        // The member pointer is captured by value, so each button calls its own PrintOptions
        // command.
        connect(button, &QPushButton::clicked, this, [this, c = command.command] { (m_options.*c)(); });
        m_buttons.append(button);
    }
}

void Fprint::ShowState()
{
    m_fontLine->setText(m_options.fontLine());
    m_printerLine->setText(m_options.printerLine());
    // All four buttons share one enabled state.
    for (QPushButton *button : std::as_const(m_buttons))
        button->setEnabled(m_options.buttonsEnabled());
    if (m_options.finished()) {
        // done() closes the dialog with Accepted; returning skips the repaint of a window that is
        // closing.
        done(QDialog::Accepted);
        return;
    }
    // The print runs inside a click, away from the event loop: show the new state now.
    if (isVisible())
        repaint();
}

// QDialog routes Escape and the close button through reject(); with it empty, done() in
// ShowState() is what closes the dialog.
void Fprint::reject()
{
    // Escape and the window manager's close do nothing: only the buttons close the window.
}
