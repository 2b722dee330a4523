#include "qtsettingsstore.h"

namespace {
const QString group = QStringLiteral("StartUp");
}

QtSettingsStore::QtSettingsStore()
    : m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexcalc"))
{
}

std::optional<QString> QtSettingsStore::readText(const QString &key) const
{
    const QString path = group + QLatin1Char('/') + key;
    if (!m_settings.contains(path))
        return std::nullopt;
    return m_settings.value(path).toString();
}

void QtSettingsStore::writeText(const QString &key, const QString &value)
{
    m_settings.setValue(group + QLatin1Char('/') + key, value);
    // Written at once: the program may end right after the close that saves the settings.
    m_settings.sync();
}
