// Every line of a 32,000-line tape picked with Ctrl+A in the real main window, until the window
// has the tooltip's total: the selection, the sum and average of the picked lines and the text.
// Then the sum and the text alone. Runs offscreen; the target is one frame (16.7 ms).
#include "selectiontotals.h"
#include "tapeview.h"
#include "windowbenchmarks.h"
#include "windowrig.h"

#include <QTest>

#include <benchmark/benchmark.h>

namespace {

// range(0): the lines; range(1): 1 in hours, 0 in decimals.
void selectAllOfTheTape(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    const bool hours = state.range(1) != 0;
    if (!hours)
        calculator.run(Command::DecimalMode);
    fillTape(calculator, state.range(0));
    auto *tape = rig.window.findChild<TapeView *>();
    tape->setFocus();
    for (auto _ : state) {
        state.PauseTiming();
        tape->selectLine(0);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(tape, Qt::Key_A, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    const QString expected = QStringLiteral("%1 lignes sélectionnées : total %2%3")
                                 .arg(state.range(0))
                                 .arg(2 * state.range(0))
                                 .arg(hours ? QStringLiteral("h00") : QString());
    if (!tape->accessibleDescription().startsWith(expected))
        state.SkipWithError(qPrintable(QStringLiteral("the tape says: ") + tape->accessibleDescription()));
}
BENCHMARK(selectAllOfTheTape)->Args({32000, 1})->Args({32000, 0})->Unit(benchmark::kMillisecond);

void summaryOfTheLines(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    const bool hours = state.range(1) != 0;
    if (!hours)
        calculator.run(Command::DecimalMode);
    fillTape(calculator, state.range(0));
    QList<int> rows;
    for (int row = 0; row < calculator.tapeLineCount(); ++row)
        rows.append(row);
    for (auto _ : state) {
        const QString summary = selectionSummary(selectionTotals(calculator.tape().lines(), rows, hours), hours);
        benchmark::DoNotOptimize(summary);
    }
}
BENCHMARK(summaryOfTheLines)->Args({32000, 1})->Args({32000, 0})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char *argv[])
{
    return runWindowBenchmarks(argc, argv);
}
