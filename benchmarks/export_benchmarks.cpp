// Time of a DXF export of each structure's calculated example with the export
// window's default options, written to a temporary file: built and written by the
// core (target 1 ms), the chute at the densest grid the export accepts (40 ms), and
// through the export window with its file dialog answered at once (3 ms).
//
// A session's first dense export faults in memory new to the process, which the later
// ones reuse (the program keeps what it frees, as this one does from its start); the first
// two are each timed on their own in a process of its own: this program run again as a
// child that exports twice and tells the CPU time of each. The later ones run in a process
// that has made two dense exports before, whatever ran earlier.
//
// A floor-block export's cost per block is compared at two lengths of its row: it grows
// with what it writes, without a step between them.
#include "app/checked.h"
#include "app/process_memory.h"
#include "app/session.h"
#include "benchmarks/benchmark_run.h"
#include "cadexport/dxf_writer.h"
#include "cadexport/export_driver.h"
#include "cadexport/export_window.h"
#include "tests/support/calculated_example.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

using namespace torlena;
using torlena::benchmarks::setTarget;

namespace {

// The designs of the DXF audit's samples: each with the blocks of its basin.
using Example = Structure;

// A benchmark whose example does not calculate is skipped.
bool calculate(benchmark::State& run, Example example, Session& session)
{
    return benchmarks::calculateOrSkip(run, session, [&] { return testing::calculatedExample(example); });
}

StructureExport structureExport(Example example)
{
    switch (example) {
    case Example::Chute: return chuteExport();
    case Example::InclinedDrop: return inclinedDropExport();
    case Example::VerticalDrop: break;
    }
    return verticalDropExport();
}

// A file in the temporary folder, removed at the end of the benchmark.
struct TemporaryFile {
    std::string path = (std::filesystem::temp_directory_path() /
                        ("torlena_benchmark_" + std::to_string(::getpid()) + ".dxf"))
                           .string();
    ~TemporaryFile()
    {
        std::error_code ec;
        std::filesystem::remove(path, ec);
    }
};

class NoProgress : public ProgressSink {
public:
    void showProgress() override {}
    void setProgress(double) override {}
    void hideProgress() override {}
};

void exportCore(benchmark::State& run, Example example, const ExportOptions& options)
{
    Session session;
    if (!calculate(run, example, session))
        return;
    const StructureExport structure = structureExport(example);
    const float axis = structure.planAxisY(session.state);
    NoProgress progress;
    TemporaryFile file;
    for (auto _ : run) {
        try {
            writeDxfFile(file.path, buildExportDrawing(structure, session, options, axis, progress));
        } catch (const std::exception&) {
            run.SkipWithError("the export failed");
            return;
        }
    }
    run.counters["bytes"] = benchmark::Counter(double(std::filesystem::file_size(file.path)));
}

void ExportDrawing(benchmark::State& run, Example example)
{
    setTarget(run, 1);
    exportCore(run, example, ExportOptions{});
}

// An interval of the extent over 9999 gives 9999 or 10000 lines, the most a grid may have.
std::string densestInterval(double extent)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", extent / 9999);
    return text;
}

ExportOptions denseGrid(Example example, const Session& session)
{
    const GridExtent extent = structureExport(example).gridExtent(session.state);
    ExportOptions options;
    options.elevationInterval = densestInterval(extent.y1 - extent.y0);
    options.stationInterval = densestInterval(extent.x1 - extent.x0);
    return options;
}

// One dense export of the chute, out of any benchmark's timing.
void exportDenseOnce(Session& session, const std::string& path)
{
    const StructureExport structure = structureExport(Example::Chute);
    NoProgress progress;
    writeDxfFile(path, buildExportDrawing(structure, session, denseGrid(Example::Chute, session),
                                          structure.planAxisY(session.state), progress));
}

void ExportDrawingDenseGridLater(benchmark::State& run, Example example)
{
    setTarget(run, 40);
    Session session;
    if (!calculate(run, example, session))
        return;
    {
        TemporaryFile file;
        exportDenseOnce(session, file.path);
        exportDenseOnce(session, file.path);
    }
    exportCore(run, example, denseGrid(example, session));
}

