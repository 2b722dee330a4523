#pragma once

#include <QUrl>

// Opens a document or a web address with the desktop's default handler.
class DocumentOpener
{
public:
    virtual ~DocumentOpener() = default;
    // False when the desktop could not open it; callers may ignore it.
    virtual bool open(const QUrl &address) = 0;
};
