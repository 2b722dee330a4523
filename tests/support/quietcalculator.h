#pragma once

#include "beeper.h"
#include "calculator.h"
#include "calculatordialogs.h"
#include "calculatorview.h"
#include "journalsink.h"
#include "messageboxes.h"

// A calculator whose desktop answers at once and shows nothing: every question gets "Oui", the
// journal is off, the dialogs close without a value. The benchmarks measure the calculator alone;
// the fuzzers check its rules on it.
struct QuietView : CalculatorView
{
    void showState(const ViewState &) override {}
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

struct Silent : Beeper
{
    void beep() override {}
};

struct NoDialogs : CalculatorDialogs
{
    std::optional<QString> askTitle(const QString &) override { return std::nullopt; }
    std::optional<EnteredDuration> askDuration() override { return std::nullopt; }
};

struct QuietCalculator
{
    YesBoxes boxes;
    JournalOff journal;
    NoDialogs dialogs;
    QuietView view;
    Silent beeper;
    Calculator calc{boxes, journal, dialogs, beeper};

    QuietCalculator() { calc.setView(view); }
};
