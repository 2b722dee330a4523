#pragma once

#include <QByteArray>
#include <QString>

// The files the program keeps for the user (the settings, the weeks) are used only when they are
// what they seem: a regular file, or a link to a regular file of this user, written through the
// link. Anything else at their place (a FIFO, whose reading would wait for ever, a folder, a
// device, a link to any of these, to nothing or to another user's file) is left alone.
enum class FileRefusal {
    None,              // usable, or nothing there yet (the first write makes it)
    NotRegular,        // a FIFO, a folder, a device, a socket
    LinkNotOwnRegular, // a link to anything but a regular file of this user
};

FileRefusal userFileRefusal(const QString &path);

// A user's file read whole, its size bounded before anything is read.
struct UserFileRead
{
    enum class Outcome { Read, Absent, Refused, TooLarge, Failed };
    Outcome outcome = Outcome::Absent;
    QByteArray bytes;                        // when Read
    FileRefusal refusal = FileRefusal::None; // when Refused
    int error = 0;                           // the system's error number, when Failed
};

// Reads the file at `path` when userFileRefusal() allows it and it holds at most maxBytes; the
// size is checked on the file opened, which is never waited on.
UserFileRead readUserFile(const QString &path, qint64 maxBytes);
