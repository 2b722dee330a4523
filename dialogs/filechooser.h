#pragma once

#include <QString>

// The system's file-open dialog: starts in a folder, shows the files that match a filter and
// returns the full path of the chosen file, or an empty text when the user cancelled.
class FileChooser
{
public:
    virtual ~FileChooser() = default;
    virtual QString chooseFile(const QString &startFolder, const QString &filter) = 0;
};
