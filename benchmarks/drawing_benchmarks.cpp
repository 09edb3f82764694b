// Time of a full redraw of each drawing window into an image of GRAF's size, for
// the example design of each structure as its calculation leaves it: in the basin
// view the window opens with, and at the smallest view the frame lets a drag zoom
// to. Targets: 0.5 ms a redraw, 0.7 ms at the smallest view.
#include "app/session.h"
#include "benchmarks/benchmark_run.h"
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
using torlena::benchmarks::setTarget;

namespace {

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

// A drawing window's pictures and frame, loaded with the example design.
struct LoadedWindow {
    Session session;
    testing::FakeMessages messages;
    std::unique_ptr<DrawingLayers> layers;
    PainterCanvas graf{int(kGrafPixelWidth), int(kGrafPixelHeight)};
    PainterCanvas picture1{929, 41};
    PainterCanvas picture2{65, 433};
    WindowTextMeasures text;
    std::unique_ptr<DrawingFrame> frame;

    bool load(DrawingStructure structure)
    {
        fillScaleSteps(session.state);
        try {
            if (!calculateExample(structure, session, messages))
                return false;
        } catch (const std::exception&) {
            return false;
        }
        layers = makeDrawingLayers(structure);
        frame = std::make_unique<DrawingFrame>(session, *layers, graf, picture1, picture2, text, messages);
        return frame->load();
    }

    // Drags the smallest rectangle the frame zooms to (each side at least 0.01 m, and
    // the fitted view within its bounds) about the middle of the present view.
    bool zoomToSmallestView()
    {
        const DesignState& s = session.state;
        const double cx = (double(s.ViewXMin) + s.ViewXMax) / 2;
        const double cy = (double(s.ViewYMin) + s.ViewYMax) / 2;
        for (double half = 0.005; half < 0.006; half *= 1.0001) {
            frame->mouseDown(float(cx - half), float(cy - half));
            if (frame->mouseUp(float(cx + half), float(cy + half)))
                return frame->grafEnabled();
        }
        return false;
    }
};

void redraw(benchmark::State& run, LoadedWindow& w, RedrawOrder order)
{
    for (auto _ : run) {
        w.frame->RedrawAll(order);
        benchmark::DoNotOptimize(w.graf.image().constBits());
        benchmark::DoNotOptimize(w.picture1.image().constBits());
        benchmark::DoNotOptimize(w.picture2.image().constBits());
    }
}

void RedrawWindow(benchmark::State& run, DrawingStructure structure)
{
    setTarget(run, 0.5);
    LoadedWindow w;
    if (!w.load(structure)) {
        run.SkipWithError("the example design did not calculate");
        return;
    }
    redraw(run, w, RedrawOrder::B);
}

void RedrawWindowDeepZoom(benchmark::State& run, DrawingStructure structure)
{
    setTarget(run, 0.7);
    LoadedWindow w;
    if (!w.load(structure)) {
        run.SkipWithError("the example design did not calculate");
        return;
    }
    if (!w.zoomToSmallestView()) {
        run.SkipWithError("the frame did not zoom to the smallest view");
        return;
    }
    // A drag zoom redraws in this order.
    redraw(run, w, RedrawOrder::A);
}

BENCHMARK_CAPTURE(RedrawWindow, Form3, DrawingStructure::Chute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindow, Form4, DrawingStructure::InclinedDrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindow, Form17, DrawingStructure::VerticalDrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindowDeepZoom, Form3, DrawingStructure::Chute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindowDeepZoom, Form4, DrawingStructure::InclinedDrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindowDeepZoom, Form17, DrawingStructure::VerticalDrop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                      : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    return benchmarks::runBenchmarks(argc, argv);
}
