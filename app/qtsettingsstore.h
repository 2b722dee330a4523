#pragma once

#include "settingsstore.h"

#include <QSettings>

// The settings store on QSettings: native format, user scope, organisation "Vexcalc" and no
// application name (on Linux the file $XDG_CONFIG_HOME/Vexcalc.conf), one group per store:
// "StartUp" for the window and the journal, a group of their own for the program's other options.
class QtSettingsStore : public SettingsStore
{
public:
    explicit QtSettingsStore(QString group = QStringLiteral("StartUp"));

    std::optional<QString> readText(const QString &key) const override;
    void writeText(const QString &key, const QString &value) override;
    bool commit() override;

private:
    QString path(const QString &key) const { return m_group + QLatin1Char('/') + key; }

    QString m_group;
    QSettings m_settings;
};
