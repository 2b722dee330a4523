// The week sheet's cost per edit without its window: the rules recomputing a full week into what the
// sheet shows, what the law counts in it and the time one may leave, and an edit kept in its week's
// file (the file read again under the lock, written whole and pushed to the disk) with one week and
// with ten years of weeks kept: the cost must not grow with the weeks kept. The files' folder is
// BENCH_WEEK_DIR when set, else a temporary folder under the current directory, since the figures
// depend on its file system.
#include "fakes.h"
#include "labourweek.h"
#include "leavetime.h"
#include "settingsstore.h"
#include "weeksheet.h"
#include "weekstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

const QDate monday(2026, 12, 14);
const QTimeZone paris("Europe/Paris");

WeekTimes fullWeek()
{
    WeekTimes week;
    for (DayTimes &day : week)
        day = DayTimes{QStringLiteral("8h07"), QStringLiteral("12:02"), QStringLiteral("13.28"),
                       QStringLiteral("17h46"), QStringLiteral("0h15")};
    return week;
}

QString benchFolder()
{
    const QByteArray chosen = qgetenv("BENCH_WEEK_DIR");
    return chosen.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(chosen);
}

struct NoSettings : SettingsStore
{
    std::optional<QString> readText(const QString &) const override { return std::nullopt; }
    void writeText(const QString &, const QString &) override {}
    bool commit() override { return true; }
};

struct NoTape : WeekTape
{
    void addUp(const QString &, const QList<int> &) override {}
};

// Every cell of seven days read, rounded to 15 minutes, placed in the zone, totalled, tiered and
// written as texts.
void weekRecomputed(benchmark::State &state)
{
    const WeekTimes week = fullWeek();
    WeekRules rules;
    rules.rounding = Rounding{15, RoundingWay::Nearest};
    for (auto _ : state)
        benchmark::DoNotOptimize(weekSheetState(monday, week, rules, paris));
}
BENCHMARK(weekRecomputed)->Unit(benchmark::kMicrosecond);

// The night, Sunday and holiday hours of a full week with their premiums, the hours to pay and every
// limit, on top of the week's rules: in a week of November (Arg 0) and in the week the clocks go
// forward (Arg 1), where each clock time is placed around the change.
void lawCounted(benchmark::State &state)
{
    const QDate week = state.range(0) == 0 ? monday : QDate(2026, 3, 23);
    const WeekResult result = computeWeek(fullWeek(), WeekRules{}, week, paris);
    LabourRules labour;
    labour.premiums = PremiumRates{{25, 50, 100}};
    const WorkHistory history{QList<int>(11, 35 * 60), std::nullopt};
    for (auto _ : state)
        benchmark::DoNotOptimize(labourWeek(result, WeekRules{}, labour, week, paris, history));
}
BENCHMARK(lawCounted)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// "Départ possible à ..." on a day with its afternoon under way, each keystroke.
void leaveTold(benchmark::State &state)
{
    DayTimes day = fullWeek()[0];
    day[int(WeekCell::AfternoonEnd)].clear();
    const Rounding rounding{15, RoundingWay::EmployeeFavour};
    for (auto _ : state) {
        const DayResult result = computeDay(day, rounding, monday, paris);
        benchmark::DoNotOptimize(leaveTime(day, result, monday, paris, rounding, 7 * 60));
    }
}
BENCHMARK(leaveTold)->Unit(benchmark::kMicrosecond);

// One edit of a cell through the sheet: kept in the week's file and recomputed, with state.range(0)
// weeks kept.
void editKept(benchmark::State &state)
{
    QTemporaryDir folder(benchFolder() + QStringLiteral("/bench-week-XXXXXX"));
    FixedClock clock;
    clock.value = QDateTime(monday, QTime(9, 0));
    WeekStore store(folder.path(), clock);
    store.open(WeekRules());
    for (int w = 1; w < state.range(0); ++w) {
        const WeekTimes week = fullWeek();
        for (int d = 0; d < daysPerWeek; ++d) {
            for (int c = 0; c < cellsPerDay; ++c)
                store.changeCell(monday.addDays(-7 * w), d, WeekCell(c), week[d][c]);
        }
    }
    if (!store.save(WeekRules()))
        state.SkipWithError("the weeks could not be written");
    NoSettings settings;
    ScriptedMessageBoxes boxes;
    NoTape tape;
    WeekSheet sheet(store, settings, clock, boxes, tape, paris);
    sheet.open();
    const QString texts[] = {QStringLiteral("8h00"), QStringLiteral("8h01")};
    int next = 0;
    for (auto _ : state) {
        sheet.editCell(2, WeekCell::MorningStart, texts[next]);
        // The folder's change heard, as the program's event loop hears it after each key.
        QCoreApplication::processEvents();
        next ^= 1;
    }
    if (!sheet.state().saveProblem.isEmpty() || !boxes.messages.isEmpty())
        state.SkipWithError("the week could not be written");
}
// One week kept, and ten years of weeks.
BENCHMARK(editKept)->Arg(1)->Arg(522)->Unit(benchmark::kMicrosecond);

} // namespace

// The sheet follows the week files' folder, which takes an application's event loop.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
