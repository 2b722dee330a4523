#include "qtsettingsstore.h"

#include "settingsfile.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString organisation = QStringLiteral("Vexcalc");

} // namespace

QtSettingsStore::QtSettingsStore(QString group)
    : m_group(std::move(group)), m_refusal(settingsFileRefusal(filePath()))
{
    if (m_refusal.isEmpty())
        m_settings.emplace(QSettings::NativeFormat, QSettings::UserScope, organisation);
}

// QSettings reads its file as soon as it is made, and would wait on a FIFO: the folder is asked of
// settings under a name that no file of the program has.
QString QtSettingsStore::filePath()
{
    const QSettings elsewhere(QSettings::NativeFormat, QSettings::UserScope, organisation + QStringLiteral(".chemin"));
    return QFileInfo(elsewhere.fileName()).dir().filePath(organisation + QStringLiteral(".conf"));
}

std::optional<QString> QtSettingsStore::readText(const QString &key) const
{
    const QString path = this->path(key);
    if (!m_settings) {
        const auto found = m_inMemory.constFind(path);
        return found == m_inMemory.cend() ? std::nullopt : std::optional<QString>(*found);
    }
    if (!m_settings->contains(path))
        return std::nullopt;
    return m_settings->value(path).toString();
}

void QtSettingsStore::writeText(const QString &key, const QString &value)
{
    const QString path = this->path(key);
    if (!m_settings) {
        m_inMemory.insert(path, value);
        return;
    }
    // An unchanged value is not written again: a commit with nothing changed leaves the file as
    // it is, which matters when other programs or old versions left it large.
    if (m_settings->contains(path) && m_settings->value(path).toString() == value)
        return;
    m_settings->setValue(path, value);
}

// One rewrite of the file for all the keys: QSettings rewrites the whole file on each sync, which
// takes seconds on a large file.
bool QtSettingsStore::commit()
{
    if (!m_settings)
        return false;
    m_settings->sync();
    return m_settings->status() == QSettings::NoError;
}
