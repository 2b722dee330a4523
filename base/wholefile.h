#pragma once

#include <QString>

#include <functional>

class QIODevice;

// Writes a file through `write` under a temporary name and renames it over `path` once complete;
// false, with `path` as it was, when it could not, and why in *error when given (in French).
bool writeFileWhole(const QString &path, const std::function<bool(QIODevice &)> &write, QString *error = nullptr);
