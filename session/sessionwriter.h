#pragma once

#include <QByteArray>

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

// Appends to one open file from the window's thread and makes what was written durable on a thread
// of its own, so that no key waits for the disk: an append is a write(), which the system keeps
// whatever happens to the program; the sync that survives a power cut runs beside. Appends that
// arrive while a sync runs are made durable together by the next one (one sync for whatever
// waits, at most one in flight), as a database's group commit does.
//
// It neither opens nor closes the file. A failed sync is reported once, on the writer's thread,
// through the callback given; the owner takes it back to its own thread.
class SessionWriter
{
public:
    // Makes the file's data durable: 0, or -1 with errno set (::fdatasync).
    using Sync = std::function<int(int handle)>;

    SessionWriter(int handle, Sync sync, std::function<void(int error)> syncFailed);
    // Waits for the sync in flight and the last one.
    ~SessionWriter();
    SessionWriter(const SessionWriter &) = delete;
    SessionWriter &operator=(const SessionWriter &) = delete;

    // Writes the bytes at the end of the file. False, with errno set, when they could not be
    // written whole; the file is then cut back to what it held before, when it can be.
    bool append(const QByteArray &bytes);
    // Waits until everything appended so far is durable. False when a sync failed.
    bool waitUntilDurable();

private:
    void run();

    const int m_handle;
    const Sync m_sync;
    const std::function<void(int)> m_syncFailed;
    qint64 m_length = -1; // what the file held before the first append, then after each

    std::mutex m_mutex;
    std::condition_variable m_changed;
    quint64 m_written = 0; // appends made
    quint64 m_durable = 0; // appends made durable
    int m_syncError = 0;
    bool m_stopping = false;
    std::thread m_thread;
};
