#pragma once

#include "weekrules.h"

#include <QDate>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QString>
#include <QStringList>

#include <optional>

class Clock;

// A week as it is kept: its cells as typed and the rules it was typed under.
struct StoredWeek
{
    WeekTimes times;
    // None for a week not typed yet: it takes the rules of the day until its first cell is kept.
    std::optional<WeekRules> rules;
    // Rules given to this week alone (a public holiday's reference): kept with nothing typed.
    bool ownRules = false;

    friend bool operator==(const StoredWeek &, const StoredWeek &) = default;
};

// The weeks typed into the week sheet, a file a week in the folder "semaines" of the program's data
// folder ("semaines/2026-12-14.json", named by its Monday), so that a change costs the same
// however many weeks are kept. Each file is written whole through a temporary one and renamed,
// so that it is always complete; a week with nothing typed and no rules of its own has no file.
//
// Several running copies share the files: a write takes the lock of the folder (".verrou", a
// system lock every copy takes), reads the week's file again and changes in it only what this
// copy changed (the cells it edited, the rules it set), so that no copy erases another's. What
// could not be written stays here and goes with the next write that succeeds.
//
// A week file is read only when it is a regular file, or a link to one of the user's (written
// through the link), of at most 64 KiB; anything else is left alone, never written, and the user
// is told once. A file that cannot be read as a week is renamed aside
// ("2026-12-14.illisible-20261217-130501.json") and the week starts empty.
//
// The weeks of the one-file store of earlier versions ("semaines.json" beside the folder) are
// read as well, taking the rules of the day they are first read; the first write moves them into
// the folder (a week already there is kept), then renames the old file
// "semaines.migré-<date>.json", so that none is lost and none is read twice.
//
// A week file: {"version": 2, "monday": "2026-12-14", "rules": {"reference": "35h00", "firstTier":
// "8h00", "firstTierRate": 25, "secondTierRate": 50, "roundingStep": 15, "roundingWay": "nearest"},
// "ownRules": true, "days": [["8h00", "12h00", "13h00", "17h00", "0h15"], ... seven days of five
// cells as typed]}. Keys this version does not know are kept as they are when a copy rewrites the
// file, so that a later version may add its own (a person's name, more rules).
class WeekStore
{
public:
    // folder: the program's data folder.
    WeekStore(const QString &folder, const Clock &clock);

    // Reads the one-file store of earlier versions when there is one, its weeks taking
    // rulesToday, and makes the weeks' folder. What the user must be told, or empty.
    QString open(const WeekRules &rulesToday);

    // The week as its file holds it now, with what this copy could not write yet on top.
    StoredWeek week(const QDate &monday);
    // What the user must be told of the files read since the last call: a damaged week set
    // aside, a file left alone. Each file is told once a run.
    QStringList takeNotices();

    void changeCell(const QDate &monday, int day, WeekCell cell, const QString &text);
    // Gives the week these rules; own: for this week alone (kept even with nothing typed).
    void changeRules(const QDate &monday, const WeekRules &rules, bool own);
    // Writes every change not written yet; a week typed for the first time takes rulesForNewWeeks.
    // False when some could not be written (errorText() says why): they stay for the next write.
    bool save(const WeekRules &rulesForNewWeeks);
    bool hasUnsaved() const { return !m_changes.isEmpty(); }
    QString errorText() const { return m_error; }
    // Where the week files are.
    const QString &weeksFolder() const { return m_weeksFolder; }
    QString weekFilePath(const QDate &monday) const;

    // A week file's contents, and back (keeping what `kept` holds that a week file of this
    // version does not); nothing when the bytes are no week of that Monday.
    static QByteArray encode(const QDate &monday, const StoredWeek &week, const QJsonObject &kept = {});
    static std::optional<StoredWeek> decode(const QDate &monday, const QByteArray &bytes);

private:
    struct Change
    {
        QMap<int, QString> cells; // by day * cellsPerDay + cell
        std::optional<WeekRules> rules;
        bool ownRules = false;
    };
    struct WeekFile;

    std::optional<QMap<QDate, StoredWeek>> readOldFile(QString &told);
    WeekFile readWeekFile(const QDate &monday);
    bool writeWeek(const QDate &monday, const Change &change, const WeekRules &rulesForNewWeeks);
    bool migrate();
    void notice(const QString &path, const QString &text);

    QString m_folder;
    QString m_weeksFolder;
    QString m_oldFile;
    const Clock &m_clock;
    WeekRules m_rulesToday;
    QMap<QDate, StoredWeek> m_oldWeeks; // the old file's, until they are moved
    bool m_oldFileRead = false;         // its weeks are to be moved by the first write
    QMap<QDate, Change> m_changes;      // not written yet
    QString m_refusal; // why nothing may be written in this run; empty when writing is allowed
    QString m_error;
    QStringList m_notices;
    QSet<QString> m_told;
};
