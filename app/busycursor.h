#pragma once

#include <QCursor>
#include <QGuiApplication>

// While it lives, the pointer shows that the program is working (an action that may take a moment
// on a long tape: a paste, an undo, a Clear, a report); the pointer comes back however the action
// ends. A question or a message opened meanwhile shows the ordinary pointer (PausedBusyCursor).
class BusyCursor
{
public:
    BusyCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// While it lives, the ordinary pointer shows, even inside a busy action.
class PausedBusyCursor
{
public:
    PausedBusyCursor()
    {
        if (QGuiApplication::overrideCursor())
            QGuiApplication::setOverrideCursor(QCursor(Qt::ArrowCursor));
        m_paused = QGuiApplication::overrideCursor() != nullptr;
    }
    ~PausedBusyCursor()
    {
        if (m_paused)
            QGuiApplication::restoreOverrideCursor();
    }
    PausedBusyCursor(const PausedBusyCursor &) = delete;
    PausedBusyCursor &operator=(const PausedBusyCursor &) = delete;

private:
    bool m_paused = false;
};
