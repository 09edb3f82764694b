// Time of what a user waits for in a drawing window, from the click up to the window's
// repaint: the window's opening, a click on the zoom button to a scale the window has
// not drawn before and to one it has, a drag of the zoom band, a sequence of zoom
// clicks in and back, a wheel turned over the drawing; and, apart from the window, the
// canvas's redraw of a view already drawn.
// Targets (CPU of the whole process, as "target_ms"): a zoom click at a new scale
// 1.5 ms, a repeated one 0.5 ms, a window opened 4 ms; a drag and a sequence of clicks
// the sum of their steps' (4 ms and 22 ms); a step of the wheel, which redraws nothing,
// 0.01 ms.
//
// Each benchmark opens its own window over its structure's calculated example, so its
// caches hold only what the benchmark did; what Qt keeps for the whole process (fonts
// found, glyphs drawn) is warmed before timing by opening a window first, so that no
// benchmark depends on which ran before it.
#include "app/design_state.h"
#include "app/session.h"
#include "benchmarks/benchmark_run.h"
#include "benchmarks/window_paint.h"
#include "drawing/structures/drawing_window.h"
#include "drawing/frame/painter_canvas_ui.h"
#include "tests/support/calculated_chute.h"
#include "tests/support/calculated_example.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/loaded_drawing.h"

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

using namespace torlena;
using torlena::benchmarks::PaintWatch;
using torlena::benchmarks::runUntilPainted;
using torlena::benchmarks::setTarget;
using torlena::benchmarks::showAndPaint;

namespace {

// --- Windows -------------------------------------------------------------------------

// The design each window opens over: the example designs of the pixel tests, and the
// three-reach chute, whose drawing has the most to draw.
Session designOf(Structure structure, bool threeReaches)
{
    Session session = threeReaches ? testing::calculatedChute(testing::threeReachChute(), 3)
                                   : testing::calculatedExample(structure);
    fillScaleSteps(session.state.view);  // as the program's start does
    return session;
}

struct OpenWindow {
    Session session;
    testing::FakeMessages messages;
    std::unique_ptr<DrawingWindow> window;

