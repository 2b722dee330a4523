#pragma once
// The real main window with every desktop service replaced by one that asks nothing, and a tape
// filled as if typed: shared by the benchmarks of the window.
#include "calculator.h"
#include "calculatordialogs.h"
#include "documentopener.h"
#include "fakes.h"
#include "journal.h"
#include "journalpathprompt.h"
#include "lifecycle.h"
#include "mainwindow.h"
#include "settingsstore.h"
#include "startupsettings.h"
#include "systemprinter.h"
#include "tapesession.h"
#include "keeptapesetting.h"
#include "roundingwaysetting.h"

#include <QCoreApplication>
#include <QTest>

#include <cstdint>
#include <memory>

// Every dialog is cancelled, every read finds nothing, every write is dropped and commit reports
// success.
struct NoDesktop : CalculatorDialogs, JournalPathPrompt, DocumentOpener, SettingsStore
{
    std::optional<QString> askTitle(const QString &) override { return std::nullopt; }
    std::optional<EnteredDuration> askDuration() override { return std::nullopt; }
    std::optional<QString> askPath() override { return std::nullopt; }
    // done is called at once with false, so the caller sees the opening fail without waiting.
    void open(const QUrl &, std::function<void(bool)> done) override { done(false); }
    std::optional<QString> readText(const QString &) const override { return std::nullopt; }
    void writeText(const QString &, const QString &) override {}
    bool commit() override { return true; }
};

// Members are built in the order declared: moving one above a member it is passed to would hand
// out a reference to an unbuilt object.
struct Rig
{
    ScriptedMessageBoxes boxes;
    FixedClock clock;
    NoDesktop desktop;
    StartUpSettings startUp{desktop};
    Journal journal{clock, boxes, desktop};
    // Made on the window's first request through the lambda below, then reused.
    std::unique_ptr<SystemPrinter> printer;
    CountingBeeper beeper;
    Calculator calculator{boxes, journal, desktop, beeper};
    TapeSession session{QString()}; // never claimed: nothing is recorded
    KeepTapeSetting keepTape{desktop};
    RoundingWaySetting roundingWay{desktop};
    Lifecycle lifecycle{calculator, journal, session, startUp, keepTape, boxes};
    MainWindow window{MainWindowServices{calculator, lifecycle, boxes, startUp, roundingWay, journal, desktop,
                                         clock,
                                         [this]() -> PrinterAccess & {
                                             if (!printer)
                                                 printer = std::make_unique<SystemPrinter>();
                                             return *printer;
                                         }}};

    Rig()
    {
        lifecycle.start();
        window.load();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qWarning("the main window was not exposed");
    }
};

// Fills the tape with lines "1h00 + 1h00 = 2h00" through the calculator, as if typed.
inline void fillTape(Calculator &calculator, int64_t lines)
{
    // Each line is four commands (1, +, 1, =), so 3 lines make 12 calls to run.
    for (int64_t line = 0; line < lines; ++line) {
        for (const Command command : {Command::Digit1, Command::Plus, Command::Digit1, Command::Equals})
            calculator.run(command);
    }
    // The window's queued events are handled once, after all the lines.
    QCoreApplication::processEvents();
}
