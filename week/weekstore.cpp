/*
 * Stores each week as its own JSON file named by its Monday in the "semaines" folder, and takes
 * over the weeks of the older single file "semaines.json" beside it. open() reads the old file's
 * weeks into memory. week() reads a week's file, or the old file's copy while no file exists, and
 * lays this copy's unsaved changes over it. changeCell and changeRules only record changes in
 * m_changes. save() takes an exclusive lock on the folder, moves the old file's weeks out first,
 * then rereads and rewrites each changed week, dropping the changes it wrote.
 */
#include "weekstore.h"

#include "clock.h"
#include "timetext.h"
#include "userfile.h"
#include "weeksettings.h"
#include "wholefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>

#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace {

// A week file must carry exactly fileVersion to be decoded, and one with a higher number is left
// as it is; the old single file must carry oldFileVersion.
constexpr int fileVersion = 2;
constexpr int oldFileVersion = 1;
// These are the read limits handed to readUserFile; a larger file is not read, and its message
// names the limit through sizeText.
constexpr qint64 maxWeekFileBytes = 64 * 1024;
// The old file held every week: 62,000 weeks take some 60 MB.
constexpr qint64 maxOldFileBytes = 128 * 1024 * 1024;
// This is how long WeeksLock keeps retrying a lock held by another copy before save gives up.
constexpr auto lockPatience = std::chrono::seconds(5);

const QString versionKey = QStringLiteral("version");
const QString mondayKey = QStringLiteral("monday");
const QString rulesKey = QStringLiteral("rules");
const QString ownRulesKey = QStringLiteral("ownRules");
const QString daysKey = QStringLiteral("days");
const QString referenceKey = QStringLiteral("reference");
const QString firstTierKey = QStringLiteral("firstTier");
const QString firstTierRateKey = QStringLiteral("firstTierRate");
const QString secondTierRateKey = QStringLiteral("secondTierRate");
const QString roundingStepKey = QStringLiteral("roundingStep");
const QString roundingWayKey = QStringLiteral("roundingWay");

QString native(const QString &path)
{
    return QDir::toNativeSeparators(path);
}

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
    // Any other shape, such as a missing day, an extra cell or a number where text is expected,
    // makes the whole value unreadable rather than partly read.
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

// The rules' keys written over those of `kept`, which may hold rules of a later version.
QJsonObject rulesObject(const WeekRules &rules, QJsonObject kept)
{
    // Durations are written as hour text through hoursText and read back by readDuration; rates
    // and the step are written as numbers, and the way as its name.
    kept.insert(referenceKey, hoursText(rules.referenceMinutes));
    kept.insert(firstTierKey, hoursText(rules.firstTierMinutes));
    kept.insert(firstTierRateKey, rules.firstTierRate);
    kept.insert(secondTierRateKey, rules.secondTierRate);
    kept.insert(roundingStepKey, rules.rounding.step);
    kept.insert(roundingWayKey, roundingWayName(rules.rounding.way));
    return kept;
}

std::optional<int> ruleDuration(const QJsonObject &rules, const QString &key)
{
    const std::optional<int> minutes = readDuration(rules.value(key).toString());
    // A duration that is unreadable or above maxRuleMinutes gives nullopt, and that invalidates
    // the whole rules object.
    return minutes && *minutes <= maxRuleMinutes ? minutes : std::nullopt;
}

std::optional<int> ruleNumber(const QJsonObject &rules, const QString &key, int highest)
{
    const QJsonValue value = rules.value(key);
    const int number = value.toInt(-1);
    // The value must be a whole JSON number from 0 to highest. For example, 25 passes, 12.5 fails
    // the comparison with its double, and a string or -3 fails too.
    return value.isDouble() && number >= 0 && number <= highest && value.toDouble() == number ? std::optional(number)
                                                                                                : std::nullopt;
}

std::optional<WeekRules> weekRules(const QJsonValue &value)
{
    const QJsonObject rules = value.toObject();
    const auto reference = ruleDuration(rules, referenceKey);
    const auto firstTier = ruleDuration(rules, firstTierKey);
    const auto firstRate = ruleNumber(rules, firstTierRateKey, maxRate);
    const auto secondRate = ruleNumber(rules, secondTierRateKey, maxRate);
    // The step must also be one that isWeekRoundingStep accepts; 60 is only the outer bound read
    // here.
    const auto step = ruleNumber(rules, roundingStepKey, 60);
    const auto way = roundingWayNamed(rules.value(roundingWayKey).toString());
    // Every part is read before the object test. A non-object reads as an empty object, and every
    // part of that fails anyway.
    if (!value.isObject() || !reference || !firstTier || !firstRate || !secondRate || !step || !isWeekRoundingStep(*step)
        || !way)
        return std::nullopt;
    return WeekRules{*reference, *firstTier, *firstRate, *secondRate, Rounding{*step, *way}};
}