// The child's part: a fresh process that calculates the chute and exports it densely
// twice, writing the CPU milliseconds of each export on a line.
constexpr const char* kDenseChild = "--dense-exports-child";

double cpuMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

int denseExportsChild()
{
    try {
        Session session = testing::calculatedExample(Example::Chute);
        TemporaryFile file;
        for (int i = 0; i < 2; ++i) {
            const double start = cpuMilliseconds();
            exportDenseOnce(session, file.path);
            std::printf("%.6f\n", cpuMilliseconds() - start);
        }
        return 0;
    } catch (const std::exception&) {
        return 1;
    }
}

// The CPU milliseconds of a fresh process's first two dense exports; empty on failure.
std::vector<double> denseExportsInNewProcess(const char* self)
{
    const std::string command = std::string("'") + self + "' " + kDenseChild;
    FILE* child = popen(command.c_str(), "r");
    if (!child)
        return {};
    std::vector<double> times;
    double ms = 0;
    while (std::fscanf(child, "%lf", &ms) == 1)
        times.push_back(ms);
    if (pclose(child) != 0 || times.size() != 2)
        return {};
    return times;
}

const char* selfPath = nullptr;

// The first (0) or second (1) dense export of a session; the time is the export's CPU.
void ExportDrawingDenseGridInNewProcess(benchmark::State& run, int which)
{
    setTarget(run, 40);
    for (auto _ : run) {
        const std::vector<double> times = denseExportsInNewProcess(selfPath);
        if (times.empty()) {
            run.SkipWithError("the child's dense exports failed");
            return;
        }
        run.SetIterationTime(times[size_t(which)] / 1000);
    }
}

// The example vertical drop aerated by pipes with canals and basin `blocks` / 10 m wide
// and floor blocks of the least height typed, 0.1 m (lower than 0.8·yc at the example's
// discharge per metre of width): `blocks` floor blocks in the basin's one row.
Session floorBlockDrop(int blocks)
{
    VerticalDropBoxes boxes = testing::verticalDropExample();
    const std::string width = std::to_string(blocks / 10) + "." + std::to_string(blocks % 10);
    for (std::string* box : {&boxes.basinWidth, &boxes.upstreamBottomWidth, &boxes.downstreamBottomWidth})
        *box = width;
    char discharge[32];
    std::snprintf(discharge, sizeof discharge, "%.3f", blocks * 0.005);
    boxes.discharge = discharge;
    boxes.pool = PoolBasin::FloorBlocks;
    Session session = testing::calculatedVerticalDrop(boxes, true);
    session.verticalDropParameters.minBlockHeightLimited = true;
    session.verticalDropParameters.minBlockHeight = "0.1";
    return session;
}

// The CPU milliseconds of one export of the floor-block drop, written to `path`.
double floorBlockExportMilliseconds(Session& session, const std::string& path)
{
    const StructureExport structure = verticalDropExport();
    NoProgress progress;
    const double start = cpuMilliseconds();
    writeDxfFile(path, buildExportDrawing(structure, session, ExportOptions{}, structure.planAxisY(session.state),
                                          progress));
    return cpuMilliseconds() - start;
}

// What an export costs a block, at a row of many blocks and at one of a tenth more, up to
// the most a row may have: an export whose cost per block jumps between them (a buffer or
// a drawing past what the process keeps, faulted in again at every export) fails. Timed
// is the larger export; the ratio is its cost per block over the smaller one's.
void ExportDrawingFloorBlocksPerBlock(benchmark::State& run)
{
    constexpr int kFewer = 45000, kMore = kMaxDrawingElements - 8; // 49,992 blocks
    setTarget(run, 200);
    run.counters["target_ratio"] = benchmark::Counter(1.25);
    Session fewer, more;
    if (!benchmarks::calculateOrSkip(run, fewer, [] { return floorBlockDrop(kFewer); }) ||
        !benchmarks::calculateOrSkip(run, more, [] { return floorBlockDrop(kMore); }))
        return;
    TemporaryFile file;
    double fewerMs = 0, moreMs = 0;
    try {
        // Once each before timing, as the dense exports are.
        floorBlockExportMilliseconds(fewer, file.path);
        floorBlockExportMilliseconds(more, file.path);
        for (auto _ : run) {
            fewerMs += floorBlockExportMilliseconds(fewer, file.path);
            const double ms = floorBlockExportMilliseconds(more, file.path);
            moreMs += ms;
            run.SetIterationTime(ms / 1000);
        }
    } catch (const std::exception&) {
        run.SkipWithError("the export failed");
        return;
    }
    run.counters["ratio"] = benchmark::Counter((moreMs / kMore) / (fewerMs / kFewer));
}

