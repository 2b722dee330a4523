#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// Writes a file through `write` under a temporary name beside it, pushes it to the disk and renames
// it over `path` once complete; false, with `path` as it was, when it could not, and why in *error
// when given (in French, the system's reason: "plus de place sur le disque"). A link at `path` is
// written through: the file it leads to is replaced and the link stays. The file keeps the
// permissions of the one it replaces.
bool writeFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error = nullptr);

// When the file's bytes are pushed to the disk: before it is renamed, or by the caller's
// syncFileSystem() once it has written many (each rename may then be seen before the bytes).
enum class WriteSync { Now, Later };
bool writeBytesWhole(const QString &path, const QByteArray &bytes, QString *error = nullptr,
                     WriteSync sync = WriteSync::Now);
// Pushes to the disk everything written on the file system that holds `path`.
bool syncFileSystem(const QString &path, QString *error = nullptr);

// The file that `path` leads to through its links; `path` itself when they go round.
QString followLinks(const QString &path);

// Why a file could not be written or read, from the system's error number (errno), in French:
// "permission refusée", "système de fichiers en lecture seule", "plus de place sur le disque"...
QString fileErrorText(int error);
