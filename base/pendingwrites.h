#pragma once

#include <QString>

// What the user typed that a part of the program could not write yet (a full disk, a file that
// could not be written): the close tries once more.
class PendingWrites
{
public:
    virtual ~PendingWrites() = default;
    // Writes what is left; empty when nothing is left unwritten, else the message that tells the
    // user what is lost.
    virtual QString writeBeforeClose() = 0;
};
