#include "weeksheet.h"

#include "clock.h"
#include "messageboxes.h"
#include "wholefile.h"
#include "weekcalendar.h"
#include "weeksettings.h"

#include <QDir>
#include <QFileInfo>
#include <QIODevice>

WeekSheet::WeekSheet(WeekStore &store, SettingsStore &settings, const Clock &clock, MessageBoxes &boxes,
                     WeekTape &tape, const QTimeZone &zone)
    : m_store(store), m_settings(settings), m_clock(clock), m_boxes(boxes), m_tape(tape), m_zone(zone)
{
    QObject::connect(&m_watcher, &QFileSystemWatcher::directoryChanged, &m_watcher, [this] { reload(); });
}

void WeekSheet::open()
{
    if (m_opened) {
        m_week = readWeek();
        refresh();
        tellNotices();
        return;
    }
    m_opened = true;
    m_defaultRules = readWeekRules(m_settings);
    const QString problem = m_store.open(m_defaultRules);
    watchFolder();
    thisWeek();
    if (!problem.isEmpty())
        m_boxes.inform(applicationTitle, problem);
}

// The folder is made at the opening; one removed since is followed again once a write makes it.
void WeekSheet::watchFolder()
{
    if (m_watcher.directories().isEmpty() && QFileInfo(m_store.weeksFolder()).isDir())
        m_watcher.addPath(m_store.weeksFolder());
}

void WeekSheet::thisWeek()
{
    showWeekOf(mondayOf(m_clock.now().date()));
}

void WeekSheet::showWeekOf(const QDate &monday)
{
    m_monday = monday;
    m_typing.reset();
    m_rulesChange.clear();
    m_week = m_store.week(monday);
    refresh();
    tellNotices();
}

void WeekSheet::tellNotices()
{
    for (const QString &notice : m_store.takeNotices())
        m_boxes.inform(applicationTitle, notice);
}

// The week as its file holds it now; the cell typed in keeps what is typed there on screen until
// it loses the keyboard (another copy's later change of it then shows, unless this copy types
// there again first: the last typed is kept).
StoredWeek WeekSheet::readWeek()
{
    StoredWeek week = m_store.week(m_monday);
    if (m_typing) {
        const auto [day, cell] = *m_typing;
        week.times[day][cell] = m_week.times[day][cell];
    }
    return week;
}

void WeekSheet::reload()
{
    if (!m_opened)
        return;
    watchFolder();
    const StoredWeek week = readWeek();
    if (week != m_week) {
        m_week = week;
        refresh();
    }
    tellNotices();
}

void WeekSheet::editCell(int day, WeekCell cell, const QString &text)
{
    if (day < 0 || day >= daysPerWeek || m_week.times[day][int(cell)] == text)
        return;
    m_week.times[day][int(cell)] = text;
    m_typing = std::pair(day, int(cell));
    m_store.changeCell(m_monday, day, cell, text);
    save();
    refresh();
}

void WeekSheet::leaveCell()
{
    if (!m_typing)
        return;
    m_typing.reset();
    if (m_store.hasUnsaved())
        save();
    else
        m_week = readWeek();
    refresh();
}

bool WeekSheet::save()
{
    const bool wasSaved = m_saveProblem.isEmpty();
    if (m_store.save(m_defaultRules)) {
        m_saveProblem.clear();
        // With what another copy wrote meanwhile, and the rules a week typed for the first time took.
        m_week = readWeek();
        watchFolder();
        tellNotices();
        return true;
    }
    m_saveProblem = QStringLiteral("Semaine non enregistrée (%1) : ce qui est tapé reste affiché et sera "
                                   "enregistré à la prochaine modification.")
                        .arg(m_store.errorText());
    // Told once, not at every key, until a write succeeds again.
    if (wasSaved) {
        refresh();
        m_boxes.inform(applicationTitle, QStringLiteral("La semaine n'a pas pu être enregistrée (%1). Ce qui est tapé "
                                                        "reste affiché.")
                                             .arg(m_store.errorText()));
    }
    tellNotices();
    return false;
}

