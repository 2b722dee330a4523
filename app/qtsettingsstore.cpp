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
}

// One rewrite of the file for all the keys: QSettings rewrites the whole file on each sync, which
// takes seconds on a large file.
bool QtSettingsStore::commit()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
