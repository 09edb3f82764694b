// Time of a full redraw of each drawing window into an image of GRAF's size, for
// the example design of each structure as its calculation leaves it: in the basin
// view the window opens with, and at the smallest view the frame lets a drag zoom
// to. Targets: 0.5 ms a redraw, 0.7 ms at the smallest view.
#include "benchmarks/benchmark_run.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "tests/support/loaded_drawing.h"

#include <QGuiApplication>

#include <benchmark/benchmark.h>

using namespace torlena;
using torlena::benchmarks::setTarget;

namespace {

using Window = testing::LoadedDrawing<PainterCanvas>;

void redraw(benchmark::State& run, Window& w, RedrawOrder order)
{
    for (auto _ : run) {
        w.frame->RedrawAll(order);
        benchmark::DoNotOptimize(w.graf.image().constBits());
        benchmark::DoNotOptimize(w.picture1.image().constBits());
        benchmark::DoNotOptimize(w.picture2.image().constBits());
    }
}

void RedrawWindow(benchmark::State& run, Structure structure)
{
    setTarget(run, 0.5);
    Window w;
    if (!w.load(structure)) {
        run.SkipWithError("the example design did not calculate");
        return;
    }
    redraw(run, w, RedrawOrder::B);
}

void RedrawWindowDeepZoom(benchmark::State& run, Structure structure)
{
    setTarget(run, 0.7);
    Window w;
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

BENCHMARK_CAPTURE(RedrawWindow, Form3, Structure::Chute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindow, Form4, Structure::InclinedDrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindow, Form17, Structure::VerticalDrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindowDeepZoom, Form3, Structure::Chute)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindowDeepZoom, Form4, Structure::InclinedDrop)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(RedrawWindowDeepZoom, Form17, Structure::VerticalDrop)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmarks::useOffscreenPlatformUnlessSet();
    QGuiApplication app(argc, argv);
    return benchmarks::runBenchmarks(argc, argv);
}
