#pragma once

#include <QString>

#include <optional>

// The per-user settings of the program: text values by key in the section "StartUp".
// It only stores texts; what they mean is decided by its readers.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // Empty when the key has never been written.
    virtual std::optional<QString> readText(const QString &key) const = 0;
    virtual void writeText(const QString &key, const QString &value) = 0;
};
