#include "wholefile.h"

#include <QSaveFile>

bool writeFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error)
{
    QSaveFile file(path);
    // commit() alone would rename a file whose buffered end could not be written: the flush's
    // failure is not one it checks.
    const bool written = file.open(QIODevice::WriteOnly) && write(file) && file.flush() && file.commit();
    if (!written) {
        // A write cut short by a full disk leaves no system reason behind ("Unknown error").
        const bool cut = file.error() == QFileDevice::WriteError || file.error() == QFileDevice::ResourceError;
        if (error)
            *error = cut ? QStringLiteral("écriture interrompue, le disque est peut-être plein") : file.errorString();
        file.cancelWriting();
    }
    return written;
}
