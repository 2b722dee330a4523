#pragma once

#include <QString>

// Whether the settings file at `path` may be read and written. A regular file, or nothing yet (the
// first save makes it), is used; so is a link to a regular file of this user, written through the
// link. Anything else (a FIFO, whose reading would wait for ever, a folder, a device, a link to
// any of these, to nothing or to another user's file) is left alone: the settings then live in
// memory for this run. Empty when the file may be used, else the message that tells the user.
QString settingsFileRefusal(const QString &path);
