#pragma once

#include "calculator.h"
#include "calculatordialogs.h"
#include "dialoglauncher.h"
#include "documentopener.h"
#include "fakes.h"
#include "fieldinputcontroller.h"
#include "journal.h"
#include "journalpathprompt.h"
#include "lifecycle.h"
#include "mainwindow.h"
#include "mainwindowlayout.h"
#include "printingfakes.h"
#include "qtsettingsstore.h"
#include "startupsettings.h"
#include "tapesession.h"
#include "keeptapesetting.h"
#include "roundingwaysetting.h"

#include <QLineEdit>
#include <QList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

// Dialogs that the test answers: every run is counted and cancelled, except that the title window
// confirms the titles the test gives it, one per run. It records the title each run was opened with.
struct CancelledDialogs : CalculatorDialogs, JournalPathPrompt
{
    std::optional<QString> askTitle(const QString &current) override
    {
        ++titleRuns;
        titlesShown.append(current);
        return titlesToGive.isEmpty() ? std::nullopt : std::optional(titlesToGive.takeFirst());
    }
    std::optional<EnteredDuration> askDuration() override
    {
        ++durationRuns;
        return std::nullopt;
    }
    std::optional<QString> askPath() override
    {
        ++journalPathRuns;
        return std::nullopt;
    }

    int titleRuns = 0;
    QStringList titlesToGive;
    QStringList titlesShown;
    int durationRuns = 0;
    int journalPathRuns = 0;
};

struct RecordingOpener : DocumentOpener
{
    QList<QUrl> opened;
    bool opens = true;   // false: the desktop has nothing to open it with
    void open(const QUrl &address, std::function<void(bool)> done) override
    {
        opened.append(address);
        done(opens);
    }
};

// A main window with the real settings store (pointed by the test at a scratch folder), the real
// journal, the real lifecycle (without recovery: no session file is claimed) and scripted message
// boxes, started, loaded and shown offscreen. Its duration and title windows are
// cancelled and counted, or with Dialogs::Real the program's own windows, whose beeps are counted.
struct WindowFixture
{
    enum class Dialogs { Cancelled, Real };

    ScriptedMessageBoxes boxes;
    FixedClock clock;
    QtSettingsStore settings;
    StartUpSettings startUp{settings};
    CancelledDialogs dialogs;
    CountingBeeper beeper;
    FieldInputController fieldInput{beeper, clock};
    DialogLauncher realDialogs{fieldInput};
    RecordingOpener opener;
    ScriptedPrinter printer;
    Journal journal{clock, boxes, dialogs};
    Calculator calculator;
    QTemporaryDir sessionFolder;
    TapeSession session{sessionFolder.path()};
    QtSettingsStore tapeStore{QStringLiteral("Tape")};
    KeepTapeSetting keepTape{tapeStore};
    RoundingWaySetting roundingWay{tapeStore};
    Lifecycle lifecycle{calculator, journal, session, startUp, keepTape, boxes};
    MainWindow window{MainWindowServices{calculator, lifecycle, boxes, startUp, roundingWay, journal, opener, clock,
                                         [this]() -> PrinterAccess & { return printer; }}};

    explicit WindowFixture(Dialogs which = Dialogs::Cancelled)
        : calculator(boxes, journal,
                     which == Dialogs::Real ? static_cast<CalculatorDialogs &>(realDialogs)
                                            : static_cast<CalculatorDialogs &>(dialogs),
                     beeper)
    {
        realDialogs.setParent(&window);
        lifecycle.start();
        window.load();
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            QTest::qFail("the main window was not exposed", __FILE__, __LINE__);
    }

    template <typename T = QWidget> T *control(QLatin1StringView name)
    {
        return window.findChild<T *>(name);
    }
    QLineEdit *display() { return control<QLineEdit>(MainWindowControls::Display); }
};
