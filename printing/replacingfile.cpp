/*
 * Writes a file under a hidden temporary name beside its target and puts it in the target's place
 * only once it is complete. create() opens the temporary file and remembers its path, commit()
 * checks it and renames it over the target, and discard() or the destructor removes an unfinished
 * one.
 */
#include "replacingfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {

bool endsWith(QFile &file, const QByteArray &ending)
{
    constexpr qint64 tail = 256;
    // Only the last 256 bytes are read; a file shorter than that is read from its start.
    if (!file.seek(std::max<qint64>(0, file.size() - tail)))
        return false;
    return file.read(tail).trimmed().endsWith(ending);
}

} // namespace

ReplacingFile::ReplacingFile(QString target) : m_target(std::move(target))
{
}

ReplacingFile::~ReplacingFile()
{
    discard();
}

bool ReplacingFile::create()
{
    discard();
    const QFileInfo info(m_target);
    // The temporary file sits in the target's folder, so the later rename stays within one file
    // system.
    QTemporaryFile file(info.dir().filePath(QStringLiteral(".%1.XXXXXX").arg(info.fileName())));
    // Otherwise the file would be deleted when this local object goes out of scope, but it must
    // stay on disk for the writer and for commit().
    file.setAutoRemove(false);
    if (!file.open())
        return false;
    m_temporaryPath = file.fileName();
    // A temporary file is private to its owner; the finished one gets the target's permissions.
    const QFile::Permissions usual = QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
    file.setPermissions(info.exists() ? QFile::permissions(m_target) : usual);
    return true;
}

bool ReplacingFile::commit(const QByteArray &ending)
{
    if (m_temporaryPath.isEmpty())
        return false;
    QFile file(m_temporaryPath);
    // The expected ending shows that the writer got to the end, and fsync puts the bytes on disk
    // before the rename makes them the target.
    const bool complete = file.open(QIODevice::ReadOnly) && endsWith(file, ending) && ::fsync(file.handle()) == 0;
    file.close();
    // rename() replaces the target in one step: readers see the old file or the new one, whole.
    if (!complete || std::rename(QFile::encodeName(m_temporaryPath).constData(),
                                 QFile::encodeName(m_target).constData()) != 0) {
        discard();
        return false;
    }
    // Cleared so that the destructor's discard() removes nothing.
    m_temporaryPath.clear();
    return true;
}

void ReplacingFile::discard()
{
    if (!m_temporaryPath.isEmpty())
        QFile::remove(m_temporaryPath);
    m_temporaryPath.clear();
}