// Answers the export's file dialog with the temporary file at once, and yes to
// replacing it; the export's failure message or a warning fails the benchmark.
class AnsweringUser : public FileChooser, public Messages {
public:
    explicit AnsweringUser(std::string path) : path_(std::move(path)) {}
    std::string chooseFileToOpen(const FileDialogRequest&) override { return {}; }
    std::string chooseFileToSaveAs(const FileDialogRequest&) override { return path_; }
    void inform(const std::string& text) override { failed = failed || text.rfind(kExportFailed, 0) == 0; }
    void warn(const std::string&) override { failed = true; }
    bool askYesNo(const std::string&) override { return true; }
    bool failed = false;

private:
    std::string path_;
};

void ExportThroughWindow(benchmark::State& run, Example example, Structure kind)
{
    setTarget(run, 3);
    Session session;
    if (!calculate(run, example, session))
        return;
    TemporaryFile file;
    AnsweringUser user(file.path);
    ExportWindow window(session, kind);
    window.setMessages(user);
    window.setFileChooser(user);
    window.show();
    QCoreApplication::processEvents();
    for (auto _ : run) {
        window.Command3_Click();
        // What the window paints once the export returns to the event loop counts too.
        QCoreApplication::processEvents();
        if (user.failed) {
            run.SkipWithError("the export showed a message");
            return;
        }
    }
}

void registerBenchmarks()
{
    const auto ms = benchmark::kMillisecond;
    benchmark::RegisterBenchmark("ExportDrawing/Chute", ExportDrawing, Example::Chute)->Unit(ms);
    benchmark::RegisterBenchmark("ExportDrawing/InclinedDrop", ExportDrawing, Example::InclinedDrop)->Unit(ms);
    benchmark::RegisterBenchmark("ExportDrawing/VerticalDrop", ExportDrawing, Example::VerticalDrop)->Unit(ms);
    benchmark::RegisterBenchmark("ExportDrawing/ChuteDenseGrid/FirstInProcess", ExportDrawingDenseGridInNewProcess, 0)
        ->Unit(ms)
        ->UseManualTime();
    benchmark::RegisterBenchmark("ExportDrawing/ChuteDenseGrid/SecondInProcess", ExportDrawingDenseGridInNewProcess,
                                 1)
        ->Unit(ms)
        ->UseManualTime();
    benchmark::RegisterBenchmark("ExportDrawing/ChuteDenseGrid/Later", ExportDrawingDenseGridLater, Example::Chute)
        ->Unit(ms);
    benchmark::RegisterBenchmark("ExportDrawing/FloorBlocks/PerBlock", ExportDrawingFloorBlocksPerBlock)
        ->Unit(ms)
        ->UseManualTime();
    benchmark::RegisterBenchmark("ExportWindow/Form12", ExportThroughWindow, Example::Chute, Structure::Chute)
        ->Unit(ms);
    benchmark::RegisterBenchmark("ExportWindow/Form9", ExportThroughWindow, Example::InclinedDrop,
                                 Structure::InclinedDrop)
        ->Unit(ms);
    benchmark::RegisterBenchmark("ExportWindow/Form18", ExportThroughWindow, Example::VerticalDrop,
                                 Structure::VerticalDrop)
        ->Unit(ms);
}

} // namespace

int main(int argc, char** argv)
{
    // As the program's start does.
    keepFreedMemoryInProcess();
    if (argc == 2 && std::strcmp(argv[1], kDenseChild) == 0)
        return denseExportsChild();
    selfPath = argv[0];
    benchmarks::useOffscreenPlatformUnlessSet();
    QApplication app(argc, argv);
    registerBenchmarks();
    return benchmarks::runBenchmarks(argc, argv);
}