    // Built, loaded, shown and painted once, as the tool bar of the design window opens it.
    bool open(Structure structure)
    {
        window = std::make_unique<DrawingWindow>(session, structure, &messages);
        window->load();
        return showAndPaint(*window);
    }
};

// A window over the structure's example, opened and painted; nullptr, with the
// benchmark skipped, when the example does not calculate or the window is not painted.
std::unique_ptr<OpenWindow> openedWindow(benchmark::State& run, Structure structure)
{
    auto w = std::make_unique<OpenWindow>();
    if (!benchmarks::calculateOrSkip(run, w->session, [&] { return designOf(structure, false); }))
        return nullptr;
    if (!w->open(structure)) {
        run.SkipWithError("the drawing window was not painted");
        return nullptr;
    }
    return w;
}

// What a window needs of the process before its time says anything: Qt's fonts and the
// glyphs of the basin view, found and drawn by one window opened and closed.
void warmProcess(Structure structure)
{
    static bool warmed[3] = {};
    bool& done = warmed[int(structure)];
    if (done)
        return;
    try {
        Session session = designOf(structure, false);
        testing::FakeMessages messages;
        DrawingWindow window(session, structure, &messages);
        window.load();
        showAndPaint(window);
    } catch (const std::exception&) {
        // The benchmark itself says that its example does not calculate.
    }
    QCoreApplication::processEvents();
    done = true;
}

// Building, loading, showing and the first paint of a drawing window, closed out of the
// timing; the process has opened one before.
void OpenDrawingWindow(benchmark::State& run, Structure structure, bool threeReaches)
{
    setTarget(run, 4);
    warmProcess(structure);
    Session session;
    if (!benchmarks::calculateOrSkip(run, session, [&] { return designOf(structure, threeReaches); }))
        return;
    testing::FakeMessages messages;
    for (auto _ : run) {
        auto window = std::make_unique<DrawingWindow>(session, structure, &messages);
        window->load();
        if (!showAndPaint(*window)) {
            run.SkipWithError("the drawing window was not painted");
            return;
        }
        run.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        run.ResumeTiming();
    }
}

// --- What the user does in the window --------------------------------------------------

// The tool-bar button of a key ("max": Zoom aumentar).
QWidget* toolButton(DrawingWindow& window, const char* key)
{
    for (QAction* action : window.Toolbar1()->actions())
        if (action->objectName() == QLatin1String(key))
            return window.Toolbar1()->widgetForAction(action);
    return nullptr;
}

// A click on the button and the repaint of the drawing it brings.
bool clickAndRepaint(DrawingWindow& window, QWidget& button)
{
    PaintWatch watch(*window.graph());
    QTest::mouseClick(&button, Qt::LeftButton);
    return runUntilPainted(watch);
}

// A drag of the zoom band over the graph about its middle, `halfWidth` pixels to each side
// and half as far up and down: the press, eight moves that each show the band and the
// cursor read-out, and the release that zooms; each step with its repaint.
bool dragAndRepaint(DrawingWindow& window, int halfWidth)
{
    QWidget& graf = *window.graph();
    const QPoint middle = graf.rect().center();
    const QPoint corner(halfWidth, halfWidth / 2);
    constexpr int kMoves = 8;
    {
        PaintWatch watch(graf);
        QTest::mousePress(&graf, Qt::LeftButton, {}, middle - corner);
        if (!runUntilPainted(watch))
            return false;
    }
    for (int step = 1; step <= kMoves; ++step) {
        PaintWatch watch(graf);
        QTest::mouseMove(&graf, middle - corner + 2 * corner * step / kMoves);
        if (!runUntilPainted(watch))
            return false;
    }
    PaintWatch watch(graf);
    QTest::mouseRelease(&graf, Qt::LeftButton, {}, middle + corner);
    return runUntilPainted(watch);
}

// Runs `act` (timed) in a window just opened over the structure's example (untimed),
// a new window each run: the window has drawn its basin view only, and none of its
// caches hold more.
template <class Act>
void inNewWindow(benchmark::State& run, Structure structure, Act act)
{
    warmProcess(structure);
    Session session;
    if (!benchmarks::calculateOrSkip(run, session, [&] { return designOf(structure, false); }))
        return;
    testing::FakeMessages messages;
    for (auto _ : run) {
        run.PauseTiming();
        auto window = std::make_unique<DrawingWindow>(session, structure, &messages);
        window->load();
        const bool opened = showAndPaint(*window);
        run.ResumeTiming();
        if (!opened || !act(*window)) {
            run.SkipWithError("the window did not zoom or repaint");
            return;
        }
        run.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        run.ResumeTiming();
    }
}

// A click on Zoom aumentar in a window just opened: the scale it lands on is new to the
// window, whose caches hold the basin view's fonts and texts only.
void ZoomClickNewScale(benchmark::State& run, Structure structure)
{
    setTarget(run, 1.5);
    inNewWindow(run, structure, [](DrawingWindow& window) {
        QWidget* zoomIn = toolButton(window, "max");
        return zoomIn && clickAndRepaint(window, *zoomIn);
    });
}

// The same click again after going back to the basin view: the scale it lands on was
// drawn before.
void ZoomClickRepeat(benchmark::State& run, Structure structure)
{
    setTarget(run, 0.5);
    warmProcess(structure);
    const auto w = openedWindow(run, structure);
    if (!w)
        return;
    DrawingWindow& window = *w->window;
    QWidget* zoomIn = toolButton(window, "max");
    QWidget* basinView = toolButton(window, "tanque");
    if (!zoomIn || !basinView || !clickAndRepaint(window, *zoomIn)) {
        run.SkipWithError("the window did not zoom or repaint");
        return;
    }
    for (auto _ : run) {
        run.PauseTiming();
        const bool back = clickAndRepaint(window, *basinView);
        run.ResumeTiming();
        if (!back || !clickAndRepaint(window, *zoomIn)) {
            run.SkipWithError("the window did not zoom or repaint");
            return;
        }
    }
}

// A whole drag of the zoom band, over a third of the picture's width, in a window just
// opened: to a scale new to the window. Target 4 ms: the release zooms as a click to a new
// scale does (1.5 ms); the press and the eight moves each repaint the pictures the window
// holds with the band and the read-out over them (0.25 ms each, some 0.15 ms of it the
// repaint alone).
void DragZoomNewScale(benchmark::State& run, Structure structure)
{
    setTarget(run, 4);
    inNewWindow(run, structure, [](DrawingWindow& window) { return dragAndRepaint(window, 144); });
}

// A user looking the drawing over in a window just opened: Zoom aumentar eight times,
// down towards the smallest view, then back to the basin view, twice over; each click
// with its repaint. The first pass lands on scales new to the window, the second on
// the same scales again, whose fonts and texts caches that keep what the views in hand
// use still hold; the pictures of the six views last drawn are no help, as each click
// lands on the view of the nine that was drawn longest ago. Target 22 ms: the first
// pass's eight clicks to new scales (1.5 ms each, as a click's) and ten redraws of views
// whose texts are measured (1 ms each: the canvas's redraw of the smallest view, 0.7 ms,
// with the rulers and the repaint).
void ZoomSequence(benchmark::State& run, Structure structure)
{
    setTarget(run, 22);
    inNewWindow(run, structure, [](DrawingWindow& window) {
        QWidget* zoomIn = toolButton(window, "max");
        QWidget* basinView = toolButton(window, "tanque");
        if (!zoomIn || !basinView)
            return false;
        for (int pass = 0; pass < 2; ++pass) {
            for (int click = 0; click < 8; ++click)
                if (!clickAndRepaint(window, *zoomIn))
                    return false;
            if (!clickAndRepaint(window, *basinView))
                return false;
        }
        return true;
    });
}

// A step of the mouse wheel over the drawing, up to the repaint it brings: the event, then
// the event loop, which paints whatever the step updated, as after a click. The window
// does not zoom by the wheel, so a step redraws nothing. Target 0.01 ms: a step that
// repainted the drawing, even from the pictures the window holds (some 0.15 ms), would
// pass ten times it. "repaints" counts the drawing's repaints a step brought.
void Wheel(benchmark::State& run, Structure structure)
{
    setTarget(run, 0.01);
    warmProcess(structure);
    const auto w = openedWindow(run, structure);
    if (!w)
        return;
    QWidget& graf = *w->window->graph();
    const QPointF at = graf.rect().center();
    PaintWatch repaints(graf);
    for (auto _ : run) {
        QWheelEvent step(at, graf.mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&graf, &step);
        QCoreApplication::processEvents();
    }
    run.counters["repaints"] = benchmark::Counter(double(repaints.paints), benchmark::Counter::kAvgIterations);
}

// --- The canvas alone --------------------------------------------------------------------

using Pictures = testing::LoadedDrawing<PainterCanvas>;

void redraw(benchmark::State& run, Pictures& p, RedrawOrder order)
{
    for (auto _ : run) {
        p.frame->RedrawAll(order);
        benchmark::DoNotOptimize(p.graf.image().constBits());
        benchmark::DoNotOptimize(p.picture1.image().constBits());
        benchmark::DoNotOptimize(p.picture2.image().constBits());
    }
}

// The basin view drawn again and again into the pictures, with no window: every text
// is measured and shaped already. Target 0.5 ms.
void CanvasRedrawSameView(benchmark::State& run, Structure structure)
{
    setTarget(run, 0.5);
    Pictures p;
    if (!p.load(structure)) {
        run.SkipWithError("the example design did not calculate");
        return;
    }
    redraw(run, p, RedrawOrder::B);
}

// The smallest view a drag zooms to, drawn again and again. Target 0.7 ms.
void CanvasRedrawSmallestView(benchmark::State& run, Structure structure)
{
    setTarget(run, 0.7);
    Pictures p;
    if (!p.load(structure)) {
        run.SkipWithError("the example design did not calculate");
        return;
    }
    if (!p.zoomToSmallestView()) {
        run.SkipWithError("the frame did not zoom to the smallest view");
        return;
    }
    // A drag zoom redraws in this order.
    redraw(run, p, RedrawOrder::A);
}

void registerBenchmarks()
{
    struct Window {
        const char* form;
        Structure structure;
        bool threeReaches;  // opened over the three-reach chute (designOf)
    };
    const Window windows[] = {{"Form3", Structure::Chute, true},
                              {"Form4", Structure::InclinedDrop, false},
                              {"Form17", Structure::VerticalDrop, false}};
    const auto ms = benchmark::kMillisecond;
    auto name = [](const char* what, const char* form) { return (std::string(what) + "/" + form); };
    for (const Window& w : windows) {
        benchmark::RegisterBenchmark(name("OpenDrawingWindow", w.form).c_str(), OpenDrawingWindow, w.structure,
                                     w.threeReaches)
            ->Unit(ms)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(name("ZoomClick/NewScale", w.form).c_str(), ZoomClickNewScale, w.structure)
            ->Unit(ms)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(name("ZoomClick/Repeat", w.form).c_str(), ZoomClickRepeat, w.structure)
            ->Unit(ms)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(name("DragZoom/NewScale", w.form).c_str(), DragZoomNewScale, w.structure)
            ->Unit(ms)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(name("ZoomSequence", w.form).c_str(), ZoomSequence, w.structure)
            ->Unit(ms)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(name("Wheel", w.form).c_str(), Wheel, w.structure)
            ->Unit(ms)
            ->MeasureProcessCPUTime();
    }
    for (const Window& w : windows) {
        benchmark::RegisterBenchmark(name("CanvasRedraw/SameView", w.form).c_str(), CanvasRedrawSameView,
                                     w.structure)
            ->Unit(ms);
        benchmark::RegisterBenchmark(name("CanvasRedraw/SmallestView", w.form).c_str(), CanvasRedrawSmallestView,
                                     w.structure)
            ->Unit(ms);
    }
}

} // namespace

int main(int argc, char** argv)
{
    benchmarks::useOffscreenPlatformUnlessSet();
    QApplication app(argc, argv);
    benchmarks::quietOffscreenPlatform();
    registerBenchmarks();
    return benchmarks::runBenchmarks(argc, argv);
}
