// The time for a key typed into the real main window to reach the display: the key event, the
// calculator's handlers and the repaint of what changed, with an empty tape and with 32,000 lines.
// Runs offscreen.
#include "mainwindowlayout.h"
#include "tapeview.h"
#include "windowbenchmarks.h"
#include "windowrig.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void keyReachesTheDisplay(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    fillTape(calculator, state.range(0));
    auto *display = rig.window.findChild<QLineEdit *>(MainWindowControls::Display);
    QTest::keyClicks(display, QStringLiteral("7h35"));
    QCoreApplication::processEvents();

    // The second minutes digit stays selected: each digit replaces it, so every key changes the display.
    const char digits[] = {'4', '5'};
    int next = 0;
    for (auto _ : state) {
        QTest::keyClick(display, digits[next]);
        QCoreApplication::processEvents();
        next ^= 1;
    }
    if (calculator.tapeLineCount() != state.range(0) || !display->text().startsWith(QStringLiteral("7h3")))
        state.SkipWithError("the window did not take the keys");
    state.counters["tape lines"] = double(calculator.tapeLineCount());
}
BENCHMARK(keyReachesTheDisplay)->Arg(0)->Arg(32000)->Unit(benchmark::kMicrosecond);

// "+" starts a tape line (inserted, selected and scrolled into view), Esc removes it again: the
// cost of a line coming and going, with the repaints. From 100 lines on the list scrolls each time;
// 100 and 32,000 lines should cost the same.
void tapeLineComesAndGoes(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    fillTape(calculator, state.range(0));
    auto *display = rig.window.findChild<QLineEdit *>(MainWindowControls::Display);
    QTest::keyClicks(display, QStringLiteral("7h35"));
    for (auto _ : state) {
        QTest::keyClick(display, '+');
        QCoreApplication::processEvents();
        QTest::keyClick(display, Qt::Key_Escape);
        QCoreApplication::processEvents();
    }
    if (calculator.tapeLineCount() != state.range(0))
        state.SkipWithError("the tape did not come back to its length");
}
BENCHMARK(tapeLineComesAndGoes)->Arg(0)->Arg(100)->Arg(32000)->Unit(benchmark::kMicrosecond);

// A click on a tape line (the calculator recalls it into the display), alternating between the last
// two lines; 10 and 32,000 lines should cost the same.
void tapeLineClicked(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    fillTape(calculator, state.range(0));
    auto *tape = rig.window.findChild<TapeView *>();
    const int last = calculator.tapeLineCount() - 1;
    tape->scrollToBottom();
    QCoreApplication::processEvents();
    const QPoint lines[] = {tape->visualRect(tape->model()->index(last, 0)).center(),
                            tape->visualRect(tape->model()->index(last - 1, 0)).center()};
    int next = 0;
    for (auto _ : state) {
        QTest::mouseClick(tape->viewport(), Qt::LeftButton, {}, lines[next]);
        QCoreApplication::processEvents();
        next ^= 1;
    }
    if (tape->currentIndex().row() != last - (next ^ 1))
        state.SkipWithError("the clicks did not reach the tape");
}
BENCHMARK(tapeLineClicked)->Arg(10)->Arg(32000)->Unit(benchmark::kMicrosecond);

// Whole actions on a long tape, from the user's keys until the window has shown them: a column of
// 10,000 values pasted with Ctrl+V, and Ctrl+Z bringing back a Clear of 32,000 lines. The actions
// that may take longer than a moment show the busy pointer.
void pasteColumnInTheWindow(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    auto *display = rig.window.findChild<QLineEdit *>(MainWindowControls::Display);
    QApplication::clipboard()->setText(QStringLiteral("0:01\n").repeated(10000));
    for (auto _ : state) {
        QTest::keyClick(display, Qt::Key_V, Qt::ControlModifier);
        QCoreApplication::processEvents();
        state.PauseTiming();
        calculator.run(Command::Undo);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    if (calculator.tapeLineCount() != 0)
        state.SkipWithError("the paste was not taken back");
}
BENCHMARK(pasteColumnInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

void undoClearInTheWindow(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    fillTape(calculator, 32000);
    auto *display = rig.window.findChild<QLineEdit *>(MainWindowControls::Display);
    for (auto _ : state) {
        state.PauseTiming();
        calculator.run(Command::Clear);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        QTest::keyClick(display, Qt::Key_Z, Qt::ControlModifier);
        QCoreApplication::processEvents();
    }
    if (calculator.tapeLineCount() != 32000)
        state.SkipWithError("the Clear was not taken back");
}
BENCHMARK(undoClearInTheWindow)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

int main(int argc, char *argv[])
{
    return runWindowBenchmarks(argc, argv);
}
