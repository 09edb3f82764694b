/*
 * Drives RedrawAll with stub layers that only log their names, to pin down the order in which each
 * structure's layers are drawn under RedrawOrder A and B, and what happens when a layer throws or
 * the window cannot be fitted. Frame builds a graph, two ruler pictures and a LayerContext over
 * one session whose view is 0 to 100 across and 95 to 105 high. Each call is run against that
 * context, then the test reads the log in LoggingLayers and the scales left on the ruler canvases.
 */
#include "app/checked.h"
#include "app/session.h"
#include "drawing/chute/chute_layers.h"
#include "drawing/drops/inclined_drop_layers.h"
#include "drawing/drops/vertical_drop_layers.h"
#include "drawing/frame/recording_canvas.h"
#include "drawing/frame/redraw.h"
#include "drawing/structures/structure_drawings.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::FixedTextMeasures;

namespace {

// Layers that log their names, optionally failing in one of them.
class LoggingLayers : public DrawingLayers {
public:
    explicit LoggingLayers(Structure s) : drawing_(structureDrawing(s)) {}
    const StructureDrawing& drawing() const override { return drawing_; }
    // Each entry is a layer name in call order, with " unfitted" added when the graph's top is not
    // the view's YMax. failIn names the one layer that throws; left empty, it matches none of the
    // names.
    std::vector<std::string> calls;
    std::string failIn;

    void waterBody(LayerContext& c) override { run("waterBody", c); }
    void planView(LayerContext& c) override { run("planView", c); }
    void basinBlocks(LayerContext& c) override { run("basinBlocks", c); }
    void structureBody(LayerContext& c) override { run("structureBody", c); }
    void upstreamCanalLining(LayerContext& c) override { run("upstreamCanalLining", c); }
    void downstreamCanalLining(LayerContext& c) override { run("downstreamCanalLining", c); }
    void breakPointMarks(LayerContext& c) override { run("breakPointMarks", c); }
    void sectionDimensions(LayerContext& c) override { run("sectionDimensions", c); }
    void planDimensions(LayerContext& c) override { run("planDimensions", c); }
    void slopedTexts(LayerContext& c) override { run("slopedTexts", c); }
    void horizontalLabels(LayerContext& c) override { run("horizontalLabels", c); }
    void profileLines(LayerContext& c) override { run("profileLines", c); }

private:
    // The name is logged before the throw, so a failing layer still shows in calls; the failure
    // tests count on this.
    void run(const char* name, LayerContext& c)
    {
        // Every layer sees the fitted window already on the graph.
        calls.push_back(name + std::string(c.graph.ScaleTop() == c.state.view.YMax ? "" : " unfitted"));
        if (failIn == name)
            throw CalcError(Fault::Overflow);
    }
    const StructureDrawing& drawing_;
};

struct Frame {
    Session session;
    RecordingCanvas graf;
    RecordingCanvas picture1{929, 41};
    RecordingCanvas picture2{65, 433};
    FixedTextMeasures text;
    DrawingWindowValues values;
    LayerContext context{graf, session, session.state, values, text};

    Frame()
    {
        // Filling the scale steps first gives the ruler fit its step table; the view set below is
        // what the order test's ruler checks assume.
        fillScaleSteps(session.state.view);
        session.state.view.XMin = 0;
        session.state.view.XMax = 100;
        session.state.view.YMin = 95;
        session.state.view.YMax = 105;
    }
};

using Calls = std::vector<std::string>;
// All six order cases begin with these seven layers in this sequence; only the tail depends on the
// order and the structure.
const Calls kHead{"waterBody", "planView", "basinBlocks", "structureBody",
                  "upstreamCanalLining", "downstreamCanalLining", "breakPointMarks"};

Calls withHead(const Calls& tail)
{
    Calls all = kHead;
    all.insert(all.end(), tail.begin(), tail.end());
    return all;
}

struct OrderCase {
    const char* name;
    Structure structure;
    RedrawOrder order;
    Calls tail;
};

} // namespace

