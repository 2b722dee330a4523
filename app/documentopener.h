#pragma once

#include <QUrl>

#include <functional>

// Opens a document or a web address with the desktop's default handler.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;
    // Hands the address to the desktop; `done` learns later, without the window waiting, whether
    // a program took it (false: nothing could open it: no browser, no handler).
    virtual void open(const QUrl &address, std::function<void(bool opened)> done) = 0;
};
