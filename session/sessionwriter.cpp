/*
 * Writes appends on the caller's thread and syncs them on its own thread. append() counts each
 * whole write under the mutex and wakes run(), which syncs whatever was written so far and records
 * that count as durable. waitUntilDurable() blocks until its count is reached or an error is set.
 * Once a sync fails, no sync runs again.
 */
#include "sessionwriter.h"

#include "writeall.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

SessionWriter::SessionWriter(int handle, Sync sync, std::function<void(int error)> syncFailed)
    : m_handle(handle), m_sync(std::move(sync)), m_syncFailed(std::move(syncFailed))
{
    struct stat status {};
    if (::fstat(handle, &status) == 0)
        m_length = qint64(status.st_size);
    // Started last, once every member that run() reads has its value.
    m_thread = std::thread([this] { run(); });
}

SessionWriter::~SessionWriter()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

bool SessionWriter::append(const QByteArray &bytes)
{
    if (!writeAll(m_handle, bytes.constData(), bytes.size())) {
        // Saved first because ftruncate and lseek may overwrite errno before it is restored for
        // the caller.
        const int error = errno;
        // The records after a piece of one would never be read.
        if (m_length >= 0 && ::ftruncate(m_handle, m_length) == 0)
            ::lseek(m_handle, m_length, SEEK_SET);
        errno = error;
        return false;
    }
    if (m_length >= 0)
        m_length += bytes.size();
    {
        std::lock_guard lock(m_mutex);
        ++m_written;
    }
    m_changed.notify_all();
    return true;
}

bool SessionWriter::waitUntilDurable()
{
    std::unique_lock lock(m_mutex);
    const quint64 target = m_written;
    m_changed.wait(lock, [this, target] { return m_durable >= target || m_syncError != 0; });
    return m_syncError == 0;
}

void SessionWriter::run()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_stopping || (m_written > m_durable && m_syncError == 0); });
        if (m_written <= m_durable || m_syncError != 0)
            return; // stopping, with nothing left to make durable
        // Taken before unlocking, so appends arriving during the sync stay above the target and
        // wake the loop again; one later sync then covers them all.
        const quint64 target = m_written;
        lock.unlock();
        const int result = m_sync(m_handle);
        const int error = result == 0 ? 0 : errno;
        lock.lock();
        if (error == 0) {
            m_durable = target;
        } else {
            m_syncError = error;
            lock.unlock();
            m_syncFailed(error);
            lock.lock();
        }
        m_changed.notify_all();
    }
}
