// What keeping the tape in the session file costs the keys: a key of a calculation and "+" then
// Esc on a 32,000-line tape, and a pasted column of 10,000 values, each without a session file and
// with one in the folder BENCH_SESSION_DIR (else under the current directory); and the Clear of a
// 32,000-line tape with the journal on, whose own write to the disk is waited for. Wall times: the
// disk's syncs run beside the keys, so neither the folder's file system nor how slow its syncs are
// should change the key figures (bench/session/compare.sh runs this on a disk folder, on tmpfs and
// with every sync made 20 ms slower, side by side).
#include "calculator.h"
#include "fakes.h"
#include "journal.h"
#include "journalpathprompt.h"
#include "quietcalculator.h"
#include "tapesession.h"

#include <QDir>
#include <QFile>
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

TapeLine sum()
{
    return TapeLine{.text = QStringLiteral("7h30 + 1h45 = 9h15"), .whole = 9, .frac = 15, .sign = true, .kind = 0,
                    .form = LineForm::Hours};
}

// A calculator with `lines` lines on its tape, its changes kept in a session file or not.
struct Rig : QuietCalculator
{
    QTemporaryDir folder{benchFolder() + QStringLiteral("/bench-session-XXXXXX")};
    std::unique_ptr<TapeSession> session;

    Rig(bool recovery, int lines)
    {
        calc.start();
        calc.setShown(true);
        calc.restoreTape(QList<TapeLine>(lines, sum()), true);
        if (recovery) {
            session = std::make_unique<TapeSession>(folder.path());
            calc.addTapeListener(*session);
            session->startRecording(calc.tape(), true, calc.pending(), true);
            session->makeDurable();
        }
    }

    void play(std::initializer_list<Command> keys)
    {
        for (const Command key : keys)
            calc.run(key);
    }
};

const char *recoveryLabel(const benchmark::State &state)
{
    return state.range(0) ? "session file" : "no session file";
}

// Per key, over the ten keys of "1h00+2h00=", of which "+" and "=" change the tape.
void BM_CalculationKeys(benchmark::State &state)
{
    Rig rig(state.range(0) != 0, longTape);
    for (auto _ : state) {
        rig.play({Command::Digit1, Command::Separator, Command::Digit0, Command::Digit0, Command::Plus,
                  Command::Digit2, Command::Separator, Command::Digit0, Command::Digit0, Command::Equals});
    }
    state.SetItemsProcessed(state.iterations() * 10);
    state.SetLabel(recoveryLabel(state));
}
BENCHMARK(BM_CalculationKeys)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_OperatorAndEsc(benchmark::State &state)
{
    Rig rig(state.range(0) != 0, longTape);
    rig.play({Command::Digit7, Command::Separator, Command::Digit3, Command::Digit5});
    for (auto _ : state)
        rig.play({Command::Plus, Command::Esc});
    state.SetLabel(recoveryLabel(state));
}
BENCHMARK(BM_OperatorAndEsc)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMicrosecond);

// A column of 10,000 values pasted and added up on the tape, then taken back (not timed).
void BM_PasteColumn(benchmark::State &state)
{
    Rig rig(state.range(0) != 0, 0);
    const QString column = QStringLiteral("0:01\n").repeated(maxPastedValues);
    for (auto _ : state) {
        rig.calc.paste(column);
        state.PauseTiming();
        rig.calc.run(Command::Undo);
        if (rig.session)
            rig.session->makeDurable();
        state.ResumeTiming();
    }
    state.SetLabel(recoveryLabel(state));
}
BENCHMARK(BM_PasteColumn)->Arg(0)->Arg(1)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

struct NoPrompt : JournalPathPrompt
{
    std::optional<QString> askPath() override { return std::nullopt; }
};

// Clear of a 32,000-line tape with the journal on: the batch goes first into the session file,
// then into the journal, each pushed to the disk before the tape is emptied. The lines come back
// between two Clears, not timed.
void BM_ClearLongTapeIntoTheJournal(benchmark::State &state)
{
    QTemporaryDir folder{benchFolder() + QStringLiteral("/bench-session-XXXXXX")};
    YesBoxes boxes;
    NoDialogs dialogs;
    Silent beeper;
    QuietView view;
    FixedClock clock;
    NoPrompt prompt;
    const QString journalPath = folder.filePath(QStringLiteral("log.txt"));
    QFile(journalPath).open(QIODevice::WriteOnly);
    Journal journal(clock, boxes, prompt);
    journal.openJournal(journalPath);
    TapeSession session(folder.path());
    journal.setWatcher(&session);
    Calculator calc(boxes, journal, dialogs, beeper);
    calc.setView(view);
    calc.start();
    calc.addTapeListener(session);
    session.startRecording(calc.tape(), true, calc.pending());
    for (auto _ : state) {
        state.PauseTiming();
        calc.restoreTape(QList<TapeLine>(longTape, sum()), true);
        session.makeDurable();
        state.ResumeTiming();
        calc.run(Command::Clear);
    }
    state.SetLabel(QStringLiteral("%1 MB into the journal each time")
                       .arg(double(QFile(journalPath).size()) / 1e6 / double(state.iterations()), 0, 'f', 2)
                       .toStdString());
}
BENCHMARK(BM_ClearLongTapeIntoTheJournal)->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace

BENCHMARK_MAIN();
