// Typing and evaluating on an empty tape and on a long one, and the tape commands on a long tape.
#include "calculator.h"
#include "calculatordialogs.h"
#include "calculatorview.h"
#include "handover.h"
#include "journalsink.h"
#include "messageboxes.h"

#include <benchmark/benchmark.h>

namespace {

struct QuietView : CalculatorView
{
    void focusDisplay() override {}
    void displayChanged() override {}
    void signChanged() override {}
    void labelChanged() override {}
    void durationButtonChanged() override {}
    void tapeLineInserted(int) override {}
    void tapeLineRemoved(int) override {}
    void tapeLineChanged(int) override {}
    void tapeReset() override {}
    void tapeSelectionChanged(int) override {}
};

struct YesBoxes : MessageBoxes
{
    bool askYesNo(const QString &, const QString &) override { return true; }
    void inform(const QString &, const QString &) override {}
};

struct JournalOff : JournalSink
{
    bool journalOn() const override { return false; }
    bool appendLines(const QStringList &) override { return true; }
};

struct NoDialogs : CalculatorDialogs
{
    void runTitleDialog() override {}
    void runDurationDialog() override {}
};

constexpr int longTape = 32000;

struct Bench
{
    HandOver handOver;
    YesBoxes boxes;
    JournalOff journal;
    NoDialogs dialogs;
    QuietView view;
    Calculator calc{handOver, boxes, journal, dialogs, view};

    explicit Bench(int lines)
    {
        calc.start();
        calc.setShown(true);
        AddLines(lines);
    }

    // Each line is "7h35 + 1h00 = 8h35".
    void AddLines(int lines)
    {
        for (int i = 0; i < lines; ++i) {
            Type({7}, true);
            calc.clickOperator(Calculator::Operator::Plus);
            calc.clickDigit(1);
            calc.clickEquals();
        }
    }

    // Digits, with the separator after the first one when asked: {7, 3, 5} gives 7h35.
    void Type(std::initializer_list<int> digits, bool separator = false)
    {
        bool first = true;
        for (const int d : digits) {
            calc.clickDigit(d);
            if (first && separator)
                calc.clickSeparator();
            first = false;
        }
    }
};

// Overtyping the selected second minutes digit: the state after each digit is the state before.
void BM_Digit(benchmark::State &state)
{
    Bench b(int(state.range(0)));
    b.Type({7, 3, 5}, true);
    for (auto _ : state)
        b.calc.clickDigit(5);
}
BENCHMARK(BM_Digit)->Arg(0)->Arg(longTape);

// The separator, then backspace taking it away again.
void BM_SeparatorAndBackspace(benchmark::State &state)
{
    Bench b(int(state.range(0)));
    b.Type({7});
    for (auto _ : state) {
        b.calc.clickSeparator();
        b.calc.EraseDigit();
    }
}
BENCHMARK(BM_SeparatorAndBackspace)->Arg(0)->Arg(longTape);

// "+" starts a tape line; Esc removes it again.
void BM_OperatorAndEsc(benchmark::State &state)
{
    Bench b(int(state.range(0)));
    for (auto _ : state) {
        b.Type({7, 3, 5}, true);
        b.calc.clickOperator(Calculator::Operator::Plus);
        b.calc.clickEsc();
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
        b.calc.clickDigit(7);
        b.calc.clickOperator(Calculator::Operator::Plus);
        b.calc.clickDigit(1);
        state.ResumeTiming();
        b.calc.clickEquals();
    }
}
BENCHMARK(BM_Equals)->Arg(0)->Arg(longTape);

void BM_StartLineOnLongTape(benchmark::State &state)
{
    Bench b(longTape);
    for (auto _ : state) {
        b.calc.clickOperator(Calculator::Operator::Minus);
        state.PauseTiming();
        b.calc.clickEsc();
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
        b.AddLines(1);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DeleteFirstLineOfLongTape)->Unit(benchmark::kMicrosecond);

void BM_ClearLongTape(benchmark::State &state)
{
    Bench b(0);
    for (auto _ : state) {
        state.PauseTiming();
        b.AddLines(longTape);
        state.ResumeTiming();
        b.calc.clickClear();
    }
}
BENCHMARK(BM_ClearLongTape)->Unit(benchmark::kMicrosecond)->Iterations(20);

}

BENCHMARK_MAIN();
