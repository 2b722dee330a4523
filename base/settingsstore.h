#pragma once

#include <QString>

#include <optional>

// The per-user settings of the program: text values by key in one section of the settings ("StartUp"
// for the window and the journal; the program's other options have sections of their own).
// It only stores texts; what they mean is decided by its readers.
class SettingsStore
{
public:
    virtual ~SettingsStore() = default;
    // Empty when the key has never been written.
    virtual std::optional<QString> readText(const QString &key) const = 0;
    // Written values may wait in memory until commit().
    virtual void writeText(const QString &key, const QString &value) = 0;
    // Puts every written value into lasting storage at once. False when it could not.
    virtual bool commit() = 0;
};
