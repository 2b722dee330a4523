/*
 * Turns layout rows into dressed widgets: build picks or creates each widget, parents it to its
 * container and sets its font, palette, alignment and the rest; place later sizes it from twips.
 * Controls are kept by object name for place and control().
 */
#include "formbuilder.h"

#include "designpalette.h"
#include "twipscale.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

QString installedFamily(const QString &family, const QStringList &installed, const QStringList &standIns)
{
    // Names match case-insensitively; the name returned is spelt as given, the design's or the
    // substitute's.
    if (installed.contains(family, Qt::CaseInsensitive))
        return family;
    for (const QString &standIn : standIns) {
        if (installed.contains(standIn, Qt::CaseInsensitive))
            return standIn;
    }
    return family;
}

namespace {

void align(QWidget *widget, Qt::Alignment alignment)
{
    // An empty alignment keeps the widget's own; only labels and line edits take one.
    if (!alignment)
        return;
    if (auto *label = qobject_cast<QLabel *>(widget))
        label->setAlignment(alignment);
    else if (auto *field = qobject_cast<QLineEdit *>(widget))
        field->setAlignment(alignment);
}

} // namespace

void FormBuilder::dressWindow(const WindowLayout &window)
{
    m_window->setObjectName(window.name);
    m_window->setWindowTitle(window.caption);
    if (!window.font.family.isEmpty())
        m_window->setFont(font(window.font, m_window->font()));
    m_palette = designPalette(window.background);
    m_window->setPalette(m_palette);
    m_window->setAutoFillBackground(window.background.isValid());
}

QWidget *FormBuilder::create(const ControlLayout &row, QWidget *parent) const
{
    switch (row.kind) {
    case ControlKind::Frame: return new QGroupBox(row.caption, parent);
    // A text box's caption is its initial text; a list box and a progress bar take no caption.
    case ControlKind::TextBox: return new QLineEdit(row.caption, parent);
    case ControlKind::Label: {
        auto *label = new QLabel(row.caption, parent);
        label->setWordWrap(row.wordWrap);
        return label;
    }
    case ControlKind::Button: return new QPushButton(row.caption, parent);
    case ControlKind::OptionButton: return new QRadioButton(row.caption, parent);
    case ControlKind::CheckBox: return new QCheckBox(row.caption, parent);
    case ControlKind::ListBox: return new QListView(parent);
    case ControlKind::ProgressBar: {
        auto *bar = new QProgressBar(parent);
        bar->setTextVisible(false);
        return bar;
    }
    }
    return nullptr;
}

void FormBuilder::paint(QWidget *widget, const ControlLayout &row) const
{
    // A palette of its own, not one inherited from its container: a frame's caption colour is for
    // its caption only, and a theme's palette for the control's class never shows through.
    QPalette palette = m_palette;
    if (row.background.isValid()) {
        // A row ground replaces both Base and Window in every group, so it shows on fields and
        // labels alike.
        palette.setColor(QPalette::All, QPalette::Base, row.background);
        palette.setColor(QPalette::All, QPalette::Window, row.background);
        widget->setAutoFillBackground(true);
    }
    if (row.foreground.isValid()) {
        // Only the Active and Inactive groups take the row's text colour, so a disabled control
        // keeps the grey text.
        for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::Text, row.foreground);
            palette.setColor(group, QPalette::WindowText, row.foreground);
        }
    }
    widget->setPalette(palette);
}

QWidget *FormBuilder::build(const ControlLayout &row, QWidget *made)
{
    // A container not yet built gives the window as parent, so a table must list a container
    // before its contents.
    QWidget *parent = row.container.isEmpty() ? m_window : m_controls.value(row.container, m_window);
    QWidget *widget = made ? made : create(row, parent);
    if (made)
        made->setParent(parent);
    widget->setObjectName(row.name);
    // Controls without a font of their own take the window's, whatever their container's is.
    widget->setFont(font(row.font, m_window->font()));
    paint(widget, row);
    align(widget, row.alignment);
    if (row.bordered) {
        // Only widgets derived from QFrame, such as labels and list views, take the border.
        if (auto *frame = qobject_cast<QFrame *>(widget))
            frame->setFrameStyle(QFrame::Box | QFrame::Plain);
    }
    widget->setToolTip(row.toolTip);
    widget->setAccessibleName(row.accessibleName);
    // A duplicate name replaces the earlier entry, so control() and place find the later widget.
    m_controls.insert(row.name, widget);
    return widget;
}

QFont FormBuilder::font(const ControlFont &design, const QFont &inherited)
{
    QFont font = inherited;
    // Only a design family sets the size: with no family the inherited font keeps its size, and
    // LayoutWords::bold just makes it bold.
    if (!design.family.isEmpty()) {
        font = QFont(family(design.family));
        font.setPointSizeF(design.points);
    }
    if (design.bold)
        font.setBold(*design.bold);
    return font;
}

QString FormBuilder::family(const QString &design)
{
    // The family list is read on the first call; an empty list is read again each time.
    if (m_installedFamilies.isEmpty())
        m_installedFamilies = QFontDatabase::families();
    return installedFamily(design, m_installedFamilies, QFont::substitutes(design));
}

void FormBuilder::place(const ControlLayout &row) const
{
    QWidget *widget = control(row.name);
    const TwipScale scale(m_window->logicalDpiX());
    // A width of 0 keeps the size adjustSize gives and uses only the design's left and top.
    if (row.twips.width() == 0) {
        widget->adjustSize();
        widget->move(scale.toPixels(row.twips.left()), scale.toPixels(row.twips.top()));
    } else {
        widget->setGeometry(scale.toPixels(QRectF(row.twips)));
    }
}
