#include "qtdocumentopener.h"

#include <QDesktopServices>

bool QtDocumentOpener::open(const QUrl &address)
{
    return address.isValid() && QDesktopServices::openUrl(address);
}
