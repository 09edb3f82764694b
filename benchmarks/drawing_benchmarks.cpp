// Time of a full redraw of each drawing window into an image of GRAF's size, for
// one calculated chute and the hand-checked drawing design. The target is one
// 60 Hz frame (16 ms); the run fails when a redraw takes more than 100 ms.
#include "app/session.h"
#include "design/basin_grid.h"
#include "design/chute_calculation.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/structure_layers.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "drawing/frame/window_text_measures_ui.h"
#include "tests/support/drawing_design.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace torlena;

namespace {

constexpr double kLimitSeconds = 0.100;

void RedrawWindow(benchmark::State& run, DrawingStructure structure, bool calculatedChute)
{
    Session session;
    testing::FakeMessages messages;
    testing::fillDrawingDesign(session.state);
    if (calculatedChute) {
        ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
        try {
            calculateChute(testing::oneReachChute(), session.form2, session.state, messages, shown);
        } catch (const std::exception&) {
            run.SkipWithError("the example chute did not calculate");
            return;
        }
    }
    auto layers = makeDrawingLayers(structure);
    PainterCanvas graf{int(kGrafPixelWidth), int(kGrafPixelHeight)};
    PainterCanvas picture1(929, 41);
    PainterCanvas picture2(65, 433);
    WindowTextMeasures text;
    DrawingFrame frame(session, *layers, graf, picture1, picture2, text, messages);
    frame.load();
    for (auto _ : run) {
        frame.RedrawAll(RedrawOrder::B);
        benchmark::DoNotOptimize(graf.image().constBits());
    }
}

BENCHMARK_CAPTURE(RedrawWindow, Form3_calculated_chute, DrawingStructure::Chute, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindow, Form4, DrawingStructure::InclinedDrop, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindow, Form17, DrawingStructure::VerticalDrop, false)->Unit(benchmark::kMillisecond);

// Reports as usual and remembers whether any redraw went over the limit.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    bool tooSlow = false;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.iterations > 0 && r.real_accumulated_time / double(r.iterations) > kLimitSeconds)
                tooSlow = true;
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    LimitReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (reporter.tooSlow) {
        std::fprintf(stderr, "a full redraw took more than 100 ms\n");
        return 1;
    }
    return 0;
}
