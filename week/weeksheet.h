#pragma once

#include "weeksheetstate.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTimeZone>

class Clock;
class MessageBoxes;
class SettingsStore;
class WeekStore;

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

// The week sheet without its window: the week shown, its cells as typed, the rules, and the
// commands of the window. Every change of a cell is kept in the week file at once; a change that
// could not be written stays on screen, the user is told once, and the sheet shows why until a
// later write succeeds. The clock times are those of the zone it is given (the system's in the
// program), so that a night across a change of the clocks counts the hours really worked. Every
// command that changes what the sheet shows ends with one showWeek() to the view; one that tells
// the user something first shows the state it reached. It computes nothing itself (the rules do)
// and draws nothing.
class WeekSheet
{
public:
    WeekSheet(WeekStore &store, SettingsStore &settings, const Clock &clock, MessageBoxes &boxes, WeekTape &tape,
              const QTimeZone &zone);

    void setView(WeekSheetView &view) { m_view = &view; }

    // The first opening reads the week file (telling the user of a damaged one) and the rules,
    // and shows this week; later ones show the week left on screen.
    void open();
    void editCell(int day, WeekCell cell, const QString &text);
    void previousWeek() { showWeekOf(m_monday.addDays(-7)); }
    void nextWeek() { showWeekOf(m_monday.addDays(7)); }
    void thisWeek();
    void setRounding(const Rounding &rounding);
    // "Règles…" confirmed: the rules apply at once and are kept in the settings.
    void setRules(const WeekRules &rules);
    // "Envoyer sur la bande": the title of the week, then the days' totals added up.
    void sendToTape();
    // "Copier": the week as tab-separated text.
    QString copyText() const { return weekTabText(m_state); }
    // "Exporter en CSV…": false, with the user told, when the file could not be written.
    bool exportCsv(const QString &path);

    const WeekSheetState &state() const { return m_state; }
    const WeekTimes &times() const { return m_times; }

private:
    void showWeekOf(const QDate &monday);
    void save();
    void refresh();

    WeekStore &m_store;
    SettingsStore &m_settings;
    const Clock &m_clock;
    MessageBoxes &m_boxes;
    WeekTape &m_tape;
    WeekSheetView *m_view = nullptr;
    const QTimeZone m_zone;

    bool m_opened = false;
    QDate m_monday;
    WeekTimes m_times;
    WeekRules m_rules;
    QString m_saveProblem;
    WeekSheetState m_state;
};
