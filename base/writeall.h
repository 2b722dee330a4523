#pragma once

#include <QtGlobal>

#include <cerrno>
#include <cstddef>
#include <unistd.h>

// Writes every byte to a file handle, going on after a partial write or an interrupted call.
// False on any error or a write that takes no byte; the caller then knows the file may hold part
// of the data and undoes it.
inline bool writeAll(int handle, const char *data, qsizetype size)
{
    while (size > 0) {
        const ssize_t written = ::write(handle, data, std::size_t(size));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= written;
    }
    return true;
}
