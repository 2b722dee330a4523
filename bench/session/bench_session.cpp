// The cost of keeping the tape in the session file: one recorded change of a line on a tape of
// 32,000 lines, and the keys of a calculation with recovery on and off. Each recorded change is pushed
// to the disk (fdatasync), so the figures depend on the folder's file system: the folder is
// BENCH_SESSION_DIR when set, else a temporary folder under the current directory.
#include "calculator.h"
#include "quietcalculator.h"
#include "tapesession.h"

#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int longTape = 32000;

QString benchFolder()
{
    const QByteArray chosen = qgetenv("BENCH_SESSION_DIR");
    return chosen.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(chosen);
}

// A calculator with 32,000 lines on its tape, recorded or not.
struct Rig : QuietCalculator
{
    QTemporaryDir folder{benchFolder() + QStringLiteral("/bench-session-XXXXXX")};
    std::unique_ptr<TapeSession> session;

    explicit Rig(bool recovery)
    {
        calc.start();
        calc.setShown(true);
        QList<TapeLine> lines;
        for (int i = 0; i < longTape; ++i)
            lines.append(TapeLine{.text = QStringLiteral("7h30 + 1h45 = 9h15"), .whole = 9, .frac = 15, .sign = true, .kind = 0,
                                    .form = LineForm::Hours});
        calc.restoreTape(lines, true);
        if (recovery) {
            session = std::make_unique<TapeSession>(folder.path());
            calc.addTapeListener(*session);
            session->startRecording(calc.tape(), true, calc.pending());
        }
    }

    // "1h00+2h00=": ten keys, of which "+" and "=" change the tape.
    void calculation()
    {
        for (const Command key : {Command::Digit1, Command::Separator, Command::Digit0, Command::Digit0, Command::Plus,
                                  Command::Digit2, Command::Separator, Command::Digit0, Command::Digit0, Command::Equals})
            calc.run(key);
    }
};

void BM_RecordOneChange(benchmark::State &state)
{
    Rig rig(true);
    const int last = rig.calc.tape().tapeLast();
    TapeChange change;
    change.first = last;
    change.removed = 1;
    change.inserted = 1;
    change.selected = last;
    for (auto _ : state)
        rig.session->tapeChanged(change);
}
BENCHMARK(BM_RecordOneChange);

void BM_DigitKey(benchmark::State &state)
{
    Rig rig(state.range(0) != 0);
    for (auto _ : state) {
        rig.calc.run(Command::Digit1);
        rig.calc.run(Command::Esc);
    }
    state.SetLabel(state.range(0) ? "recovery on" : "recovery off");
}
BENCHMARK(BM_DigitKey)->Arg(0)->Arg(1);

// Per key of a calculation, over the ten keys of one line.
void BM_CalculationKeys(benchmark::State &state)
{
    Rig rig(state.range(0) != 0);
    for (auto _ : state)
        rig.calculation();
    state.SetItemsProcessed(state.iterations() * 10);
    state.SetLabel(state.range(0) ? "recovery on" : "recovery off");
}
BENCHMARK(BM_CalculationKeys)->Arg(0)->Arg(1);

} // namespace

BENCHMARK_MAIN();