std::optional<QJsonObject> jsonObject(const QByteArray &bytes)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// The weeks of the one-file store of earlier versions: {"version": 1, "weeks": {"2026-12-14":
// [seven days of five cells]}}.
std::optional<QMap<QDate, WeekTimes>> decodeOldFile(const QByteArray &bytes)
{
    const std::optional<QJsonObject> root = jsonObject(bytes);
    if (!root || root->value(versionKey) != QJsonValue(oldFileVersion) || !root->value(QStringLiteral("weeks")).isObject())
        return std::nullopt;
    QMap<QDate, WeekTimes> weeks;
    const QJsonObject byMonday = root->value(QStringLiteral("weeks")).toObject();
    for (auto week = byMonday.begin(); week != byMonday.end(); ++week) {
        const QDate monday = QDate::fromString(week.key(), Qt::ISODate);
        const std::optional<WeekTimes> times = weekTimes(week.value());
        // One bad entry rejects the whole file: each key must be a valid ISO date that falls on a
        // Monday, and each value must be a complete week.
        if (!monday.isValid() || monday.dayOfWeek() != 1 || !times)
            return std::nullopt;
        weeks.insert(monday, *times);
    }
    return weeks;
}

// A free name beside the file for the file as it is: "semaines.illisible-20261217-130501.json".
// The file is renamed, never copied, so it stays as it was. Empty when it could not be.
QString renameAside(const QString &path, const QString &mark, const QDateTime &now)
{
    const QFileInfo info(path);
    const QString stem = info.dir().filePath(info.completeBaseName() + u'.' + mark + u'-'
                                             + now.toString(QStringLiteral("yyyyMMdd-HHmmss")));
    // The first try uses the bare stem, then -2 up to -100 is appended. A name already taken is
    // skipped, even when the taker is a link whose target is gone, which exists() alone would
    // miss; a failed rename also moves on to the next name.
    for (int attempt = 1; attempt <= 100; ++attempt) {
        const QString aside = stem + (attempt > 1 ? QStringLiteral("-%1").arg(attempt) : QString())
                              + QStringLiteral(".json");
        if (!QFileInfo::exists(aside) && !QFileInfo(aside).isSymLink() && QFile::rename(path, aside))
            return aside;
    }
    return {};
}

QString refusalText(const QString &path, FileRefusal refusal)
{
    return refusal == FileRefusal::NotRegular
               ? QStringLiteral("%1 n'est pas un fichier ordinaire").arg(native(path))
               : QStringLiteral("%1 est un lien vers %2, qui n'est pas un fichier ordinaire à vous")
                     .arg(native(path), QFile::symLinkTarget(path));
}

// A folder of the user's, or a link to one; nothing there yet does too.
bool usableFolder(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat entry {};
    // lstat looks at the entry itself. A missing entry counts as usable, and any other lstat
    // failure does not. A link counts only when it resolves to a directory owned by the current
    // user.
    if (::lstat(name.constData(), &entry) != 0)
        return errno == ENOENT;
    struct stat target {};
    return S_ISDIR(entry.st_mode)
           || (S_ISLNK(entry.st_mode) && ::stat(name.constData(), &target) == 0 && S_ISDIR(target.st_mode)
               && target.st_uid == ::getuid());
}

