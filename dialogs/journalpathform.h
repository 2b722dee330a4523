#pragma once

#include "filechooser.h"
#include "handover.h"
#include "messageboxes.h"

#include <QString>

// What the journal path window does: proposes the default path, takes a file picked with the file
// dialog, checks the path (creating its folder when the user agrees) and hands it back through
// journalPath and dialogOk. It draws nothing: the window shows text1() in its path field.
class JournalPathForm
{
public:
    // homeFolder holds the default journal folder and is where the file dialog starts.
    JournalPathForm(HandOver &handOver, MessageBoxes &boxes, FileChooser &chooser, const QString &homeFolder);

    // The path field's text.
    const QString &text1() const { return m_text1; }
    void setText1(const QString &text) { m_text1 = text; }

    void Load();
    void ChercherClick();
    // True when the window is to hide: the path was accepted.
    bool OkClick();
    void AnnulerClick();

    // The checks of the path field, in their order, each refusal with its message.
    bool ValidateJournalPath();

    static QString DefaultJournalPath(const QString &homeFolder);

private:
    bool refuseAsInvalid(bool &invalidShown);

    HandOver &m_handOver;
    MessageBoxes &m_boxes;
    FileChooser &m_chooser;
    QString m_homeFolder;
    QString m_text1;
};
