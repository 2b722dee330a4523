#pragma once

#include "settingsstore.h"

#include <QSettings>

// The settings store on QSettings: native format, user scope, organisation "Vexcalc" and no
// application name, group "StartUp" (on Linux the file $XDG_CONFIG_HOME/Vexcalc.conf).
class QtSettingsStore : public SettingsStore
{
public:
    QtSettingsStore();

    std::optional<QString> readText(const QString &key) const override;
    void writeText(const QString &key, const QString &value) override;
    bool commit() override;

private:
    QSettings m_settings;
};
