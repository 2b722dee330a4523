#include "calculator.h"
#include "commandline.h"
#include "deferredwindowicon.h"
#include "desktoplocale.h"
#include "dialoglauncher.h"
#include "endrequests.h"
#include "fieldinputcontroller.h"
#include "journal.h"
#include "journalpathwindowprompt.h"
#include "keeptapesetting.h"
#include "lifecycle.h"
#include "mainwindow.h"
#include "qtbeeper.h"
#include "qtdocumentopener.h"
#include "qtmessageboxes.h"
#include "qtsettingsstore.h"
#include "roundingwaysetting.h"
#include "startupsettings.h"
#include "systemclock.h"
#include "systemprinter.h"
#include "tapesession.h"
#include "weeksheetwindow.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>

#include <memory>

#include <csignal>
#include <cstdio>

namespace {

// Qt aborts with a long diagnostic when it finds no display; say it in one line instead. A platform
// named on the command line is Qt's to judge.
bool displayAvailable(const QStringList &arguments)
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || arguments.contains(QStringLiteral("-platform"))
        || arguments.contains(QStringLiteral("--platform")))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// --help and --version answer without a display; an argument that is neither the program's nor
// Qt's is refused.
int answerCommandLine(const CommandLineRequest &request)
{
    const QByteArray text = request.text.toUtf8();
    std::fputs(text.constData(), request.action == CommandLineRequest::Action::Refuse ? stderr : stdout);
    return request.action == CommandLineRequest::Action::Refuse ? 2 : 0;
}

QStringList arguments(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    return arguments;
}

} // namespace

int main(int argc, char *argv[])
{
    const QStringList given = arguments(argc, argv);
    const CommandLineRequest request = parseCommandLine(given);
    const bool display = displayAvailable(given);
    // A refusal waits for Qt, which knows its own options best, when there is a display to start it.
    if (request.action != CommandLineRequest::Action::Run
        && (request.action != CommandLineRequest::Action::Refuse || !display))
        return answerCommandLine(request);
    if (!display) {
        std::fputs("dezozodevo : aucun affichage graphique (ni DISPLAY ni WAYLAND_DISPLAY n'est défini).\n", stderr);
        return 1;
    }
    // A file size limit then makes a write fail, which the program reports, instead of killing it.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication application(argc, argv);
    // Qt has taken its options out of the arguments: what is left must be the program's.
    const CommandLineRequest left = parseCommandLine(QCoreApplication::arguments());
    if (left.action != CommandLineRequest::Action::Run)
        return answerCommandLine(left);
    // Ties the window to the installed desktop entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("fr.vexcalc.dezozodevo"));
    const DesktopLocale locale(application);

    QtMessageBoxes boxes;
    QtBeeper beeper;
    SystemClock clock;
    QtSettingsStore settings;
    QtDocumentOpener opener;
    FieldInputController fieldInput(beeper, clock);
    DialogLauncher dialogs(fieldInput);
    JournalPathWindowPrompt journalPathPrompt(boxes);
    Journal journal(clock, boxes, journalPathPrompt);

    std::unique_ptr<SystemPrinter> printer;
    const auto systemPrinter = [&printer]() -> PrinterAccess & {
        if (!printer)
            printer = std::make_unique<SystemPrinter>();
        return *printer;
    };

    Calculator calculator(boxes, journal, dialogs, beeper);
    StartUpSettings startUp(settings);
    TapeSession tapeSession(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    QtSettingsStore tapeStore(QStringLiteral("Tape"));
    KeepTapeSetting keepTape(tapeStore);
    RoundingWaySetting roundingWay(tapeStore);
    Lifecycle lifecycle(calculator, journal, tapeSession, startUp, keepTape, boxes);
    // The week sheet is made on its first opening and belongs to the main window from then on.
    QtMessageBoxes weekBoxes;
    QtSettingsStore weekSettings(QStringLiteral("WeekSheet"));
    MainWindow window(MainWindowServices{calculator, lifecycle, boxes, startUp, roundingWay, journal, opener,
                                         clock, systemPrinter});
    boxes.setParent(&window);
    dialogs.setParent(&window);
    journalPathPrompt.setParent(&window);
    EndRequests endRequests;
    QObject::connect(&endRequests, &EndRequests::endRequested, &window, [&lifecycle, &window] {
        lifecycle.end(window.frameInTwips());
        QCoreApplication::exit(0);
    });
    WeekSheetWindow *weekSheet = nullptr;
    window.addWeekSheetEntries([&] {
        if (!weekSheet) {
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
            weekSheet = new WeekSheetWindow(WeekSheetServices{calculator, weekBoxes, clock, weekSettings, folder},
                                            &window);
            weekBoxes.setParent(weekSheet);
            // What the sheet could not write is written once more at the close.
            lifecycle.addPendingWrites(weekSheet->sheet());
        }
        weekSheet->open();
    });
    if (!settings.refusal().isEmpty())
        boxes.inform(applicationTitle, settings.refusal());
    lifecycle.start();
    window.load();
    lifecycle.recoverTape();
    if (lifecycle.ended())
        return 0; // asked to end while a tape was offered back: its file stays for the next start
    window.show();
    // Without a window manager no window gets the keyboard by itself: Ctrl+E or a digit typed
    // first would be lost until a click. Qt activates the window once it is mapped.
    window.activateWindow();
    setApplicationIconAfterFirstFrame(window, [] { return QIcon::fromTheme(QStringLiteral("fr.vexcalc.dezozodevo")); });
    return application.exec();
}
