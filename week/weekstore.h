#pragma once

#include "weekrules.h"

#include <QDate>
#include <QDateTime>
#include <QMap>
#include <QString>

// The weeks typed into the week sheet, kept in one JSON file (in the program's data folder) that
// is written whole through a temporary file and renamed at every change, so that it is always
// complete. Weeks are kept apart by their Monday; a week with nothing typed is not written.
//
// A file that cannot be read as such is never written over: it is renamed aside
// ("semaines.illisible-20261217-130501.json") and the weeks start empty; when even that fails,
// nothing is written for the rest of the run. What could not be written stays here in memory and
// goes to the file with the next write that succeeds.
//
// The file: {"version": 1, "weeks": {"2026-12-14": [["8h00", "12h00", "13h00", "17h00", "0h15"],
// ... seven days of five cells as typed]}}.
class WeekStore
{
public:
    explicit WeekStore(QString filePath);

    // Reads the file (none yet is an empty store). What the user must be told, or empty: a damaged
    // file and the name it was set aside under. now names the set-aside file.
    QString open(const QDateTime &now);

    WeekTimes week(const QDate &monday) const;
    // Keeps the week and writes the file; false when it could not be written (errorText() says why).
    bool keep(const QDate &monday, const WeekTimes &times);
    QString errorText() const { return m_error; }
    const QString &filePath() const { return m_filePath; }

    // The weeks as the file holds them, and back; nothing when the bytes are no such file.
    static QByteArray encode(const QMap<QDate, WeekTimes> &weeks);
    static std::optional<QMap<QDate, WeekTimes>> decode(const QByteArray &bytes);

private:
    QString setAside(const QDateTime &now);
    bool write();

    QString m_filePath;
    QMap<QDate, WeekTimes> m_weeks;
    QString m_refusal; // why nothing may be written in this run; empty when writing is allowed
    QString m_error;
};
