/*
 * Keeps the keep-at-close choice as the text true or false under one settings key.
 */
#include "keeptapesetting.h"

#include "settingsstore.h"

namespace {
const QString keepKey = QStringLiteral("KeepAtClose");
}

bool KeepTapeSetting::keepAtClose() const
{
    // A missing key or any other text reads as false.
    return m_store.readText(keepKey).value_or(QString()).trimmed() == u"true";
}

bool KeepTapeSetting::setKeepAtClose(bool keep)
{
    m_store.writeText(keepKey, keep ? QStringLiteral("true") : QStringLiteral("false"));
    return m_store.commit();
}
