#pragma once
// The main() of the window benchmarks: the registered benchmarks run offscreen in one application.
#include <QApplication>

#include <benchmark/benchmark.h>

inline int runWindowBenchmarks(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
