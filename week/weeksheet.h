#pragma once

#include "pendingwrites.h"
#include "weeksheetstate.h"
#include "weekstore.h"

#include <QDate>
#include <QFileSystemWatcher>
#include <QList>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <utility>

class Clock;
class MessageBoxes;
class SettingsStore;

// The window that shows the week sheet.
class WeekSheetView
{
public:
    virtual ~WeekSheetView() = default;
    virtual void showWeek(const WeekSheetState &state) = 0;
};

// Where "Envoyer sur la bande" sends the week: a title line, then the values added up.
class WeekTape
{
public:
    virtual ~WeekTape() = default;
    virtual void addUp(const QString &title, const QList<int> &minutes) = 0;
};

// Where a change of the rules applies besides the week on screen.
enum class RulesScope {
    WeeksToType,  // and the weeks not typed yet: the rules of the settings change too
    ThisWeekOnly, // the week's own rules (a public holiday's reference), kept even with nothing typed
};

// The week sheet without its window: the week shown, its cells as typed, its rules, and the
// commands of the window. Every change of a cell is kept in the week's file at once; a change
// that could not be written stays on screen, the user is told once, and the sheet shows why until
// a later write succeeds; the close tries once more (writeBeforeClose). Another running copy's
// changes of the week files are read again as they happen (the folder is watched) and shown, the
// cell being typed in keeping what is typed.
//
// Each week keeps the rules it was typed under: a week typed for the first time takes the rules
// of the settings; a change of the rules or the rounding applies to the week on screen and to the
// weeks not typed yet, never to the other weeks typed, and the sheet says so.
//
// The clock times are those of the zone it is given (the system's in the program), so that a night
// across a change of the clocks counts the hours really worked. Every command that changes what
// the sheet shows ends with one showWeek() to the view; one that tells the user something first
// shows the state it reached. It computes nothing itself (the rules do) and draws nothing.
class WeekSheet : public PendingWrites
{
public:
    WeekSheet(WeekStore &store, SettingsStore &settings, const Clock &clock, MessageBoxes &boxes, WeekTape &tape,
              const QTimeZone &zone);

    void setView(WeekSheetView &view) { m_view = &view; }

    // The first opening reads the rules and the week files (telling the user of a damaged or
    // refused file), and shows this week; later ones show the week left on screen, read again.
    void open();
    void editCell(int day, WeekCell cell, const QString &text);
    // The cell typed in has lost the keyboard: another copy's change of it shows from now on, and
    // what could not be written is tried again.
    void leaveCell();
    // Reads the week shown again from its file: another copy's changes are shown.
    void reload();
    void previousWeek() { showWeekOf(m_monday.addDays(-7)); }
    void nextWeek() { showWeekOf(m_monday.addDays(7)); }
    void thisWeek();
    void setRounding(const Rounding &rounding);
    // "Règles…" confirmed: the reference, the first tier and the rates (the rounding stays as it is).
    void setRules(const WeekRules &rules, RulesScope scope);
    // "Envoyer sur la bande": the title of the week, then the days' totals added up.
    void sendToTape();
    // "Copier": the week as tab-separated text.
    QString copyText() const { return weekTabText(m_state); }
    // "Exporter en CSV…": false, with the user told, when the file could not be written.
    bool exportCsv(const QString &path);

    QString writeBeforeClose() override;

    const WeekSheetState &state() const { return m_state; }
    const WeekTimes &times() const { return m_week.times; }
    // The rules of the week shown: its own once typed, else those of the settings.
    WeekRules rules() const { return m_week.rules.value_or(m_defaultRules); }

private:
    void showWeekOf(const QDate &monday);
    void changeRules(const WeekRules &week, const WeekRules &weeksToType, RulesScope scope, const QString &note);
    bool save();
    StoredWeek readWeek();
    void watchFolder();
    void tellNotices();
    QString rulesNote() const;
    void refresh();

    WeekStore &m_store;
    SettingsStore &m_settings;
    const Clock &m_clock;
    MessageBoxes &m_boxes;
    WeekTape &m_tape;
    WeekSheetView *m_view = nullptr;
    const QTimeZone m_zone;
    QFileSystemWatcher m_watcher;

    bool m_opened = false;
    QDate m_monday;
    StoredWeek m_week;
    std::optional<std::pair<int, int>> m_typing; // the day and cell typed in last, while it has the keyboard
    WeekRules m_defaultRules;                    // the settings': for the weeks not typed yet
    QString m_rulesChange;                       // what the last change of the rules applied to
    QString m_saveProblem;
    WeekSheetState m_state;
};