class RedrawOrders : public ::testing::TestWithParam<OrderCase> {};

TEST_P(RedrawOrders, FitRulersThenLayersInTheWindowsOrder)
{
    Frame f;
    LoggingLayers layers(GetParam().structure);
    // No failure policy is passed, so RedrawAll's default one applies here.
    RedrawAll(GetParam().order, f.context, {f.picture1, f.picture2}, layers);
    EXPECT_EQ(layers.calls, withHead(GetParam().tail));
    // Both rulers were drawn for the fitted window: x 0 to 100, y 100 ± 25.03.
    EXPECT_FLOAT_EQ(f.picture1.ScaleLeft() + f.picture1.ScaleWidth(), 100);
    EXPECT_NEAR(f.picture2.ScaleTop(), 125.0289, 1e-3);
}

// Only the chute draws planDimensions, so its tails have five names and the drops' tails four.
INSTANTIATE_TEST_SUITE_P(
    Windows, RedrawOrders,
    ::testing::Values(
        OrderCase{"ChuteA", Structure::Chute, RedrawOrder::A,
                  {"sectionDimensions", "planDimensions", "slopedTexts", "horizontalLabels", "profileLines"}},
        OrderCase{"ChuteB", Structure::Chute, RedrawOrder::B,
                  {"horizontalLabels", "slopedTexts", "sectionDimensions", "planDimensions", "profileLines"}},
        OrderCase{"InclinedDropA", Structure::InclinedDrop, RedrawOrder::A,
                  {"sectionDimensions", "slopedTexts", "profileLines", "horizontalLabels"}},
        OrderCase{"InclinedDropB", Structure::InclinedDrop, RedrawOrder::B,
                  {"horizontalLabels", "slopedTexts", "profileLines", "sectionDimensions"}},
        OrderCase{"VerticalDropA", Structure::VerticalDrop, RedrawOrder::A,
                  {"sectionDimensions", "slopedTexts", "profileLines", "horizontalLabels"}},
        OrderCase{"VerticalDropB", Structure::VerticalDrop, RedrawOrder::B,
                  {"horizontalLabels", "slopedTexts", "profileLines", "sectionDimensions"}}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

TEST(RedrawFailures, ViewsSkipTheFailingLayer)
{
    Frame f;
    LoggingLayers layers(Structure::InclinedDrop);
    layers.failIn = "structureBody";
    RedrawAll(RedrawOrder::B, f.context, {f.picture1, f.picture2}, layers, OnFailure::SkipStep);
    // 7 + 4 = 11 calls: the head, including the throwing structureBody, and the whole tail after
    // it, so SkipStep goes on past the failure.
    EXPECT_EQ(layers.calls.size(), kHead.size() + 4);
}

TEST(RedrawFailures, DraggedZoomStopsAtTheFirstFailure)
{
    Frame f;
    LoggingLayers layers(Structure::Chute);
    layers.failIn = "planView";
    EXPECT_THROW(RedrawAll(RedrawOrder::A, f.context, {f.picture1, f.picture2}, layers, OnFailure::Stop),
                 CalcError);
    // With Stop, the CalcError from planView leaves RedrawAll at once, and basinBlocks and every
    // layer after it are never called.
    EXPECT_EQ(layers.calls, (Calls{"waterBody", "planView"}));
}

TEST(RedrawFailures, AFailedFitStillLeavesTheLayersToDraw)
{
    Frame f;
    // XMin equal to XMax leaves a window with no width, which cannot be fitted to the graph.
    f.session.state.view.XMax = f.session.state.view.XMin;  // zero width
    LoggingLayers layers(Structure::VerticalDrop);
    RedrawAll(RedrawOrder::B, f.context, {f.picture1, f.picture2}, layers);
    // Only the count is compared, because the names may carry " unfitted" when the fit fails.
    EXPECT_EQ(layers.calls.size(), kHead.size() + 4);
}

// Every structure's layers draw; their redraws are tested with them (chute_redraw_test,
// inclined_drop_layers_test, vertical_drop_layers_test).
