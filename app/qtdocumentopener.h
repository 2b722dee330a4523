#pragma once

#include "documentopener.h"

// Opens documents and web addresses with QDesktopServices.
class QtDocumentOpener : public DocumentOpener
{
public:
    bool open(const QUrl &address) override;
};
