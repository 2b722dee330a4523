#pragma once

#include <QString>

// Whether the settings file at `path` may be read and written, as userFileRefusal() judges any
// file kept for the user: anything but a regular file or a link to one of the user's is left
// alone, and the settings then live in memory for this run. Empty when the file may be used, else
// the message that tells the user.
QString settingsFileRefusal(const QString &path);
