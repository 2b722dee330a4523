// The week sheet window against the "Durée" dialog, offscreen, over the real main window: each
// built, shown and painted, then closed and destroyed; and a key typed into a cell of the week
// until the totals are repainted, the edit kept in the week file (in a temporary folder under the
// current directory, or BENCH_WEEK_DIR).
#include "durationdialog.h"
#include "fieldinputcontroller.h"
#include "weeksheetwindow.h"
#include "windowbenchmarks.h"
#include "windowrig.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

QString benchFolder()
{
    const QByteArray chosen = qgetenv("BENCH_WEEK_DIR");
    return chosen.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(chosen);
}

struct WeekRig : Rig
{
    QTemporaryDir folder{benchFolder() + QStringLiteral("/bench-week-XXXXXX")};
    WeekSheetServices services{calculator, boxes, clock, desktop, folder.path()};
};

void shownAndPainted(QWidget &window)
{
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the window was not exposed");
    QCoreApplication::processEvents();
}

void openDurationDialog(benchmark::State &state)
{
    Rig rig;
    FieldInputController controller(rig.beeper, rig.clock);
    for (auto _ : state) {
        DurationDialog dialog(controller, &rig.window);
        dialog.show();
        shownAndPainted(dialog);
    }
}
BENCHMARK(openDurationDialog)->Unit(benchmark::kMillisecond);

// The first opening, as Ctrl+E makes it: the window built, the week file and the rules read, this
// week shown.
void openWeekSheet(benchmark::State &state)
{
    WeekRig rig;
    for (auto _ : state) {
        WeekSheetWindow sheet(rig.services, &rig.window);
        sheet.open();
        shownAndPainted(sheet);
    }
}
BENCHMARK(openWeekSheet)->Unit(benchmark::kMillisecond);

// The openings after it: the window closed by the user is shown again.
void reopenWeekSheet(benchmark::State &state)
{
    WeekRig rig;
    WeekSheetWindow sheet(rig.services, &rig.window);
    for (auto _ : state) {
        sheet.open();
        shownAndPainted(sheet);
        sheet.close();
    }
}
BENCHMARK(reopenWeekSheet)->Unit(benchmark::kMillisecond);

// A key that changes a cell: the week recomputed, kept in the file and repainted.
void typeIntoWeekCell(benchmark::State &state)
{
    WeekRig rig;
    WeekSheetWindow sheet(rig.services, &rig.window);
    sheet.open();
    shownAndPainted(sheet);
    auto *cell = qobject_cast<QLineEdit *>(QApplication::focusWidget());
    QTest::keyClicks(cell, QStringLiteral("8h0"));
    const char digits[] = {'5', '0'};
    int next = 0;
    for (auto _ : state) {
        QTest::keyClick(cell, digits[next]);
        QTest::keyClick(cell, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        next ^= 1;
    }
    if (!sheet.sheet().state().saveProblem.isEmpty() || cell->text() != QStringLiteral("8h0"))
        state.SkipWithError("the cell did not take the keys, or the week was not kept");
}
BENCHMARK(typeIntoWeekCell)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    return runWindowBenchmarks(argc, argv);
}
