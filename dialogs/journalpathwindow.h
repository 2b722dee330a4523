#pragma once

#include "designeddialog.h"
#include "journalpathrules.h"
#include "qtfilechooser.h"

class QLineEdit;

// The controls that the code reaches, by their object names in the layout table.
namespace JournalPathWindowControls {
constexpr QLatin1StringView PathFrame{"Frame1"};
constexpr QLatin1StringView PathField{"Text1"};
constexpr QLatin1StringView Browse{"Command3"};
constexpr QLatin1StringView ButtonFrame{"Frame2"};
constexpr QLatin1StringView Ok{"Command1"};
constexpr QLatin1StringView Cancel{"Command2"};
} // namespace JournalPathWindowControls

// The journal path window "Fichier texte": the path field with "Chercher", then "Ok" and
// "Annuler". It is built afresh for each opening and only its buttons close it.
// JournalPathRules decides what each button does; this window shows the path and forwards clicks.
class JournalPathWindow : public DesignedDialog
{
    Q_OBJECT

public:
    JournalPathWindow(MessageBoxes &boxes, const QString &homeFolder, QWidget *owner = nullptr);

    // Opens a new window modally over `owner` and returns once a button closed it: the path
    // accepted with "Ok", or nothing.
    static std::optional<QString> run(MessageBoxes &boxes, const QString &homeFolder, QWidget *owner);

    // The path accepted with "Ok"; nothing when cancelled or still open.
    const std::optional<QString> &answer() const { return m_rules.answer(); }

private:
    void connectControls();

    QtFileChooser m_chooser;
    JournalPathRules m_rules;
    QLineEdit *m_path;
};