// The system lock every copy takes on the weeks' folder while it reads and writes a week: a
// regular file of the user's, never followed through a link. Waits a few seconds at most for
// another copy's write.
class WeeksLock
{
public:
    explicit WeeksLock(const QString &path)
    {
        // O_NOFOLLOW refuses a link at the path, O_NONBLOCK keeps the open from waiting on a
        // special file, and O_CREAT makes the file on first use with owner-only permissions.
        m_handle = ::open(QFile::encodeName(path).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
        struct stat opened {};
        if (m_handle < 0) {
            m_error = QStringLiteral("verrou %1 : %2").arg(native(path), fileErrorText(errno));
            return;
        }
        // The check runs on the opened handle, not on the path, so the file checked is the same
        // file that gets locked.
        if (::fstat(m_handle, &opened) != 0 || !S_ISREG(opened.st_mode) || opened.st_uid != ::getuid()) {
            m_error = QStringLiteral("le verrou %1 n'est pas un fichier ordinaire à vous").arg(native(path));
            return;
        }
        const auto until = std::chrono::steady_clock::now() + lockPatience;
        // flock is polled without blocking every 5 ms. A lock held elsewhere or an interrupted
        // call is retried until lockPatience has passed; any other error stops at once.
        while (::flock(m_handle, LOCK_EX | LOCK_NB) != 0) {
            if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() > until) {
                m_error = QStringLiteral("le verrou %1 est tenu par une autre copie du programme").arg(native(path));
                return;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        m_held = true;
    }
    ~WeeksLock()
    {
        // Closing the handle releases the flock, so the lock lasts as long as this object. A
        // handle whose check failed is also closed only here.
        if (m_handle >= 0)
            ::close(m_handle);
    }
    WeeksLock(const WeeksLock &) = delete;
    WeeksLock &operator=(const WeeksLock &) = delete;

    bool held() const { return m_held; }
    const QString &error() const { return m_error; }

private:
    int m_handle = -1;
    bool m_held = false;
    QString m_error;
};

} // namespace

struct WeekStore::WeekFile
{
    // exists is true for any file found, even one that may not be written, and in that case week
    // stays empty. object keeps the parsed root so that encode can write back keys it does not
    // know.
    bool exists = false;
    StoredWeek week;
    QJsonObject object; // as read, with keys of later versions
    QString problem;    // why it may not be written; empty when it may
};

WeekStore::WeekStore(const QString &folder, const Clock &clock)
    : m_folder(folder),
      m_weeksFolder(folder + QStringLiteral("/semaines")),
      m_oldFile(folder + QStringLiteral("/semaines.json")),
      m_clock(clock)
{
}

QString WeekStore::weekFilePath(const QDate &monday) const
{
    return m_weeksFolder + u'/' + monday.toString(Qt::ISODate) + QStringLiteral(".json");
}

QByteArray WeekStore::encode(const QDate &monday, const StoredWeek &week, const QJsonObject &kept)
{
    // Starting from the file's root as read, the version, monday and days keys are overwritten.
    // Rules are written only when the week has some, keeping their unknown keys. ownRules is
    // stored only while true, and its absence reads back as false.
    QJsonObject root = kept;
    root.insert(versionKey, fileVersion);
    root.insert(mondayKey, monday.toString(Qt::ISODate));
    if (week.rules)
        root.insert(rulesKey, rulesObject(*week.rules, kept.value(rulesKey).toObject()));
    else
        root.remove(rulesKey);
    if (week.ownRules)
        root.insert(ownRulesKey, true);
    else
        root.remove(ownRulesKey);
    root.insert(daysKey, weekArray(week.times));
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

std::optional<StoredWeek> WeekStore::decode(const QDate &monday, const QByteArray &bytes)
{
    const std::optional<QJsonObject> root = jsonObject(bytes);
    // The file must carry exactly fileVersion and the Monday that its name gives, so a file copied
    // under another week's name is rejected.
    if (!root || root->value(versionKey) != QJsonValue(fileVersion)
        || root->value(mondayKey) != QJsonValue(monday.toString(Qt::ISODate)))
        return std::nullopt;
    const std::optional<WeekTimes> times = weekTimes(root->value(daysKey));
    const QJsonValue ownRules = root->value(ownRulesKey);
    // ownRules may be absent or a boolean. A rules member, when present, must read completely, or
    // the whole file is rejected.
    if (!times || !(ownRules.isUndefined() || ownRules.isBool()))
        return std::nullopt;
    StoredWeek week{*times, std::nullopt, ownRules.toBool()};
    if (root->contains(rulesKey)) {
        week.rules = weekRules(root->value(rulesKey));
        if (!week.rules)
            return std::nullopt;
    }
    return week;
}

namespace {

QString sizeText(qint64 bytes)
{
    // Sizes are shown in whole units, rounded down: the week limit shows as 64 Kio and the old
    // file's as 128 Mio.
    return bytes >= 1024 * 1024 ? QStringLiteral("%1 Mio").arg(bytes / (1024 * 1024))
                                : QStringLiteral("%1 Kio").arg(bytes / 1024);
}

// Why a file found could not be read, its path first: "… n'est pas un fichier ordinaire"; empty
// when it was read.
QString readProblem(const QString &path, const UserFileRead &read, qint64 maxBytes)
{
    switch (read.outcome) {
    case UserFileRead::Outcome::Absent:
    case UserFileRead::Outcome::Read: break;
    case UserFileRead::Outcome::Refused: return refusalText(path, read.refusal);
    case UserFileRead::Outcome::TooLarge: return QStringLiteral("%1 dépasse %2").arg(native(path), sizeText(maxBytes));
    case UserFileRead::Outcome::Failed:
        return QStringLiteral("%1 ne peut pas être lu (%2)").arg(native(path), fileErrorText(read.error));
    }
    return {};
}

} // namespace

// The old file's weeks, each with the rules of the day it was opened. What the user must be told
// goes to `told`: the file left alone, or set aside when damaged.
std::optional<QMap<QDate, StoredWeek>> WeekStore::readOldFile(QString &told)
{
    // An absent old file gives an empty map, not nullopt, because having nothing to migrate is not
    // a failure.
    const UserFileRead read = readUserFile(m_oldFile, maxOldFileBytes);
    if (read.outcome == UserFileRead::Outcome::Absent)
        return QMap<QDate, StoredWeek>();
    QString problem = readProblem(m_oldFile, read, maxOldFileBytes);
    if (problem.isEmpty()) {
        if (const std::optional<QMap<QDate, WeekTimes>> weeks = decodeOldFile(read.bytes)) {
            QMap<QDate, StoredWeek> stored;
            for (auto week = weeks->begin(); week != weeks->end(); ++week) {
                // Weeks with nothing typed are dropped. Each kept week gets m_rulesToday, with
                // ownRules false.
                if (!isEmpty(week.value()))
                    stored.insert(week.key(), StoredWeek{week.value(), m_rulesToday, false});
            }
            return stored;
        }
        // A file that was read in full but not understood is renamed aside as illisible, so it is
        // kept for the user. Only when that rename fails is it left in place, with the problem
        // told.
        const QString aside = renameAside(m_oldFile, QStringLiteral("illisible"), m_clock.now());
        if (!aside.isEmpty()) {
            told = QStringLiteral("Le fichier des semaines %1 est endommagé. Il a été mis de côté sous le nom %2 et "
                                  "ses semaines ne sont pas lues.")
                       .arg(native(m_oldFile), QFileInfo(aside).fileName());
            return std::nullopt;
        }
        problem = QStringLiteral("%1 est endommagé et n'a pas pu être mis de côté").arg(native(m_oldFile));
    }
    told = QStringLiteral("Le fichier des semaines %1 : il est laissé tel quel et ses semaines ne sont pas lues.")
               .arg(problem);
    return std::nullopt;
}

QString WeekStore::open(const WeekRules &rulesToday)
{
    // open can run again: it forgets old weeks, pending changes and the refusal before checking
    // the folder. A refused folder stays in m_refusal, so every later save that has changes fails
    // with that message.
    m_rulesToday = rulesToday;
    m_oldWeeks.clear();
    m_changes.clear();
    m_refusal.clear();
    if (!usableFolder(m_weeksFolder)) {
        m_refusal = QStringLiteral("le dossier %1 n'est pas un dossier à vous").arg(native(m_weeksFolder));
        return QStringLiteral("Le dossier des semaines %1 n'est pas un dossier à vous : il est laissé tel quel, et "
                              "les semaines tapées ne seront pas enregistrées.")
            .arg(native(m_weeksFolder));
    }
    // Made now, so that the other copies' changes can be followed before this one writes.
    QDir().mkpath(m_weeksFolder);
    QString told;
    m_oldWeeks = readOldFile(told).value_or(QMap<QDate, StoredWeek>());
    // m_oldFileRead is true only when the old file gave at least one week, and only then does
    // migrate do any work at a save.
    m_oldFileRead = !m_oldWeeks.isEmpty();
    return told;
}

void WeekStore::notice(const QString &path, const QString &text)
{
    // A path already told is not told again, so rereading the same broken file raises a single
    // message.
    if (m_told.contains(path))
        return;
    m_told.insert(path);
    m_notices.append(text);
}

QStringList WeekStore::takeNotices()
{
    return std::exchange(m_notices, {});
}

WeekStore::WeekFile WeekStore::readWeekFile(const QDate &monday)
{
    const QString path = weekFilePath(monday);
    WeekFile file;
    const UserFileRead read = readUserFile(path, maxWeekFileBytes);
    if (read.outcome == UserFileRead::Outcome::Absent)
        return file;
    file.exists = true;
    file.problem = readProblem(path, read, maxWeekFileBytes);
    if (file.problem.isEmpty()) {
        const std::optional<QJsonObject> object = jsonObject(read.bytes);
        const std::optional<StoredWeek> stored = decode(monday, read.bytes);
        // A later version's week is left as it is.
        if (object && object->value(versionKey).toInt() > fileVersion) {
            file.problem = QStringLiteral("%1 vient d'une version plus récente du programme").arg(native(path));
        } else if (stored) {
            file.week = *stored;
            file.object = *object;
            return file;
        } else if (const QString aside = renameAside(path, QStringLiteral("illisible"), m_clock.now());
                   !aside.isEmpty()) {
            // A damaged file that was set aside is noticed under its new name, and the week is
            // returned as not existing. It therefore shows empty, and the next write creates a
            // fresh file.
            notice(aside, QStringLiteral("Le fichier de la semaine du %1, %2, est endommagé. Il a été mis de côté sous "
                                         "le nom %3 et la semaine commence vide.")
                              .arg(dateText(monday), native(path), QFileInfo(aside).fileName()));
            return WeekFile();
        } else {
            file.problem = QStringLiteral("%1 est endommagé et n'a pas pu être mis de côté").arg(native(path));
        }
    }
    // This point is reached for a refused, oversized, unreadable or later-version file, or a
    // damaged one that could not be renamed. file.problem is set, so writeWeek refuses this week.
    notice(path, QStringLiteral("Le fichier de la semaine du %1, %2 : il est laissé tel quel et cette semaine ne sera "
                                "pas enregistrée.")
                     .arg(dateText(monday), file.problem));
    return file;
}

namespace {

void apply(StoredWeek &week, const QMap<int, QString> &cells)
{
    // Each key is day * cellsPerDay + cell; with five cells a day, key 12 is day 2, cell 2.
    for (auto cell = cells.begin(); cell != cells.end(); ++cell)
        week.times[cell.key() / cellsPerDay][cell.key() % cellsPerDay] = cell.value();
}

} // namespace

StoredWeek WeekStore::week(const QDate &monday)
{
    const WeekFile file = readWeekFile(monday);
    StoredWeek week = file.week;
    // Until the old file's weeks are moved by this copy or another.
    if (!file.exists && !m_oldWeeks.isEmpty()) {
        if (QFileInfo::exists(m_oldFile) || QFileInfo(m_oldFile).isSymLink())
            week = m_oldWeeks.value(monday);
        else
            m_oldWeeks.clear();
    }
    const auto change = m_changes.constFind(monday);
    if (change != m_changes.constEnd()) {
        // Unsaved changes override what was read: cells one by one, the rules when they were
        // changed, and ownRules, which stays set once it is set.
        apply(week, change->cells);
        if (change->rules)
            week.rules = change->rules;
        week.ownRules = week.ownRules || change->ownRules;
    }
    return week;
}

void WeekStore::changeCell(const QDate &monday, int day, WeekCell cell, const QString &text)
{
    // A later edit of the same cell replaces the earlier one, so only the last text gets written.
    m_changes[monday].cells.insert(day * cellsPerDay + int(cell), text);
}

void WeekStore::changeRules(const QDate &monday, const WeekRules &rules, bool own)
{
    Change &change = m_changes[monday];
    change.rules = rules;
    change.ownRules = change.ownRules || own;
}

bool WeekStore::save(const WeekRules &rulesForNewWeeks)
{
    // With nothing pending, save succeeds and clears the last error, even when the folder is
    // refused.
    if (m_changes.isEmpty()) {
        m_error.clear();
        return true;
    }
    if (!m_refusal.isEmpty()) {
        m_error = m_refusal;
        return false;
    }
    if (!QDir().mkpath(m_weeksFolder)) {
        m_error = QStringLiteral("le dossier %1 ne peut pas être créé").arg(native(m_weeksFolder));
        return false;
    }
    // The lock is held until save returns and covers migration and every week's read and write, so
    // another copy taking the same lock cannot write between this copy's read and write of a week.
    const WeeksLock lock(m_weeksFolder + QStringLiteral("/.verrou"));
    if (!lock.held()) {
        m_error = lock.error();
        return false;
    }
    // Migration comes first so that writeWeek's reread of a week finds the old file's cells
    // already in its file, and adds the changes to them rather than to an empty week.
    if (!migrate())
        return false;
    bool all = true;
    // Every week is tried even after one fails. Weeks that were written leave m_changes, the
    // others stay for the next save, and m_error holds the last failure.
    for (auto change = m_changes.begin(); change != m_changes.end();) {
        if (writeWeek(change.key(), change.value(), rulesForNewWeeks)) {
            change = m_changes.erase(change);
        } else {
            all = false;
            ++change;
        }
    }
    if (all)
        m_error.clear();
    return all;
}

// Under the lock: the week's file read again, this copy's changes put in, and the file written
// whole (or removed when nothing is left in it).
bool WeekStore::writeWeek(const QDate &monday, const Change &change, const WeekRules &rulesForNewWeeks)
{
    const QString path = weekFilePath(monday);
    // Reading again under the lock picks up another copy's changes to this week, so only the cells
    // changed here are overwritten.
    WeekFile file = readWeekFile(monday);
    if (!file.problem.isEmpty()) {
        m_error = file.problem;
        return false;
    }
    StoredWeek &week = file.week;
    apply(week, change.cells);
    if (change.rules)
        week.rules = change.rules;
    week.ownRules = week.ownRules || change.ownRules;
    // A week with no times is kept only when it has its own rules. Otherwise its file is removed,
    // and a file that was never there counts as done.
    if (isEmpty(week.times) && !week.ownRules) {
        if (!file.exists || QFile::remove(path))
            return true;
        m_error = QStringLiteral("%1 ne peut pas être effacé").arg(native(path));
        return false;
    }
    // A week still without rules, being typed for the first time, takes the rules given for new
    // weeks and keeps them in its file from then on.
    if (!week.rules)
        week.rules = rulesForNewWeeks;
    QString why;
    if (writeBytesWhole(path, encode(monday, week, file.object), &why))
        return true;
    m_error = QStringLiteral("%1 : %2").arg(native(path), why);
    return false;
}

// Under the lock, before the first write: the old file's weeks moved into the folder, on the disk,
// before the old file is renamed aside. A week another copy already wrote there is kept.
bool WeekStore::migrate()
{
    // The old file is read again under the lock because another copy may already have migrated it.
    // In that case it is absent, gives no weeks, and migration ends.
    if (!m_oldFileRead)
        return true;
    QString told;
    const std::optional<QMap<QDate, StoredWeek>> weeks = readOldFile(told);
    if (!told.isEmpty())
        notice(m_oldFile, told);
    // A damaged or refused old file, or one with no weeks left, ends migration for good without an
    // error; the problem was already noticed above.
    if (!weeks || weeks->isEmpty()) {
        m_oldFileRead = false;
        m_oldWeeks.clear();
        return true;
    }
    for (auto week = weeks->begin(); week != weeks->end(); ++week) {
        const QString path = weekFilePath(week.key());
        // A week that already has a file, written by another copy, is skipped, and a link at that
        // path is not written through either.
        if (QFileInfo::exists(path) || QFileInfo(path).isSymLink())
            continue;
        QString why;
        // These writes use WriteSync::Later, and the syncFileSystem call below syncs them together
        // before the old file is renamed. Any failure stops migration and leaves the old file for
        // the next save.
        if (!writeBytesWhole(path, encode(week.key(), week.value()), &why, WriteSync::Later)) {
            m_error = QStringLiteral("%1 : %2").arg(native(path), why);
            return false;
        }
    }
    QString why;
    if (!syncFileSystem(m_weeksFolder, &why)) {
        m_error = QStringLiteral("%1 : %2").arg(native(m_weeksFolder), why);
        return false;
    }
    // The old file is renamed aside as migré, not removed. If the rename fails, m_oldFileRead
    // stays true and the next save tries again, skipping the weeks already written.
    if (renameAside(m_oldFile, QStringLiteral("migré"), m_clock.now()).isEmpty()) {
        m_error = QStringLiteral("%1 ne peut pas être renommé").arg(native(m_oldFile));
        return false;
    }
    m_oldFileRead = false;
    m_oldWeeks.clear();
    return true;
}
