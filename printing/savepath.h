#pragma once

#include <QString>

class QWidget;
class SaveFileDialog;

// Asks where to save, starting in the home folder with fileName (or at that path when it is
// absolute), with the suffix added when the user typed none; a file of that final name already
// there is replaced only once the user said so. Empty when cancelled.
QString askSavePath(QWidget *owner, const QString &caption, const QString &fileName, const QString &filter,
                    const QString &suffix);
// The same through the given window.
QString askSavePath(SaveFileDialog &dialog, QWidget *owner, const QString &caption, const QString &fileName,
                    const QString &filter, const QString &suffix);
