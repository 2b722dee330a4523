#pragma once

#include "settingsstore.h"

#include <QHash>
#include <QStringList>

// A settings store in memory that records the order of the writes.
struct RecordingSettingsStore : SettingsStore
{
    QHash<QString, QString> values;
    QStringList writtenKeys;
    QList<qsizetype> commitsAfterWrites; // the number of writes made before each commit

    std::optional<QString> readText(const QString &key) const override
    {
        const auto found = values.constFind(key);
        return found == values.constEnd() ? std::nullopt : std::optional<QString>(*found);
    }
    void writeText(const QString &key, const QString &value) override
    {
        values.insert(key, value);
        writtenKeys.append(key);
    }
    bool commit() override
    {
        commitsAfterWrites.append(writtenKeys.size());
        return true;
    }
};
