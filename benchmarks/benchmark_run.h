#pragma once
// What the benchmark programs share: each benchmark states its target (CPU time)
// as the counter "target_ms"; a run fails only when something failed or a
// benchmark took more than ten times its target and more than 100 ms of CPU, so
// that a loaded machine or a first run's cold memory does not fail the test
// command while a real slowdown still does.
#include <QByteArray>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <vector>

namespace torlena::benchmarks {

inline void setTarget(benchmark::State& run, double milliseconds)
{
    run.counters["target_ms"] = benchmark::Counter(milliseconds);
}

// Sets `design` to what `calculate` returns; a benchmark whose example design does not
// calculate (`calculate` throws) is skipped. False then.
template <class Design, class Calculate>
bool calculateOrSkip(benchmark::State& run, Design& design, const Calculate& calculate)
{
    try {
        design = calculate();
        return true;
    } catch (const std::exception&) {
        run.SkipWithError("the example design did not calculate");
        return false;
    }
}

// The benchmarks' windows need no screen: the offscreen platform unless another is chosen.
// Before the application is made.
inline void useOffscreenPlatformUnlessSet()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray("offscreen"));
}

class LimitReporter : public benchmark::ConsoleReporter {
public:
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred)
                failed = true;
            if (r.run_type != Run::RT_Iteration || r.iterations <= 0)
                continue;
            const auto target = r.counters.find("target_ms");
            const double targetSeconds = target == r.counters.end() ? 0 : target->second.value / 1000;
            const double limit = std::max(0.100, 10 * targetSeconds);
            if (r.cpu_accumulated_time / double(r.iterations) > limit)
                failed = true;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Runs the benchmarks the command line selects; 1 when one failed or went over its limit.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.failed) {
        std::fprintf(stderr, "a benchmark failed or took more than ten times its target (and 100 ms)\n");
        return 1;
    }
    return 0;
}

} // namespace torlena::benchmarks
