// Another running copy of the week sheet, for the tests of two copies sharing the week files: a
// WeekSheet on the data folder given as its argument, on Thursday 17/12/2026 in Europe/Paris,
// driven by lines on its standard input, one answer line each on its standard output:
//   type DAY CELL TEXT   types TEXT into that cell ("ok")
//   next                 shows the next week ("ok")
//   cells                the week shown: its 35 cells as shown, joined by "|"
// It runs an event loop between the lines, so that it hears the other copy's changes as the
// program does.
#include "fakes.h"
#include "settingsstore.h"
#include "shownweek.h"
#include "weeksheet.h"
#include "weekstore.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

namespace {

struct MemorySettings : SettingsStore
{
    std::optional<QString> readText(const QString &) const override { return std::nullopt; }
    void writeText(const QString &, const QString &) override {}
    bool commit() override { return true; }
};

void answer(const QString &line)
{
    std::fputs(qPrintable(line + u'\n'), stdout);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 2)
        return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    FixedClock clock;
    clock.value = QDateTime(QDate(2026, 12, 17), QTime(13, 5, 1));
    WeekStore store(folder, clock);
    MemorySettings settings;
    ScriptedMessageBoxes boxes;
    NoTape tape;
    WeekSheet sheet(store, settings, clock, boxes, tape, QTimeZone("Europe/Paris"));
    sheet.open();

    QByteArray pending;
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &application, [&] {
        char buffer[4096];
        const ssize_t read = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (read <= 0) {
            QCoreApplication::quit();
            return;
        }
        pending.append(buffer, read);
        for (qsizetype end = pending.indexOf('\n'); end >= 0; end = pending.indexOf('\n')) {
            const QString line = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            const QStringList words = line.split(u' ');
            if (words.value(0) == QStringLiteral("type") && words.size() == 4) {
                sheet.editCell(words[1].toInt(), WeekCell(words[2].toInt()), words[3]);
                answer(QStringLiteral("ok"));
            } else if (words.value(0) == QStringLiteral("next")) {
                sheet.nextWeek();
                answer(QStringLiteral("ok"));
            } else if (words.value(0) == QStringLiteral("cells")) {
                answer(cellsShown(sheet.state()));
            } else {
                answer(QStringLiteral("? ") + line);
            }
        }
    });
    return application.exec();
}
