/*
 * Builds the journal path window from its layout table, ties its controls to JournalPathRules and
 * runs it modally. The constructor loads the default path into the rules and copies it into the
 * field. After that, each edit of the field is pushed into the rules, and "Chercher" copies the
 * rules' path back into the field. "Ok" closes the window only when the rules accept the path, and
 * run() reads the answer once exec() returns.
 */
#include "journalpathwindow.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

namespace Controls = JournalPathWindowControls;

WindowLayout windowLayout()
{
    return WindowLayout{QStringLiteral("chemlog"), QStringLiteral("Fichier texte"), QSize(6165, 2775), {}, {}};
}

// name, kind, container, left/top/width/height, caption, font, background, text colour, alignment,
// border, accessible name. The path is typed as in any text field (paste, drag and drop, composed
// characters): it is not a controlled field.
QList<ControlLayout> design()
{
    using K = ControlKind;
    using namespace LayoutWords;
    return {
        {"Frame1", K::Frame, window, {240, 360, 5595, 1395}, "Chemin", bold, same, same, left},
        {"Text1", K::TextBox, "Frame1", {60, 540, 5415, 315}, "", plain, same, same, left, false,
         "Chemin du fichier journal"},
        {"Command3", K::Button, "Frame1", {4020, 960, 1455, 255}, "Chercher", plain, same, same, left},
        {"Frame2", K::Frame, window, {900, 1800, 4275, 855}, "", plain, same, same, left},
        {"Command1", K::Button, "Frame2", {480, 300, 1515, 315}, "Ok", bold, same, same, left},
        {"Command2", K::Button, "Frame2", {2280, 300, 1695, 315}, "Annuler", bold, same, same, left},
    };
}

} // namespace

// m_chooser is declared before m_rules, so it is built before the rules take a reference to it;
// swapping those declarations would hand the rules an unbuilt chooser.
JournalPathWindow::JournalPathWindow(MessageBoxes &boxes, const QString &homeFolder, QWidget *owner)
    : DesignedDialog(owner, windowLayout(), design()),
      m_chooser(this),
      m_rules(boxes, m_chooser, homeFolder),
      m_path(control<QLineEdit>(Controls::PathField))
{
    m_rules.load();
    m_path->setText(m_rules.path());
    m_path->setFocus();
    connectControls();
}

std::optional<QString> JournalPathWindow::run(MessageBoxes &boxes, const QString &homeFolder, QWidget *owner)
{
    JournalPathWindow window(boxes, homeFolder, owner);
    // Blocks until done() is called; the window is destroyed on return, so the answer is copied
    // out first.
    window.exec();
    return window.answer();
}

void JournalPathWindow::connectControls()
{
    // The window has no default button: Enter in the path field presses nothing.
    for (QLatin1StringView name : {Controls::Ok, Controls::Cancel, Controls::Browse})
        control<QPushButton>(name)->setAutoDefault(false);

    // Keeping the rules' path in step with every keystroke makes accept() check exactly what the
    // field shows.
    connect(m_path, &QLineEdit::textChanged, this, [this](const QString &text) { m_rules.setPath(text); });
    connect(control<QPushButton>(Controls::Browse), &QPushButton::clicked, this, [this] {
        m_rules.browse();
        // If the chooser returned nothing, the rules keep their path and the field is rewritten
        // with the same text.
        m_path->setText(m_rules.path());
    });
    connect(control<QPushButton>(Controls::Ok), &QPushButton::clicked, this, [this] {
        // On refusal the rules have already shown their message, so the window just stays open.
        if (m_rules.accept())
            done(Accepted);
    });
    // Escape presses "Annuler", so it also clears the answer.
    setEscapeButton(control<QPushButton>(Controls::Cancel));
    connect(control<QPushButton>(Controls::Cancel), &QPushButton::clicked, this, [this] {
        m_rules.cancel();
        done(Rejected);
    });
}
