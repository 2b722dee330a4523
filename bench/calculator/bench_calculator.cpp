// Typing and evaluating on an empty tape and on a long one, and the tape commands on a long tape.
#include "calculator.h"
#include "calculatorscript.h"
#include "quietcalculator.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <malloc.h>

namespace {

constexpr int longTape = 32000;

struct Bench : QuietCalculator
{
    explicit Bench(int lines)
    {
        calc.start();
        calc.setShown(true);
        addLines(lines);
    }

    // Each line is 7h + 1 = 8h.
    void addLines(int lines)
    {
        for (int i = 0; i < lines; ++i)
            play("7h+1=");
    }

    // Plays a calculator script.
    void play(const char *script)
    {
        ByteReader in(reinterpret_cast<const std::uint8_t *>(script), std::strlen(script));
        CalculatorScript player(calc, [this](int key) { calc.displayKeyDown(key); });
        while (!in.atEnd())
            player.play(in.next(), in);
    }

    // 7h35, typed in the loop that is measured.
    void type735()
    {
        for (const Command command : {Command::Digit7, Command::Separator, Command::Digit3, Command::Digit5})
            calc.run(command);
    }
};

// Overtyping the selected second minutes digit: the state after each digit is the state before.
void BM_Digit(benchmark::State &state)
{
    Bench b(int(state.range(0)));
    b.play("7h35");
    for (auto _ : state)
        b.calc.run(Command::Digit5);
}
BENCHMARK(BM_Digit)->Arg(0)->Arg(longTape);

// The separator, then backspace taking it away again.
void BM_SeparatorAndBackspace(benchmark::State &state)
{
    Bench b(int(state.range(0)));
    b.play("7");
    for (auto _ : state) {
        b.calc.run(Command::Separator);
        b.calc.run(Command::EraseDigit);
    }
}
BENCHMARK(BM_SeparatorAndBackspace)->Arg(0)->Arg(longTape);

// "+" starts a tape line; Esc removes it again.
void BM_OperatorAndEsc(benchmark::State &state)
{
    Bench b(int(state.range(0)));
    for (auto _ : state) {
        b.type735();
        b.calc.run(Command::Plus);
        b.calc.run(Command::Esc);
    }
}
BENCHMARK(BM_OperatorAndEsc)->Arg(0)->Arg(longTape);

// "=" alone, completing a line; the lines it adds are taken off now and then.
void BM_Equals(benchmark::State &state)
{
    const int lines = int(state.range(0));
    Bench b(lines);
    for (auto _ : state) {
        state.PauseTiming();
        if (b.calc.tapeLineCount() >= lines + 1000) {
            while (b.calc.tapeLineCount() > lines)
                b.calc.doubleClickTapeLine(b.calc.tapeLineCount() - 1);
        }
        b.play("7+1");
        state.ResumeTiming();
        b.calc.run(Command::Equals);
    }
}
BENCHMARK(BM_Equals)->Arg(0)->Arg(longTape);

void BM_StartLineOnLongTape(benchmark::State &state)
{
    Bench b(longTape);
    for (auto _ : state) {
        b.calc.run(Command::Minus);
        state.PauseTiming();
        b.calc.run(Command::Esc);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartLineOnLongTape);

void BM_RecallOnLongTape(benchmark::State &state)
{
    Bench b(longTape);
    int line = 0;
    for (auto _ : state) {
        b.calc.clickTapeLine(line);
        line = (line + 7919) % longTape;
    }
}
BENCHMARK(BM_RecallOnLongTape);

void BM_DeleteFirstLineOfLongTape(benchmark::State &state)
{
    Bench b(longTape);
    for (auto _ : state) {
        b.calc.doubleClickTapeLine(0);
        state.PauseTiming();
        b.addLines(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteFirstLineOfLongTape)->Unit(benchmark::kMicrosecond);

void BM_ClearLongTape(benchmark::State &state)
{
    Bench b(0);
    for (auto _ : state) {
        state.PauseTiming();
        b.addLines(longTape);
        state.ResumeTiming();
        b.calc.run(Command::Clear);
    }
}
BENCHMARK(BM_ClearLongTape)->Unit(benchmark::kMicrosecond)->Iterations(20);

// A column of 10,000 times pasted, to its total on the tape.
void BM_PasteColumn(benchmark::State &state)
{
    Bench b(0);
    const QString column = QStringLiteral("0:01\n").repeated(maxPastedValues);
    for (auto _ : state) {
        b.calc.paste(column);
        state.PauseTiming();
        b.calc.run(Command::Undo);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PasteColumn)->Unit(benchmark::kMillisecond)->Iterations(5);

// Bringing back a 32,000-line tape after Clear.
void BM_UndoClearOfLongTape(benchmark::State &state)
{
    Bench b(longTape);
    for (auto _ : state) {
        state.PauseTiming();
        b.calc.run(Command::Clear);
        state.ResumeTiming();
        b.calc.run(Command::Undo);
    }
}
BENCHMARK(BM_UndoClearOfLongTape)->Unit(benchmark::kMillisecond)->Iterations(10);

// The heap the undo history holds with 100 steps over a 32,000-line tape: 99 deleted lines and
// the Clear of the whole tape (which the history holds rather than copies).
void BM_UndoHistoryMemory(benchmark::State &state)
{
    for (auto _ : state) {
        Bench b(longTape);
        const auto before = mallinfo2().uordblks;
        for (int i = 0; i < 99; ++i)
            b.calc.doubleClickTapeLine(0);
        const auto afterDeletes = mallinfo2().uordblks;
        b.calc.run(Command::Clear);
        const auto afterClear = mallinfo2().uordblks;
        state.counters["deletes_bytes"] = double(afterDeletes) - double(before);
        state.counters["with_clear_bytes"] = double(afterClear) - double(before);
        state.counters["steps"] = 100;
    }
}
BENCHMARK(BM_UndoHistoryMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}

BENCHMARK_MAIN();
