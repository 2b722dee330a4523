/*
 * Routes the three end signals and the session's commit request into endRequested. The constructor
 * opens a non-blocking socket pair and installs one handler for all three signals. The handler
 * writes a byte, and the notifier then wakes readRequest on the event loop, which drains the
 * socket and emits.
 */
#include "endrequests.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>

#include <array>
#include <cerrno>
#include <csignal>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::array<int, 3> endSignals{SIGTERM, SIGHUP, SIGINT};

// [0] is written by the handler, [1] is read by the event loop.
int requestPipe[2] = {-1, -1};

extern "C" void writeEndRequest(int)
{
    // write() may change errno under the code the signal interrupted, so the handler puts it back.
    const int savedErrno = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(requestPipe[0], &byte, 1);
    errno = savedErrno;
}

} // namespace

EndRequests::EndRequests(QObject *parent) : QObject(parent)
{
    // The socket is non-blocking, so a full buffer drops the byte instead of stalling the handler.
    // If the pair cannot be made, no handler is installed and the signals keep their default
    // actions.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, requestPipe) != 0)
        return;
    m_notifier = new QSocketNotifier(requestPipe[1], QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &EndRequests::readRequest);
    struct sigaction action {};
    action.sa_handler = writeEndRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : endSignals)
        ::sigaction(signal, &action, nullptr);
    if (auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Asked before a logout; the program ends then, as the session is going away.
        connect(application, &QGuiApplication::commitDataRequest, this, &EndRequests::endRequested);
    }
}

EndRequests::~EndRequests()
{
    struct sigaction action {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    for (const int signal : endSignals)
        ::sigaction(signal, &action, nullptr);
    for (int &end : requestPipe) {
        if (end >= 0)
            ::close(end);
        end = -1;
    }
}

void EndRequests::readRequest()
{
    char bytes[16];
    // Reads until the non-blocking socket is empty, so several signals queued together give one
    // emission.
    while (::read(requestPipe[1], bytes, sizeof bytes) > 0) {
    }
    emit endRequested();
}
