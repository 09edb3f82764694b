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
    std::vector<std::string> calls;
    std::string failIn;

    void POLIGONO(LayerContext& c) override { run("POLIGONO", c); }
    void PLANTA(LayerContext& c) override { run("PLANTA", c); }
    void DIBUBABLOCKS(LayerContext& c) override { run("DIBUBABLOCKS", c); }
    void RAPIDA(LayerContext& c) override { run("RAPIDA", c); }
    void CANAL(LayerContext& c) override { run("CANAL", c); }
    void CANALB(LayerContext& c) override { run("CANALB", c); }
    void COTAS(LayerContext& c) override { run("COTAS", c); }
    void EJESDIMENSION(LayerContext& c) override { run("EJESDIMENSION", c); }
    void EJESDIMENSIONPLANTA(LayerContext& c) override { run("EJESDIMENSIONPLANTA", c); }
    void textrotate(LayerContext& c) override { run("textrotate", c); }
    void DIMENSIONES(LayerContext& c) override { run("DIMENSIONES", c); }
    void DIBUJACANAL(LayerContext& c) override { run("DIBUJACANAL", c); }

private:
    void run(const char* name, LayerContext& c)
    {
        // Every layer sees the fitted window already on GRAF.
        calls.push_back(name + std::string(c.GRAF.ScaleTop() == c.state.view.YMax ? "" : " unfitted"));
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
        fillScaleSteps(session.state);
        session.state.view.XMin = 0;
        session.state.view.XMax = 100;
        session.state.view.YMin = 95;
        session.state.view.YMax = 105;
    }
};

using Calls = std::vector<std::string>;
const Calls kHead{"POLIGONO", "PLANTA", "DIBUBABLOCKS", "RAPIDA", "CANAL", "CANALB", "COTAS"};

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
    RedrawAll(GetParam().order, f.context, {f.picture1, f.picture2}, layers);
    EXPECT_EQ(layers.calls, withHead(GetParam().tail));
    // Both rulers were drawn for the fitted window: x 0 to 100, y 100 ± 25.03.
    EXPECT_FLOAT_EQ(f.picture1.ScaleLeft() + f.picture1.ScaleWidth(), 100);
    EXPECT_NEAR(f.picture2.ScaleTop(), 125.0289, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, RedrawOrders,
    ::testing::Values(
        OrderCase{"ChuteA", Structure::Chute, RedrawOrder::A,
                  {"EJESDIMENSION", "EJESDIMENSIONPLANTA", "textrotate", "DIMENSIONES", "DIBUJACANAL"}},
        OrderCase{"ChuteB", Structure::Chute, RedrawOrder::B,
                  {"DIMENSIONES", "textrotate", "EJESDIMENSION", "EJESDIMENSIONPLANTA", "DIBUJACANAL"}},
        OrderCase{"InclinedDropA", Structure::InclinedDrop, RedrawOrder::A,
                  {"EJESDIMENSION", "textrotate", "DIBUJACANAL", "DIMENSIONES"}},
        OrderCase{"InclinedDropB", Structure::InclinedDrop, RedrawOrder::B,
                  {"DIMENSIONES", "textrotate", "DIBUJACANAL", "EJESDIMENSION"}},
        OrderCase{"VerticalDropA", Structure::VerticalDrop, RedrawOrder::A,
                  {"EJESDIMENSION", "textrotate", "DIBUJACANAL", "DIMENSIONES"}},
        OrderCase{"VerticalDropB", Structure::VerticalDrop, RedrawOrder::B,
                  {"DIMENSIONES", "textrotate", "DIBUJACANAL", "EJESDIMENSION"}}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.name); });

TEST(RedrawFailures, ViewsSkipTheFailingLayer)
{
    Frame f;
    LoggingLayers layers(Structure::InclinedDrop);
    layers.failIn = "RAPIDA";
    RedrawAll(RedrawOrder::B, f.context, {f.picture1, f.picture2}, layers, OnFailure::SkipStep);
    EXPECT_EQ(layers.calls.size(), kHead.size() + 4);
}

TEST(RedrawFailures, DraggedZoomStopsAtTheFirstFailure)
{
    Frame f;
    LoggingLayers layers(Structure::Chute);
    layers.failIn = "PLANTA";
    EXPECT_THROW(RedrawAll(RedrawOrder::A, f.context, {f.picture1, f.picture2}, layers, OnFailure::Stop),
                 CalcError);
    EXPECT_EQ(layers.calls, (Calls{"POLIGONO", "PLANTA"}));
}

TEST(RedrawFailures, AFailedFitStillLeavesTheLayersToDraw)
{
    Frame f;
    f.session.state.view.XMax = f.session.state.view.XMin;  // zero width
    LoggingLayers layers(Structure::VerticalDrop);
    RedrawAll(RedrawOrder::B, f.context, {f.picture1, f.picture2}, layers);
    EXPECT_EQ(layers.calls.size(), kHead.size() + 4);
}

// Every structure's layers draw; their redraws are tested with them (chute_redraw_test,
// inclined_drop_layers_test, vertical_drop_layers_test).
