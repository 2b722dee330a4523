#pragma once

#include "calculator.h"
#include "calculatorscript.h"
#include "calculatordialogs.h"
#include "calculatorview.h"
#include "tapelistener.h"
#include "fakes.h"
#include "journalsink.h"

#include <QStringList>
#include <functional>

// A calculator on scripted stand-ins for the window, the journal and the dialogs, driven by a
// calculator script (see CalculatorScript); blanks in a script are ignored.

// The window as the calculator tells it: every call in order ("view", "tape 3 -1 +1 sel 3": a
// change from line 3, one line removed and one inserted, line 3 selected; "mode" when the mode
// changed), and the last state shown.
struct RecordingView : CalculatorView, TapeListener
{
    QStringList calls;
    int focusMoves = 0;
    ViewState last;

    void showState(const ViewState &state) override
    {
        calls << QStringLiteral("view");
        last = state;
        if (state.focusDisplay)
            ++focusMoves;
    }
    void tapeChanged(const TapeChange &change) override
    {
        QString call = QStringLiteral("tape %1 -%2 +%3 sel %4")
                           .arg(change.first).arg(change.removed).arg(change.inserted).arg(change.selected);
        if (change.modeChanged)
            call += change.hoursMode ? QStringLiteral(" hours") : QStringLiteral(" decimal");
        calls << call;
    }
    // The tape calls only.
    QStringList tapeCalls() const { return calls.filter(QStringLiteral("tape")); }
};

struct FakeJournal : JournalSink
{
    bool on = false;
    bool writes = true;
    QStringList written;

    bool journalOn() const override { return on; }
    bool appendLines(const QStringList &lines) override
    {
        if (!writes)
            return false;
        written += lines;
        return true;
    }
};

// Each dialog run gives the next scripted answer (nothing once the script is played out).
struct ScriptedDialogs : CalculatorDialogs
{
    QList<std::optional<QString>> titleAnswers;
    QList<std::optional<EnteredDuration>> durationAnswers;
    QStringList titlesShown;   // the text each title window opened on
    int durationRuns = 0;

    std::optional<QString> askTitle(const QString &current) override
    {
        titlesShown << current;
        return titleAnswers.isEmpty() ? std::nullopt : titleAnswers.takeFirst();
    }
    std::optional<EnteredDuration> askDuration() override
    {
        ++durationRuns;
        return durationAnswers.isEmpty() ? std::nullopt : durationAnswers.takeFirst();
    }

    void confirmTitle(const QString &text) { titleAnswers << text; }
    void cancelTitle() { titleAnswers << std::nullopt; }
    void confirmDuration(int hours, int minutes, const QString &label)
    {
        durationAnswers << EnteredDuration{hours, minutes, label};
    }
    void cancelDuration() { durationAnswers << std::nullopt; }
};

struct CalculatorRig
{
    ScriptedMessageBoxes boxes;
    FakeJournal journal;
    ScriptedDialogs dialogs;
    RecordingView view;
    CountingBeeper beeper;
    Calculator calc{boxes, journal, dialogs, beeper};

    CalculatorRig()
    {
        calc.setView(view);
        calc.addTapeListener(view);
        calc.start();
        calc.setShown(true);
    }

    const Operand &o() const { return calc.operand(); }
    const Tape &tape() const { return calc.tape(); }
    // What the window was last told to show.
    const ViewState &shown() const { return view.last; }

    // The tape lines joined with " | ".
    QString tapeText() const { return calc.tape().texts().join(QStringLiteral(" | ")); }
    // The display with its selection in brackets: 7h[3]5, or a bar for a plain caret: 7h35|.
    QString shownDisplay() const
    {
        QString text = shown().displayText;
        const int start = shown().displaySelStart;
        const int length = shown().displaySelLength;
        if (length == 0)
            return text.insert(start, u'|');
        return text.insert(start + length, u']').insert(start, u'[');
    }

    void press(int keyCode)
    {
        calc.displayKeyDown(keyCode);
    }

    void run(const QString &script);
};

inline void CalculatorRig::run(const QString &script)
{
    const QByteArray bytes = script.toLatin1();
    ByteReader in(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size()));
    CalculatorScript player(calc, [this](int key) { press(key); });
    while (!in.atEnd()) {
        const std::uint8_t letter = in.next();
        if (letter != ' ' && !player.play(letter, in))
            qFatal("unknown script command %c", char(letter));
    }
}
