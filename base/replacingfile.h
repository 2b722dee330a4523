#pragma once

#include <QByteArray>
#include <QString>

// A file that another writer (a QPrinter) writes under a temporary name in the folder of its target,
// renamed over the target only once it is complete and on disk. Until then an earlier file of that
// name stays whole; a file that could not be completed leaves nothing behind.
//
// A target that is a symbolic link is written through it: the file the link leads to is replaced
// and the link stays. The temporary file, ".NAME.dezozodevo-XXXXXX", is locked while it is written;
// one that no writer holds any more (a killed export) is removed by the next export into its folder.
class ReplacingFile
{
public:
    explicit ReplacingFile(QString target);
    ~ReplacingFile();   // removes the temporary file when it was not committed

    ReplacingFile(const ReplacingFile &) = delete;
    ReplacingFile &operator=(const ReplacingFile &) = delete;

    // Creates the temporary file; false when the target's folder cannot take it.
    bool create();
    const QString &temporaryPath() const { return m_temporaryPath; }
    // The path as given, a link or not.
    const QString &target() const { return m_target; }

    // The writer finished: when the temporary file ends with `ending` (blanks after it ignored),
    // it is flushed to disk and renamed over the target. Otherwise, or when the flush or the
    // rename fails, it is removed and the target is left as it was.
    bool commit(const QByteArray &ending);
    void discard();

private:
    void unlock();

    QString m_target;
    QString m_finalPath;   // the file the target's links lead to
    QString m_temporaryPath;
    int m_lock = -1;       // held on the temporary file while it is written
};
