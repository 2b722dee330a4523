#pragma once

#include "filechooser.h"
#include "messageboxes.h"

#include <QString>

#include <optional>

// The journal path window's rules: they propose the default path, take a file picked with the file
// dialog, check the path (creating its folder when the user agrees) and answer it. They draw
// nothing: the window shows path() in its path field.
class JournalPathRules
{
public:
    // homeFolder holds the default journal folder and is where the file dialog starts.
    JournalPathRules(MessageBoxes &boxes, FileChooser &chooser, const QString &homeFolder);

    // The path field's text.
    const QString &path() const { return m_path; }
    void setPath(const QString &path) { m_path = path; }

    void load();
    void browse();  // "Chercher"
    // "Ok": true when the window is to hide, the path being accepted.
    bool accept();
    void cancel() { m_answer.reset(); } // "Annuler"
    // The path accepted; nothing while the window was cancelled or is still open.
    const std::optional<QString> &answer() const { return m_answer; }

    // The checks of the path field, in their order, each refusal with its message.
    bool validatePath();

    static QString defaultJournalPath(const QString &homeFolder);

private:
    bool refuseAsInvalid(bool &invalidShown);

    MessageBoxes &m_boxes;
    FileChooser &m_chooser;
    QString m_homeFolder;
    QString m_path;
    std::optional<QString> m_answer;
};
