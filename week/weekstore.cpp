#include "weekstore.h"

#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr int fileVersion = 1;

QJsonArray weekArray(const WeekTimes &times)
{
    QJsonArray days;
    for (const DayTimes &day : times) {
        QJsonArray cells;
        for (const QString &cell : day)
            cells.append(cell);
        days.append(cells);
    }
    return days;
}

std::optional<WeekTimes> weekTimes(const QJsonValue &value)
{
    const QJsonArray days = value.toArray();
    if (!value.isArray() || days.size() != daysPerWeek)
        return std::nullopt;
    WeekTimes times;
    for (int d = 0; d < daysPerWeek; ++d) {
        const QJsonArray cells = days[d].toArray();
        if (!days[d].isArray() || cells.size() != cellsPerDay)
            return std::nullopt;
        for (int c = 0; c < cellsPerDay; ++c) {
            if (!cells[c].isString())
                return std::nullopt;
            times[d][c] = cells[c].toString();
        }
    }
    return times;
}

} // namespace

WeekStore::WeekStore(QString filePath) : m_filePath(std::move(filePath))
{
}

QByteArray WeekStore::encode(const QMap<QDate, WeekTimes> &weeks)
{
    QJsonObject byMonday;
    for (auto week = weeks.begin(); week != weeks.end(); ++week) {
        if (!isEmpty(week.value()))
            byMonday.insert(week.key().toString(Qt::ISODate), weekArray(week.value()));
    }
    return QJsonDocument(QJsonObject{{QStringLiteral("version"), fileVersion}, {QStringLiteral("weeks"), byMonday}})
        .toJson(QJsonDocument::Indented);
}

std::optional<QMap<QDate, WeekTimes>> WeekStore::decode(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    const QJsonObject root = document.object();
    if (error.error != QJsonParseError::NoError || !document.isObject()
        || root.value(QStringLiteral("version")) != QJsonValue(fileVersion)
        || !root.value(QStringLiteral("weeks")).isObject())
        return std::nullopt;
    QMap<QDate, WeekTimes> weeks;
    const QJsonObject byMonday = root.value(QStringLiteral("weeks")).toObject();
    for (auto week = byMonday.begin(); week != byMonday.end(); ++week) {
        const QDate monday = QDate::fromString(week.key(), Qt::ISODate);
        const std::optional<WeekTimes> times = weekTimes(week.value());
        if (!monday.isValid() || monday.dayOfWeek() != 1 || !times)
            return std::nullopt;
        weeks.insert(monday, *times);
    }
    return weeks;
}

QString WeekStore::open(const QDateTime &now)
{
    m_weeks.clear();
    m_refusal.clear();
    QFile file(m_filePath);
    if (!file.exists())
        return {};
    std::optional<QMap<QDate, WeekTimes>> weeks;
    if (file.open(QIODevice::ReadOnly))
        weeks = decode(file.readAll());
    if (file.error() != QFileDevice::NoError) {
        m_refusal = QStringLiteral("le fichier %1 ne peut pas être lu (%2)")
                        .arg(QDir::toNativeSeparators(m_filePath), file.errorString());
        return QStringLiteral("Le fichier des semaines %1 ne peut pas être lu (%2) : les semaines tapées ne seront "
                              "pas enregistrées.")
            .arg(QDir::toNativeSeparators(m_filePath), file.errorString());
    }
    if (weeks) {
        m_weeks = *weeks;
        return {};
    }
    const QString aside = setAside(now);
    if (aside.isEmpty()) {
        m_refusal = QStringLiteral("le fichier endommagé %1 n'a pas pu être mis de côté")
                        .arg(QDir::toNativeSeparators(m_filePath));
        return QStringLiteral("Le fichier des semaines %1 est endommagé et n'a pas pu être mis de côté : les "
                              "semaines tapées ne seront pas enregistrées tant qu'il sera là.")
            .arg(QDir::toNativeSeparators(m_filePath));
    }
    return QStringLiteral("Le fichier des semaines %1 est endommagé. Il a été mis de côté sous le nom %2 et la "
                          "feuille commence vide.")
        .arg(QDir::toNativeSeparators(m_filePath), QFileInfo(aside).fileName());
}

// A free name beside the file: the damaged file is renamed, never copied, so it stays as it was.
QString WeekStore::setAside(const QDateTime &now)
{
    const QFileInfo info(m_filePath);
    const QString stem = info.dir().filePath(info.completeBaseName() + QStringLiteral(".illisible-")
                                             + now.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = stem + (attempt > 1 ? QStringLiteral("-%1").arg(attempt) : QString())
                              + QStringLiteral(".json");
        if (!QFile::exists(aside) && QFile::rename(m_filePath, aside))
            return aside;
    }
    return {};
}

WeekTimes WeekStore::week(const QDate &monday) const
{
    return m_weeks.value(monday);
}

bool WeekStore::keep(const QDate &monday, const WeekTimes &times)
{
    m_weeks.insert(monday, times);
    return write();
}

bool WeekStore::write()
{
    if (!m_refusal.isEmpty()) {
        m_error = m_refusal;
        return false;
    }
    QDir().mkpath(QFileInfo(m_filePath).absolutePath());
    const QByteArray bytes = encode(m_weeks);
    m_error.clear();
    return writeFileWhole(
        m_filePath, [&bytes](QIODevice &device) { return device.write(bytes) == bytes.size(); }, &m_error);
}
