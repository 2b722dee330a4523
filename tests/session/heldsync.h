#pragma once

#include "sessionwriter.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include <sys/stat.h>
#include <unistd.h>

// A sync that the test holds back: each one notes how long the file was when it began (what it
// makes durable), then waits until the test lets syncs through, then syncs. Every wait ends after
// ten seconds, so that a broken writer fails its test instead of hanging it.
class HeldSync
{
public:
    HeldSync() = default;
    HeldSync(const HeldSync &) = delete;
    HeldSync &operator=(const HeldSync &) = delete;

    SessionWriter::Sync function()
    {
        return [this](int handle) { return sync(handle); };
    }

    // Waits until `count` syncs have begun; false when they did not within the bound.
    bool waitForBegun(int count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, bound, [&] { return m_begun >= count; });
    }
    // Lets every sync through, the one waiting and those to come.
    void release()
    {
        {
            std::lock_guard lock(m_mutex);
            m_released = true;
        }
        m_changed.notify_all();
    }
    int begun() const
    {
        std::lock_guard lock(m_mutex);
        return m_begun;
    }
    int finished() const
    {
        std::lock_guard lock(m_mutex);
        return m_finished;
    }
    // The file's length as far as a finished sync made it durable.
    qint64 durableLength() const
    {
        std::lock_guard lock(m_mutex);
        return m_durableLength;
    }

private:
    static constexpr std::chrono::seconds bound{10};

    int sync(int handle)
    {
        struct stat status {};
        const qint64 length = ::fstat(handle, &status) == 0 ? qint64(status.st_size) : -1;
        std::unique_lock lock(m_mutex);
        ++m_begun;
        m_changed.notify_all();
        m_changed.wait_for(lock, bound, [this] { return m_released; });
        lock.unlock();
        const int result = ::fdatasync(handle);
        lock.lock();
        if (result == 0)
            m_durableLength = std::max(m_durableLength, length);
        ++m_finished;
        return result;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_changed;
    bool m_released = false;
    int m_begun = 0;
    int m_finished = 0;
    qint64 m_durableLength = -1;
};