QString WeekSheet::writeBeforeClose()
{
    if (!m_store.hasUnsaved() || m_store.save(m_defaultRules))
        return {};
    return QStringLiteral("Ce qui a été tapé dans la feuille de la semaine depuis le dernier enregistrement n'a "
                          "toujours pas pu être enregistré (%1) : il est perdu.")
        .arg(m_store.errorText());
}

void WeekSheet::setRounding(const Rounding &rounding)
{
    WeekRules week = rules();
    week.rounding = rounding;
    WeekRules weeksToType = m_defaultRules;
    weeksToType.rounding = rounding;
    changeRules(week, weeksToType, RulesScope::WeeksToType,
                QStringLiteral("Arrondi appliqué à cette semaine et aux semaines pas encore tapées ; les semaines "
                               "déjà tapées gardent le leur."));
}

void WeekSheet::setRules(const WeekRules &rules, RulesScope scope)
{
    WeekRules week = rules;
    week.rounding = this->rules().rounding;
    WeekRules weeksToType = rules;
    weeksToType.rounding = m_defaultRules.rounding;
    if (scope == RulesScope::ThisWeekOnly)
        changeRules(week, m_defaultRules, scope,
                    QStringLiteral("Règles appliquées à cette semaine seulement ; les autres semaines gardent les "
                                   "leurs."));
    else
        changeRules(week, weeksToType, scope,
                    QStringLiteral("Règles appliquées à cette semaine et aux semaines pas encore tapées ; les "
                                   "semaines déjà tapées gardent les leurs."));
}

// The week on screen takes `week` when it has rules of its own (it was typed, or is given them
// alone); the weeks not typed yet take `weeksToType`, kept in the settings.
void WeekSheet::changeRules(const WeekRules &week, const WeekRules &weeksToType, RulesScope scope, const QString &note)
{
    const bool own = scope == RulesScope::ThisWeekOnly;
    if (week == rules() && weeksToType == m_defaultRules && (!own || m_week.ownRules))
        return;
    m_rulesChange = note;
    if (m_week.rules || own) {
        m_week.rules = week;
        m_week.ownRules = m_week.ownRules || own;
        m_store.changeRules(m_monday, week, own);
        save();
    }
    const bool settingsChange = weeksToType != m_defaultRules;
    m_defaultRules = weeksToType;
    refresh();
    if (settingsChange && !writeWeekRules(m_settings, m_defaultRules))
        m_boxes.inform(applicationTitle, QStringLiteral("Les règles de la feuille de la semaine n'ont pas pu être "
                                                        "enregistrées ; elles s'appliquent jusqu'à la fermeture."));
}

void WeekSheet::sendToTape()
{
    const QList<int> minutes = tapeMinutes(computeWeek(m_week.times, rules(), m_monday, m_zone));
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

// What the last change of the rules applied to; else whether the week keeps rules other than
// those of the weeks to type.
QString WeekSheet::rulesNote() const
{
    if (!m_rulesChange.isEmpty())
        return m_rulesChange;
    if (!m_week.rules || *m_week.rules == m_defaultRules)
        return {};
    return m_week.ownRules ? QStringLiteral("Règles propres à cette semaine ; les semaines pas encore tapées suivent "
                                           "celles d'aujourd'hui.")
                           : QStringLiteral("Règles gardées depuis la saisie de cette semaine ; les semaines pas "
                                            "encore tapées suivent celles d'aujourd'hui.");
}

void WeekSheet::refresh()
{
    m_state = weekSheetState(m_monday, m_week.times, rules(), m_zone);
    m_state.saveProblem = m_saveProblem;
    m_state.rulesNote = rulesNote();
    if (m_view)
        m_view->showWeek(m_state);
}
