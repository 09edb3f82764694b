// The vertical drop's layers on a recording picture, a whole redraw in both orders, and
// the drawing of a calculated design after the option clicks that come later.
#include "drawing/drops/vertical_drop_layers.h"

#include "app/session.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "drawing/frame/recording_canvas.h"
#include "drawing/frame/redraw.h"

#include "tests/drawing/drops/vertical_drop_fixture.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

using namespace torlena;
using torlena::testing::FixedTextMeasures;

namespace {

bool startsWith(const std::string& s, const std::string& prefix)
{
    return s.rfind(prefix, 0) == 0;
}

long countStarting(const std::vector<std::string>& log, const std::string& prefix)
{
    return std::count_if(log.begin(), log.end(), [&](const std::string& e) { return startsWith(e, prefix); });
}

struct LayerFrame {
    Session session;
    RecordingCanvas graf;
    FixedTextMeasures text{90, 200};
    DrawingWindowValues values;
    LayerContext context{graf, session, session.state, values, text};
    VerticalDropLayers layers;
    RecordingCanvas picture1{929, 41};
    RecordingCanvas picture2{65, 433};

    explicit LayerFrame(const DesignState& design)
    {
        session.state = design;
        fillScaleSteps(session.state.view);
        values.PlanAxisY = 110;
        session.state.view.XMin = -10;
        session.state.view.XMax = 15;
        session.state.view.YMin = 97;
        session.state.view.YMax = 113;
    }

    std::vector<std::string> redraw(RedrawOrder order)
    {
        graf.log.clear();
        RedrawAll(order, context, {picture1, picture2}, layers, OnFailure::Stop);
        return graf.primitives();
    }
};

std::vector<std::string> sorted(std::vector<std::string> v)
{
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

struct WholeRedrawCase {
    const char* name;
    PoolBasin pool;
    Aeration aerationMode;
    long lines;
    long prints;
    long circles;
};

class VerticalDropWholeRedraw : public ::testing::TestWithParam<WholeRedrawCase> {};

TEST_P(VerticalDropWholeRedraw, BothOrdersDrawTheSameShapes)
{
    DesignState design = torlena::testing::handVerticalDrop();
    design.basin.Type.pool = GetParam().pool;
    design.verticalDrop.AerationMode = GetParam().aerationMode;
    if (design.verticalDrop.AerationMode == Aeration::VentilationPipes)
        design.verticalDrop.LateralContraction = 0; // the design stores 0 with pipes
    LayerFrame f(design);
    const auto a = f.redraw(RedrawOrder::A);
    const auto b = f.redraw(RedrawOrder::B);
    // Water (62), plan (3 × 17), blocks when chosen, body, linings.
    ASSERT_GE(a.size(), 5u);
    EXPECT_TRUE(startsWith(a[1], "Polygon 62: ")) << a[1];
    EXPECT_TRUE(startsWith(a[2], "Polygon 17: "));
    EXPECT_EQ(countStarting(a, "Polygon 17: "), 4) << "three plan polygons and the body";
    EXPECT_EQ(countStarting(a, "Polygon 6: "), 1);
    EXPECT_EQ(countStarting(a, "Box ") > 3, design.basin.Type.pool == PoolBasin::FloorBlocks) << "three marks, and the floor blocks";
    EXPECT_EQ(countStarting(a, "Circle "), GetParam().circles);
    EXPECT_EQ(countStarting(a, "Line "), GetParam().lines);
    EXPECT_EQ(countStarting(a, "Print "), GetParam().prints);
    // The same lines and texts in either order: the basin-width gap is measured in the
    // label font of this view, not in what the picture held.
    EXPECT_EQ(sorted(a), sorted(b));
    // The first water vertex, (−8.5, 102.65), in whole pixels of the fitted scale.
    const PictureScale& sc = f.graf.scale();
    const long x0 = static_cast<long>(roundHalfEven((-8.5 - sc.left) * 863 / sc.width));
    const long y0 = static_cast<long>(roundHalfEven((102.65 - sc.top) * 431 / sc.height));
    EXPECT_TRUE(startsWith(a[1], "Polygon 62: " + std::to_string(x0) + "," + std::to_string(y0) + " ")) << a[1];
    // The nappe's reaches stay the drawing's own: the crest-curve lengths are the design's.
    EXPECT_EQ(f.session.state.profile.CurveHorizontalLength, design.profile.CurveHorizontalLength);
    EXPECT_EQ(f.session.state.profile.CurveInnerHorizontalLength, design.profile.CurveInnerHorizontalLength);
}

// Lines: 28 profile lines plus 75, 85, 81 or 91 dimension lines, plus the floor blocks'
// section outline is a polygon. Texts: 10 sloped texts and 17 labels, 4 of the blocks,
// 3 of the aeration.
INSTANTIATE_TEST_SUITE_P(
    Designs, VerticalDropWholeRedraw,
    ::testing::Values(WholeRedrawCase{"BlocksAndContraction", PoolBasin::FloorBlocks, Aeration::LateralContraction, 28 + 91, 10 + 17 + 4 + 3, 0},
                      WholeRedrawCase{"NoObstaclesWithPipes", PoolBasin::Plain, Aeration::VentilationPipes, 28 + 75, 10 + 17 + 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VerticalDropLayers, FailingWaterBodyLeavesTheCleanPictureLightBlue)
{
    DesignState design = torlena::testing::handVerticalDrop();
    design.basin.FloorElevation = 103;
    LayerFrame f(design);
    f.session.state.profile.CurveHorizontalLength = 4;
    EXPECT_THROW(f.layers.waterBody(f.context), CalcError);
    EXPECT_EQ(countStarting(f.graf.primitives(), "Polygon"), 0);
    EXPECT_EQ(f.graf.ForeColor(), paletteColor(9));
    EXPECT_FLOAT_EQ(f.session.state.profile.CurveHorizontalLength, 4);
}

// The option clicks after a calculation change the windows, not the calculated design:
// the drawing shows the basin and the aeration that were calculated.
TEST(VerticalDropLayers, OptionClicksAfterTheCalculationDoNotChangeTheDrawing)
{
    Session session;
    session.verticalDropParameters.selectPipes();
    torlena::testing::FakeMessages messages;
    VerticalDropBoxes boxes = torlena::testing::verticalDropExample();
    boxes.pool = PoolBasin::FloorBlocks; // with floor blocks
    const auto outcome = vertical::CalculateVerticalDrop(boxes, session.verticalDropParameters, session.state, messages);
    ASSERT_EQ(outcome.end, vertical::CalculationEnd::Completed);
    ASSERT_EQ(session.state.verticalDrop.AerationMode, Aeration::VentilationPipes);
    ASSERT_EQ(session.state.basin.Type.pool, PoolBasin::FloorBlocks);
    session.verticalDropParameters.selectContraction();

    LayerFrame f(session.state);
    f.session.verticalDropParameters = session.verticalDropParameters;
    f.session.state.view.XMin = -15;
    f.session.state.view.XMax = 20;
    f.session.state.view.YMin = 95;
    f.session.state.view.YMax = 110;
    f.values.PlanAxisY = 106;
    const auto log = f.redraw(RedrawOrder::B);
    EXPECT_EQ(countStarting(log, "Circle "), 1) << "the pipes that were calculated";
    EXPECT_EQ(countStarting(log, "Print 'AGUJEROS DE VENTILACION:'"), 1);
    EXPECT_EQ(countStarting(log, "Print 'Contracción lateral="), 0);
    EXPECT_EQ(countStarting(log, "Print 'Altura= "), 1) << "the floor blocks that were calculated";
}
