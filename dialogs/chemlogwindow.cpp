/*
 * Builds the journal path window from a design table plus one plain line edit for the path, and
 * forwards its button clicks to JournalPathForm. The form loads first and its text is copied into
 * the field. After that, each edit of the field is written back to the form. Only "Ok" on an
 * accepted path, and "Annuler", end the modal run.
 */
#include "chemlogwindow.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

constexpr Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;

// Each frame comes before the buttons it holds, because DialogControls looks a parent up among the
// controls it has already built.
constexpr DialogControl design[] = {
    {DialogControlKind::Frame, u"Frame1", u"", u"Chemin", 240, 360, 5595, 1395, true, 0, left},
    {DialogControlKind::Button, u"Command3", u"Frame1", u"Chercher", 4020, 960, 1455, 255, false, 0, left},
    {DialogControlKind::Frame, u"Frame2", u"", u"", 900, 1800, 4275, 855, false, 0, left},
    {DialogControlKind::Button, u"Command1", u"Frame2", u"Ok", 480, 300, 1515, 315, true, 0, left},
    {DialogControlKind::Button, u"Command2", u"Frame2", u"Annuler", 2280, 300, 1695, 315, true, 0, left},
};

// The path is typed as in any text field (paste, drag and drop, composed characters): it is not
// one of the controlled fields of the design table.
constexpr DialogControl pathField = {DialogControlKind::Field, u"Text1", u"Frame1", u"", 60, 540, 5415, 315};

} // namespace

// The chooser and form members come before the controls and the field, so the form exists and
// Frame1 is already built when newPathField runs.
ChemlogWindow::ChemlogWindow(HandOver &handOver, MessageBoxes &boxes, const QString &homeFolder, QWidget *owner)
    : DesignedDialog(owner, QStringLiteral("Fichier texte"), 6165, 2775),
      m_chooser(this),
      m_form(handOver, boxes, m_chooser, homeFolder),
      m_controls(this, design),
      m_text1(newPathField())
{
    setObjectName(QStringLiteral("chemlog"));
    // Load and the first setText run before connectControls, so filling the field here sends
    // nothing back into the form through setText1.
    m_form.Load();
    m_text1->setText(m_form.text1());
    connectControls();
}

void ChemlogWindow::Run(HandOver &handOver, MessageBoxes &boxes, const QString &homeFolder, QWidget *owner)
{
    ChemlogWindow window(handOver, boxes, homeFolder, owner);
    window.exec();
}

QLineEdit *ChemlogWindow::newPathField()
{
    // Placed inside Frame1, so its twip position is relative to that frame.
    auto *field = new QLineEdit(m_controls.frame(QString::fromUtf16(pathField.parent)));
    field->setObjectName(QString::fromUtf16(pathField.name));
    field->setAccessibleName(QStringLiteral("Chemin du fichier journal"));
    QFont plain = font();
    plain.setBold(false);  // the frame's bold caption is not passed on
    field->setFont(plain);
    field->setGeometry(TwipsToPixels(pathField.left, logicalDpiX()), TwipsToPixels(pathField.top, logicalDpiY()),
                       TwipsToPixels(pathField.width, logicalDpiX()), TwipsToPixels(pathField.height, logicalDpiY()));
    // The field is made after the table's controls, so it is put into the tab chain before
    // "Chercher" by hand.
    setTabOrder(field, m_controls.button(QStringLiteral("Command3")));
    field->setFocus();
    return field;
}

void ChemlogWindow::connectControls()
{
    // The window has no default button: Enter in the path field presses nothing.
    for (const char16_t *name : {u"Command1", u"Command2", u"Command3"})
        m_controls.button(QString::fromUtf16(name))->setAutoDefault(false);

    connect(m_text1, &QLineEdit::textChanged, this, [this](const QString &text) { m_form.setText1(text); });
    connect(m_controls.button(QStringLiteral("Command3")), &QPushButton::clicked, this, [this] {
        // The file chooser may have changed the form's text, so the field shows it again.
        m_form.ChercherClick();
        m_text1->setText(m_form.text1());
    });
    connect(m_controls.button(QStringLiteral("Command1")), &QPushButton::clicked, this, [this] {
        // A refused path leaves the window open.
        if (m_form.OkClick())
            done(Accepted);
    });
    connect(m_controls.button(QStringLiteral("Command2")), &QPushButton::clicked, this, [this] {
        m_form.AnnulerClick();
        done(Rejected);
    });
}
