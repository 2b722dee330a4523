// The time for a key typed into the real main window to reach the display: the key event, the
// calculator's handlers and the repaint of what changed, with an empty tape and with 32,000 lines.
// Runs offscreen.
#include "calculator.h"
#include "calculatordialogs.h"
#include "documentopener.h"
#include "fakes.h"
#include "handover.h"
#include "journal.h"
#include "journalpathprompt.h"
#include "mainwindow.h"
#include "settingsstore.h"
#include "systemprinter.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct NoDesktop : CalculatorDialogs, JournalPathPrompt, DocumentOpener, SettingsStore
{
    explicit NoDesktop(HandOver &handOver) : handOver(handOver) {}
    void runTitleDialog() override { handOver.dialogOk = false; }
    void runDurationDialog() override { handOver.dialogOk = false; }
    void runJournalPathDialog() override { handOver.dialogOk = false; }
    bool open(const QUrl &) override { return false; }
    std::optional<QString> readText(const QString &) const override { return std::nullopt; }
    void writeText(const QString &, const QString &) override {}
    HandOver &handOver;
};

struct Rig
{
    HandOver handOver;
    ScriptedMessageBoxes boxes;
    FixedClock clock;
    NoDesktop desktop{handOver};
    Journal journal{handOver, clock, boxes, desktop};
    std::unique_ptr<SystemPrinter> printer;
    MainWindow window{MainWindowServices{handOver, boxes, desktop, journal, desktop, desktop, clock,
                                         [this]() -> PrinterAccess & {
                                             if (!printer)
                                                 printer = std::make_unique<SystemPrinter>();
                                             return *printer;
                                         }}};

    Rig()
    {
        window.load();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not exposed");
    }
};

// Fills the tape with lines "1h00 + 1h00 = 2h00" through the calculator, as if typed.
void FillTape(Calculator &calculator, int64_t lines)
{
    for (int64_t line = 0; line < lines; ++line) {
        for (const Command command : {Command::Digit1, Command::Plus, Command::Digit1, Command::Equals})
            calculator.run(command);
    }
    QCoreApplication::processEvents();
}

void KeyReachesTheDisplay(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    FillTape(calculator, state.range(0));
    auto *display = rig.window.findChild<QLineEdit *>(QStringLiteral("Text2"));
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
BENCHMARK(KeyReachesTheDisplay)->Arg(0)->Arg(32000)->Unit(benchmark::kMicrosecond);

// "+" starts a tape line (inserted, selected and scrolled into view), Esc removes it again: the
// cost of a line coming and going, with the repaints. From 100 lines on the list scrolls each time;
// 100 and 32,000 lines should cost the same.
void TapeLineComesAndGoes(benchmark::State &state)
{
    Rig rig;
    Calculator &calculator = rig.window.calculator();
    FillTape(calculator, state.range(0));
    auto *display = rig.window.findChild<QLineEdit *>(QStringLiteral("Text2"));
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
BENCHMARK(TapeLineComesAndGoes)->Arg(0)->Arg(100)->Arg(32000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
