// The history report printed to a PDF file through the QPainter surface, the report exported as a PDF
// file and the tape exported as a CSV file (both written under a temporary name, then renamed): a
// one-page tape and a 32,000-line tape. Counters: pages or lines a second, and the process's peak
// resident memory after the run (it only grows: run each case in its own process).
#include "clock.h"
#include "historyreport.h"
#include "paintersurface.h"
#include "reportexport.h"
#include "tapecsv.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QStringList>
#include <QFileInfo>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// Generates `count` report lines. Every fortieth line, from index 0, is a numbered title, and the
// rest cycle through five sample calculations: negative values, a division, a bracketed span and a
// very long number.
struct GeneratedTape : ReportTape
{
    QStringList lines;
    explicit GeneratedTape(int count)
    {
        const QStringList samples{"7h30 + 8h15 = 15h45", "-8h00 + -2h00 = -10h00", "10 / 3 = 3.33333333333",
                                  "1h00 + [22h00=>6h00=8h00] = 9h00", "1234567890h00 - 0h01 = 1234567889h59"};
        for (int i = 0; i < count; ++i)
            lines.append(i % 40 == 0 ? QStringLiteral("Semaine %1").arg(i / 40 + 1) : samples.at(i % samples.size()));
    }
    int lineCount() const override { return int(lines.size()); }
    QString lineText(int index) const override { return lines.at(index); }
    // Follows the same rule as the constructor, so the titles the report sees are exactly the
    // numbered lines.
    bool isTitle(int index) const override { return index % 40 == 0; }
};

// Drops every progress call, so progress updates add nothing to the timings.
struct NoProgress : ProgressBar
{
    void setRange(int, int) override {}
    void setValue(int) override {}
    void setVisible(bool) override {}
};

// A fixed moment, so the time the report reads is the same on every run.
struct TodayClock : Clock
{
    QDateTime now() const override { return QDateTime(QDate(2025, 12, 14), QTime(9, 5)); }
};

// The process's peak so far, in megabytes. ru_maxrss never falls, so a case reports at least the
// peak of any case run before it in the same process.
double peakResidentMegabytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0;   // kilobytes on Linux
}

void BM_PrintReportToPdf(benchmark::State &state)
{
    const GeneratedTape tape(int(state.range(0)));
    QTemporaryDir dir;
    NoProgress progress;
    TodayClock clock;
    // Summed over the iterations: "pages" divides it by the iteration count, and the rate counter
    // divides it by the elapsed time.
    int pages = 0;
    for (auto _ : state) {
        // A fresh printer in each iteration, writing to the same file name in the temporary
        // folder.
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("historique.pdf")));
        PainterSurface surface(printer);
        surface.setFontName(QStringLiteral("Arial"));
        HistoryReport report(surface, tape, progress, clock);
        report.printReport();
        // Read after printReport returns, so it holds the number of pages the report reached.
        pages += report.pageNo();
    }
    state.counters["pages"] = benchmark::Counter(double(pages) / double(state.iterations()));
    state.counters["pages_per_s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
// The arguments are tape lengths in lines: a one-page tape and the long tape.
BENCHMARK(BM_PrintReportToPdf)->Arg(30)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportReportToPdf(benchmark::State &state)
{
    const GeneratedTape tape(int(state.range(0)));
    QTemporaryDir dir;
    TodayClock clock;
    const QString path = dir.filePath(QStringLiteral("historique.pdf"));
    for (auto _ : state) {
        // A failed write marks the case skipped with an error, and the loop goes on.
        if (!writeReportPdf(path, QStringLiteral("Arial"), tape, clock))
            state.SkipWithError("the PDF file could not be written");
    }
    // The line count is multiplied by the iterations and divided by the time, which gives lines
    // written a second.
    state.counters["lines_per_s"] = benchmark::Counter(double(tape.lineCount()), benchmark::Counter::kIsIterationInvariantRate);
    // The size of the last file written, read once after the loop.
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024;
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_ExportReportToPdf)->Arg(30)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ExportTapeToCsv(benchmark::State &state)
{
    const GeneratedTape tape(int(state.range(0)));
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("historique.csv"));
    for (auto _ : state) {
        // Each iteration writes the same path, so the size below is that of one export.
        if (!exportTapeCsv(tape, path))
            state.SkipWithError("the CSV file could not be written");
    }
    state.counters["lines_per_s"] = benchmark::Counter(double(tape.lineCount()), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["file_kB"] = double(QFileInfo(path).size()) / 1024;
    state.counters["peak_rss_MB"] = peakResidentMegabytes();
}
BENCHMARK(BM_ExportTapeToCsv)->Arg(30)->Arg(32000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    // Set only when empty, so a platform chosen in the environment is kept and the run needs no
    // display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before any case runs, since the printer and its fonts need a GUI application; it can
    // also take Qt's own options out of argc and argv before the benchmark reads them.
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
