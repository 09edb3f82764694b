#pragma once
// What the benchmark programs share: each benchmark states its target (CPU time)
// as the counter "target_ms", and the report sets the time the benchmark reports as its
// own (its CPU time, or a child process's CPU for those that time one) over it beside it
// as "of_target" (1 is the target met exactly); one that compares two programs states
// its target as "target_ratio" beside its "ratio". A run fails when something failed, a
// benchmark stated no target, a benchmark's own time was more than ten times its target,
// or a ratio more than twice its target: a loaded machine or a first run's cold memory
// does not fail the test command, while a real slowdown of any benchmark does. A ratio is
// held closer, as both its programs run in turn under the same load.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <exception>
#include <vector>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace torlena::benchmarks {

inline void setTarget(benchmark::State& run, double milliseconds)
{
    run.counters["target_ms"] = benchmark::Counter(milliseconds);
}

#if defined(__x86_64__) || defined(__i386__)
namespace detail {
__attribute__((target("avx"))) inline void zeroUpperVectorHalves()
{
    _mm256_zeroupper();
}
} // namespace detail
#endif

// Leaves the upper halves of the vector registers clean. Creating the QApplication can
// leave them dirty, and on processors that then make every SSE instruction of the
// (non-AVX) core merge them, the calculations were timed at up to four times their cost;
// elsewhere this changes nothing. Called before timing what the core computes, so that
// the figure is the calculation's on any machine.
inline void cleanVectorState()
{
#if defined(__x86_64__) || defined(__i386__)
    if (__builtin_cpu_supports("avx"))
        detail::zeroUpperVectorHalves();
#endif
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

namespace detail {
inline QtMessageHandler qtMessages = nullptr;

inline void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (!text.startsWith(QLatin1String("This plugin does not support")))
        qtMessages(type, context, text);
}
} // namespace detail

// The offscreen platform says at every raise and size hint that it has none; that says
// nothing about the windows. After the application is made.
inline void quietOffscreenPlatform()
{
    detail::qtMessages = qInstallMessageHandler(detail::quietPlatform);
}

class LimitReporter : public benchmark::ConsoleReporter {
public:
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        std::vector<Run> reported = runs;
        for (Run& r : reported) {
            if (r.error_occurred)
                failed = true;
            if (r.run_type != Run::RT_Iteration || r.iterations <= 0)
                continue;
            const auto target = r.counters.find("target_ms");
            const double targetSeconds = target == r.counters.end() ? 0 : target->second.value / 1000;
            const auto targetRatio = r.counters.find("target_ratio");
            if (!(targetSeconds > 0) && targetRatio == r.counters.end()) {
                std::fprintf(stderr, "%s states no target\n", r.benchmark_name().c_str());
                failed = true;
            }
            // A benchmark that times a child process reports the child's CPU as its time.
            const bool childTime = r.run_name.time_type == "manual_time";
            const double timed =
                (childTime ? r.real_accumulated_time : r.cpu_accumulated_time) / double(r.iterations);
            if (targetSeconds > 0) {
                r.counters["of_target"] = benchmark::Counter(timed / targetSeconds);
                if (timed > 10 * targetSeconds)
                    failed = true;
            }
            const auto ratio = r.counters.find("ratio");
            if (ratio != r.counters.end() && targetRatio != r.counters.end() &&
                ratio->second.value > 2 * targetRatio->second.value)
                failed = true;
        }
        ConsoleReporter::ReportRuns(reported);
    }
};

// Runs the benchmarks the command line selects; 1 when one failed, stated no target or
// went over its limit.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.failed) {
        std::fprintf(stderr, "a benchmark failed, stated no target, took more than ten times its target or "
                             "compared at more than twice its target ratio\n");
        return 1;
    }
    return 0;
}

} // namespace torlena::benchmarks
