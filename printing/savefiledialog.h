#pragma once

#include <QString>

class QWidget;

// The window where the user names a file to save. Qt's own adds the default suffix to a name
// typed without one; a desktop's own may return the name as typed.
class SaveFileDialog
{
public:
    virtual ~SaveFileDialog() = default;
    // The path the user chose, the window opened at `proposed` (a whole path); empty when
    // cancelled. It asks nothing about a file already there.
    virtual QString chooseFile(QWidget *owner, const QString &caption, const QString &proposed, const QString &filter,
                               const QString &suffix) = 0;
};
