// Time of a full redraw of each drawing window into an image of GRAF's size, for
// the example design of each structure as its calculation leaves it. The target is one
// 60 Hz frame (16 ms); the run fails when a redraw takes more than 100 ms.
#include "app/session.h"
#include "design/basin_grid.h"
#include "design/chute_calculation.h"
#include "design/inclined_drop_calculation.h"
#include "design/vertical_drop_calculation.h"
#include "drawing/frame/drawing_frame.h"
#include "drawing/frame/structure_layers.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "drawing/frame/window_text_measures_ui.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace torlena;

namespace {

constexpr double kLimitSeconds = 0.100;

// Fills the state by the structure's design calculation of its example design.
bool calculateExample(DrawingStructure structure, Session& session, Messages& messages)
{
    DesignState& state = session.state;
    switch (structure) {
    case DrawingStructure::Chute: {
        ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
        return calculateChute(testing::oneReachChute(), session.form2, state, messages, shown).resultMenusEnabled;
    }
    case DrawingStructure::InclinedDrop:
        return inclined::calculateInclinedDrop(testing::subcriticalInclinedDrop(), session.form2, false, state,
                                               messages, inclined::InclinedDropDisplay{})
            .completed;
    case DrawingStructure::VerticalDrop:
        return vertical::CalculateVerticalDrop(testing::verticalDropExample(), session.form25, state, messages)
            .resultMenusEnabled;
    }
    return false;
}

void RedrawWindow(benchmark::State& run, DrawingStructure structure)
{
    Session session;
    testing::FakeMessages messages;
    fillScaleSteps(session.state);
    try {
        if (!calculateExample(structure, session, messages)) {
            run.SkipWithError("the example design did not calculate");
            return;
        }
    } catch (const std::exception&) {
        run.SkipWithError("the example design did not calculate");
        return;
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

BENCHMARK_CAPTURE(RedrawWindow, Form3, DrawingStructure::Chute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindow, Form4, DrawingStructure::InclinedDrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindow, Form17, DrawingStructure::VerticalDrop)->Unit(benchmark::kMillisecond);

// Reports as usual and remembers whether a run failed or a redraw went over the limit.
class LimitReporter : public benchmark::ConsoleReporter {
public:
    bool failed = false;
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs)
            if (r.error_occurred ||
                (r.iterations > 0 && r.real_accumulated_time / double(r.iterations) > kLimitSeconds))
                failed = true;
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
    if (reporter.failed) {
        std::fprintf(stderr, "a redraw failed or took more than 100 ms\n");
        return 1;
    }
    return 0;
}
