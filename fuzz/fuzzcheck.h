#pragma once

#include <clocale>
#include <cstdio>
#include <cstdlib>

// What the fuzz targets share: the check that stops a run when a rule of the program no longer
// holds, and the count of user actions that a fuzzing process played.

// Stops the run with the rule's description; libFuzzer then keeps the input that broke it.
inline void require(bool holds, const char *rule)
{
    if (holds)
        return;
    std::fprintf(stderr, "Broken rule: %s\n", rule);
    std::abort();
}

// The actions played since the process started. libFuzzer's C entry point has no context to hand
// over, so each target keeps one tally in a function-local static and reports it at exit: on
// standard error, and appended as a line to the file named by VEXARO_FUZZ_TALLY when it is set
// (the fuzz script adds up the lines of every process it started).
class ActionTally
{
public:
    void add(long long actions) { m_actions += actions; }
    long long actions() const { return m_actions; }

    void report() const
    {
        std::fprintf(stderr, "Actions played: %lld\n", m_actions);
        if (const char *path = std::getenv("VEXARO_FUZZ_TALLY")) {
            if (std::FILE *file = std::fopen(path, "a")) {
                std::fprintf(file, "%lld\n", m_actions);
                std::fclose(file);
            }
        }
    }

private:
    long long m_actions = 0;
};

// The one tally of the fuzzing process, printed when the process ends.
inline ActionTally &tally()
{
    static ActionTally tally;
    return tally;
}

// Sets up a fuzzing process: the tally reported at exit, and the C library's locale taken from
// the environment as the program's QCoreApplication takes it, so that a run under LANG=fr_FR.UTF-8
// plays with a comma as the C library's decimal point, as on a French desktop.
inline void startFuzzing()
{
    std::setlocale(LC_ALL, "");
    std::atexit([] { tally().report(); });
}

// Plays one input: Run is built over the input's bytes and play() returns the actions it played.
template <typename Run, typename Bytes>
int playInput(Bytes &in)
{
    Run run(in);
    tally().add(run.play());
    return 0;
}
