#pragma once

#include <QObject>

class QSocketNotifier;

// Turns the requests to end the program that come from outside it — SIGTERM, SIGHUP, SIGINT and
// the session manager's request to save before a logout — into one signal on the event loop, so
// that the close steps run as in a normal close. The signal handler only writes a byte to a pipe
// that the event loop watches; nothing else runs inside it.
class EndRequests : public QObject
{
    Q_OBJECT

public:
    explicit EndRequests(QObject *parent = nullptr);
    ~EndRequests() override;
    EndRequests(const EndRequests &) = delete;
    EndRequests &operator=(const EndRequests &) = delete;

signals:
    void endRequested();

private:
    void readRequest();

    QSocketNotifier *m_notifier = nullptr;
};
