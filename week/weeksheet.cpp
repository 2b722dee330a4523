#include "weeksheet.h"

#include "clock.h"
#include "messageboxes.h"
#include "wholefile.h"
#include "weekcalendar.h"
#include "weeksettings.h"
#include "weekstore.h"

#include <QDir>
#include <QIODevice>

WeekSheet::WeekSheet(WeekStore &store, SettingsStore &settings, const Clock &clock, MessageBoxes &boxes,
                     WeekTape &tape, const QTimeZone &zone)
    : m_store(store), m_settings(settings), m_clock(clock), m_boxes(boxes), m_tape(tape), m_zone(zone)
{
}

void WeekSheet::open()
{
    if (m_opened) {
        refresh();
        return;
    }
    m_opened = true;
    m_rules = readWeekRules(m_settings);
    const QString problem = m_store.open(m_clock.now());
    thisWeek();
    if (!problem.isEmpty())
        m_boxes.inform(applicationTitle, problem);
}

void WeekSheet::thisWeek()
{
    showWeekOf(mondayOf(m_clock.now().date()));
}

void WeekSheet::showWeekOf(const QDate &monday)
{
    m_monday = monday;
    m_times = m_store.week(monday);
    refresh();
}

void WeekSheet::editCell(int day, WeekCell cell, const QString &text)
{
    if (day < 0 || day >= daysPerWeek || m_times[day][int(cell)] == text)
        return;
    m_times[day][int(cell)] = text;
    save();
    refresh();
}

void WeekSheet::save()
{
    const bool wasSaved = m_saveProblem.isEmpty();
    if (m_store.keep(m_monday, m_times)) {
        m_saveProblem.clear();
        return;
    }
    m_saveProblem = QStringLiteral("Semaine non enregistrée (%1) : ce qui est tapé reste affiché et sera "
                                   "enregistré à la prochaine modification.")
                        .arg(m_store.errorText());
    // Told once, not at every key, until a write succeeds again.
    if (wasSaved) {
        refresh();
        m_boxes.inform(applicationTitle, QStringLiteral("La semaine n'a pas pu être enregistrée dans le fichier "
                                                        "%1 (%2). Ce qui est tapé reste affiché.")
                                             .arg(QDir::toNativeSeparators(m_store.filePath()), m_store.errorText()));
    }
}

void WeekSheet::setRounding(const Rounding &rounding)
{
    WeekRules rules = m_rules;
    rules.rounding = rounding;
    setRules(rules);
}

void WeekSheet::setRules(const WeekRules &rules)
{
    if (rules == m_rules)
        return;
    m_rules = rules;
    refresh();
    if (!writeWeekRules(m_settings, m_rules))
        m_boxes.inform(applicationTitle, QStringLiteral("Les règles de la feuille de la semaine n'ont pas pu être "
                                                        "enregistrées ; elles s'appliquent jusqu'à la fermeture."));
}

void WeekSheet::sendToTape()
{
    const QList<int> minutes = tapeMinutes(computeWeek(m_times, m_rules, m_monday, m_zone));
    if (!minutes.isEmpty())
        m_tape.addUp(weekTapeTitle(m_monday), minutes);
}

bool WeekSheet::exportCsv(const QString &path)
{
    if (writeFileWhole(path, [this](QIODevice &device) { return writeWeekCsv(m_state, device); }))
        return true;
    m_boxes.inform(applicationTitle,
                   QStringLiteral("Le fichier CSV %1 n'a pas pu être écrit.").arg(QDir::toNativeSeparators(path)));
    return false;
}

void WeekSheet::refresh()
{
    m_state = weekSheetState(m_monday, m_times, m_rules, m_zone);
    m_state.saveProblem = m_saveProblem;
    if (m_view)
        m_view->showWeek(m_state);
}
