#pragma once

#include "settingsstore.h"

#include <QHash>
#include <QSettings>

#include <optional>

// The settings store on QSettings: native format, user scope, organisation "Vexcalc" and no
// application name (on Linux the file $XDG_CONFIG_HOME/Vexcalc.conf), one group per store:
// "StartUp" for the window and the journal, a group of their own for the program's other options.
// A settings file that may not be used (settingsFileRefusal) is never opened: the store then
// keeps what is written in memory, and its commits fail.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(QString group = QStringLiteral("StartUp"));

    // Where the settings file is, found without opening it.
    static QString filePath();
    // Why the file is left alone; empty when it is used.
    const QString &refusal() const { return m_refusal; }

    std::optional<QString> readText(const QString &key) const override;
    void writeText(const QString &key, const QString &value) override;
    bool commit() override;

private:
    QString path(const QString &key) const { return m_group + QLatin1Char('/') + key; }

    QString m_group;
    QString m_refusal;
    std::optional<QSettings> m_settings;
    QHash<QString, QString> m_inMemory;   // while the file is left alone
};
