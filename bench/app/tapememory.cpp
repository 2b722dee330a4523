// Resident memory of a window holding a long tape: the real main window with its tape filled as if
// typed, or the minimal Qt Widgets program (the same window as bench_minimalwidgets) with the same
// lines in its QListWidget. Prints "<resident KiB> <lines>" once the window has shown them all and
// the allocator has given back what it could.
//
//   bench_tapememory calculator|minimal LINES
#include "minimalwindow.h"
#include "windowrig.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include <malloc.h>

namespace {

long residentKiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Lets the window paint what it shows, then hands freed memory back to the system.
long settledResidentKiB()
{
    QTest::qWait(200);
    malloc_trim(0);
    return residentKiB();
}

int measureCalculator(int lines)
{
    Rig rig;
    fillTape(rig.window.calculator(), lines);
    const long kib = settledResidentKiB();
    std::printf("%ld %d\n", kib, rig.window.calculator().tapeLineCount());
    if (lines > 0)
        std::fprintf(stderr, "line text: \"%s\"\n", qPrintable(rig.window.calculator().tapeLine(0)));
    return 0;
}

// The tape's line for "1h00 + 1h00 =" as the calculator writes it.
const QString CalculatorLine = QStringLiteral("1h00 + 1h00 = 2h00");

int measureMinimal(int lines)
{
    QWidget window;
    QListWidget *list = buildMinimalWindow(window);
    // Each line its own string, as the calculator's are.
    for (int line = 0; line < lines; ++line)
        list->addItem(QString(CalculatorLine.constData(), CalculatorLine.size()));
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qWarning("the window was not exposed");
    if (lines > 0)
        list->scrollToBottom();
    const long kib = settledResidentKiB();
    std::printf("%ld %d\n", kib, list->count());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    const std::string kind = argc > 1 ? argv[1] : "";
    if (argc != 3 || (kind != "calculator" && kind != "minimal")) {
        std::fputs("usage: bench_tapememory calculator|minimal LINES\n", stderr);
        return 2;
    }
    const int lines = std::atoi(argv[2]);
    QApplication application(argc, argv);
    return kind == "calculator" ? measureCalculator(lines) : measureMinimal(lines);
}
