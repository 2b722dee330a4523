#include "qtsettingsstore.h"

QtSettingsStore::QtSettingsStore(QString group)
    : m_group(std::move(group)),
      m_settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Vexcalc"))
{
}

std::optional<QString> QtSettingsStore::readText(const QString &key) const
{
    const QString path = this->path(key);
    if (!m_settings.contains(path))
        return std::nullopt;
    return m_settings.value(path).toString();
}

void QtSettingsStore::writeText(const QString &key, const QString &value)
{
    const QString path = this->path(key);
    // An unchanged value is not written again: a commit with nothing changed leaves the file as
    // it is, which matters when other programs or old versions left it large.
    if (m_settings.contains(path) && m_settings.value(path).toString() == value)
        return;
    m_settings.setValue(path, value);
}

// One rewrite of the file for all the keys: QSettings rewrites the whole file on each sync, which
// takes seconds on a large file.
bool QtSettingsStore::commit()
{
    m_settings.sync();
    return m_settings.status() == QSettings::NoError;
}
