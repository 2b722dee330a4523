#include "desktoplocale.h"
#include "dialoglauncher.h"
#include "handover.h"
#include "journal.h"
#include "mainwindow.h"
#include "qtdocumentopener.h"
#include "qtmessageboxes.h"
#include "qtsettingsstore.h"
#include "systemprinter.h"
#include "systemclock.h"

#include <QApplication>

#include <memory>

#include <cstdio>

namespace {

// Qt aborts with a long diagnostic when it finds no display; say it in one line instead.
bool displayAvailable()
{
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return true;
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!displayAvailable()) {
        std::fputs("dezozodevo : aucun affichage graphique (ni DISPLAY ni WAYLAND_DISPLAY n'est défini).\n", stderr);
        return 1;
    }
    QApplication application(argc, argv);
    const DesktopLocale locale(application);

    HandOver handOver; // dialogOk starts false
    QtMessageBoxes boxes;
    SystemClock clock;
    QtSettingsStore settings;
    QtDocumentOpener opener;
    DialogLauncher dialogs(handOver);
    Journal journal(handOver, clock, boxes, dialogs);

    std::unique_ptr<SystemPrinter> printer;
    const auto systemPrinter = [&printer]() -> PrinterAccess & {
        if (!printer)
            printer = std::make_unique<SystemPrinter>();
        return *printer;
    };

    MainWindow window(MainWindowServices{handOver, boxes, settings, journal, dialogs, opener, clock, systemPrinter});
    boxes.setParent(&window);
    dialogs.setParent(&window);
    window.load();
    window.show();
    return application.exec();
}
