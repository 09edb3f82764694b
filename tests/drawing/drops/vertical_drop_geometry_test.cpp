// The vertical drop's geometry: nappe reaches, water body, concrete, plan and profile
// lines, against the hand drop of the fixture.
#include "drawing/drops/vertical_drop_body.h"
#include "drawing/drops/vertical_drop_geometry.h"
#include "drawing/drops/vertical_drop_layer_elements.h"
#include "drawing/drops/vertical_drop_lines.h"

#include "tests/drawing/drops/vertical_drop_fixture.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <cmath>

using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using namespace torlena;
using namespace torlena::drops;
using torlena::testing::handVerticalDrop;
using torlena::testing::kRoundingTolerance;

namespace {

// Slopes and depths of this drop are single precision; its elevations near 100 m carry
// their rounding, some 4e-6 m.
constexpr double kPointTolerance = 1e-5;

// Checks both coordinates within kPointTolerance and tags each failure with what.
void expectPoint(const WorldPoint& p, double x, double y, const std::string& what)
{
    expectWithin(p.x, x, kPointTolerance) << what;
    expectWithin(p.y, y, kPointTolerance) << what;
}

} // namespace

// BasinEndX equals the structure length of 6, and OutletEndX is ExitRampTopX plus the 2-m outlet
// transition, giving 8.75.
TEST(VerticalDropGeometry, BreakAbscissaeAndNappeReaches)
{
    DesignState s = handVerticalDrop();
    s.profile.ExitRampSlope = 1.5f; // the ramp top moves 0.5 · 1.5 downstream
    const VerticalDropGeometry g = verticalDropGeometry(s);
    // Exact comparison, since these abscissae come from exactly representable lengths.
    EXPECT_DOUBLE_EQ(g.InletStartX, -3.5);
    EXPECT_DOUBLE_EQ(g.ControlStartX, -1.5);
    EXPECT_DOUBLE_EQ(g.BasinEndX, 6);
    EXPECT_DOUBLE_EQ(g.ExitRampTopX, 6.75);
    EXPECT_DOUBLE_EQ(g.OutletEndX, 8.75);

    const NappeReaches r = nappeReaches(s);
    expectClose(r.Lj, 1.5641238);
    expectClose(r.Lu, 1.4391238);
    expectClose(r.Lp, 1.1946193);
}

// Lp falls back to 0.1 once the pool depth reaches the fall of 102 − 99.5 = 2.5, whether at that
// depth or above it.
TEST(VerticalDropGeometry, PoolNotBelowTheCrestGivesATenthOfAMetre)
{
    DesignState s = handVerticalDrop();
    s.verticalDrop.PoolDepth = 2.5f; // Ed − Eb = Yp exactly
    EXPECT_DOUBLE_EQ(nappeReaches(s).Lp, 0.1);
    s.verticalDrop.PoolDepth = 3;
    EXPECT_DOUBLE_EQ(nappeReaches(s).Lp, 0.1);
}

// nappeReaches throws, but the water layer catches this as a failed layer with no polygon rather
// than letting the exception through.
TEST(VerticalDropGeometry, FloorAboveTheWaterAtTheCrestFails)
{
    DesignState s = handVerticalDrop();
    s.basin.FloorElevation = 103; // above Ed + yc
    EXPECT_THROW(nappeReaches(s), CalcError);

    const LayerElements water = verticalWaterBodyLayer(s);
    EXPECT_TRUE(water.failed());
    EXPECT_TRUE(water.polygons().empty()) << "the picture is cleared, no polygon drawn";
}

// The vertex count follows the approach rows: 10 without an inlet transition, 15 with one.
struct WaterCase {
    const char* name;
    bool inletTransition;
    size_t vertices;
};

class VerticalDropWaterCount : public ::testing::TestWithParam<WaterCase> {};

// Layout for N rows: p[0..N−1] are rows N down to 1; ten upper-nappe steps at tenths of Lu; the
// toe at Lj; the jump and tailwater; the end block and ramp foot. Then come the pool at the wall,
// ten lower-nappe steps from Lp down to Lp/10 (N+33 to N+42), the crest, the control start and the
// upstream end on the bed, making N+47 in all.
TEST_P(VerticalDropWaterCount, NPlusFortySevenVertices)
{
    const DesignState s = handVerticalDrop(GetParam().inletTransition);
    const VerticalDropGeometry g = verticalDropGeometry(s);
    const auto p = verticalDropWater(s, g, nappeReaches(s));
    ASSERT_EQ(p.size(), GetParam().vertices);
    const int N = static_cast<int>(p.size()) - 47;
    // Upstream end of the drawn canal: row N at −Lc − Lti − 5, depth 0.5 + N/100.
    expectPoint(p[0], -1.5 - (GetParam().inletTransition ? 2 : 0) - 5, 102 + 0.5 + N / 100.0, "row N");
    // Row 1 sits 0.3 upstream at depth 0.51.
    expectPoint(p[N - 1], -0.3, 102.51, "row 1");
    expectPoint(p[N], 0.14391238, 102.5 - 1.22625 * 0.14391238 * 0.14391238, "first upper-nappe step");
    expectPoint(p[N + 9], 1.4391238, 102.5 - 1.22625 * 1.4391238 * 1.4391238, "upper nappe end");
    // Toe at floor 99.5 plus y1 0.125; mid-jump at 99.5 + y2 1 = 100.5; tailwater at outlet 100 +
    // 0.6.
    expectPoint(p[N + 10], 1.5641238, 99.625, "toe of the jump on the floor");
    expectPoint(p[N + 24], 1.5641238 + 0.5 * 4, 100.5, "y2 at mid-jump");
    expectPoint(p[N + 25], 6, 100.6, "tailwater at the ramp top");
    expectPoint(p[N + 26], 13, 100.6, "tailwater at the end");
    expectPoint(p[N + 28], 6.15, 100, "end block's downstream face");
    expectPoint(p[N + 30], 6, 99.5, "foot of the exit ramp");
    // The pool surface is the floor 99.5 plus the pool depth 0.75.
    expectPoint(p[N + 32], 0, 100.25, "pool surface at the wall");
    expectPoint(p[N + 33], 1.1946193, 100.25, "nappe meets the pool");
    expectPoint(p[N + 42], 0.11946193, 102 - 1.22625 * 0.11946193 * 0.11946193, "last lower-nappe step");
    expectPoint(p[N + 43], 0, 102, "crest");
    expectPoint(p[N + 44], -1.5, 102, "control start");
    expectPoint(p.back(), p[0].x, 102, "upstream end on the bed");
}

INSTANTIATE_TEST_SUITE_P(Rows, VerticalDropWaterCount,
                         ::testing::Values(WaterCase{"TenRows", false, 57}, WaterCase{"FifteenRows", true, 62}),
                         [](const auto& info) { return std::string(info.param.name); });

// Row 15 is 8.5 upstream, so its surface is 102 + 0.085 + 0.65 = 102.735. The downstream end at x
// = 13 lies 7 m past the ramp top, so the tailwater drops 7 · 0.02 = 0.14.
TEST(VerticalDropWater, SlopingBedsAndTheBottomUnderTheOutletBed)
{
    DesignState s = handVerticalDrop();
    s.upstream.BedSlope = 0.01f;
    s.downstream.BedSlope = 0.02f;
    const VerticalDropGeometry g = verticalDropGeometry(s);
    const auto p = verticalDropWater(s, g, nappeReaches(s));
    // Row 15 at −8.5: 102 + 0.01·8.5 + 0.65.
    expectPoint(p[0], -8.5, 102.735, "approach surface on the sloping bed");
    // Downstream end x = 13, 7 m beyond the ramp top; the bottom 0.15·Sd under the bed.
    expectPoint(p[15 + 26], 13, 100.6 - 7 * 0.02, "tailwater");
    // The bottom lies 0.15 further down the bed: 100 − 7.15 · 0.02 = 99.857.
    expectPoint(p[15 + 27], 13, 100 - 7.15 * 0.02, "bottom");
    expectPoint(p.back(), -8.5, 102.085, "upstream end on the bed");
}

// With no approach rows the water layer fails and draws no polygon.
TEST(VerticalDropWater, ApproachProfileWithoutRowsFails)
{
    DesignState s = handVerticalDrop();
    s.verticalDrop.ApproachProfile.clear();
    const LayerElements water = verticalWaterBodyLayer(s);
    EXPECT_TRUE(water.failed());
    EXPECT_TRUE(water.polygons().empty());
}

// The body is a closed ring of 17 points. The control slab starts at 102 + 1.5 · 0.01 = 102.015,
// and the keys sit 0.45 under the 99.5 floor.
TEST(VerticalDropConcrete, BodyKeysAndLinings)
{
    DesignState s = handVerticalDrop();
    s.upstream.BedSlope = 0.01f;
    const VerticalDropGeometry g = verticalDropGeometry(s);
    const auto body = verticalDropBody(g);
    ASSERT_EQ(body.size(), 17u);
    expectPoint(body[0], -1.5, 102.015, "control slab start");
    expectPoint(body[3], 6, 99.5, "foot of the exit ramp");
    expectPoint(body[4], 6, 100, "a vertical end wall up to the outlet bed");
    expectPoint(body[6], 6.15, 99.05, "key under the end block");
    expectPoint(body[11], -0.15, 99.05, "key under the drop wall");
    expectPoint(body[12], -0.15, 101.85, "back of the drop wall");
    expectPoint(body[14], -1.35, 101.7, "key at the slab start");
    EXPECT_EQ(body.front(), body.back());

    const auto up = verticalUpstreamLining(g);
    ASSERT_EQ(up.size(), 6u);
    // The lining's vertical thickness is 0.1 / cos(atan 0.01), so it is 0.1 thick measured normal
    // to the sloping bed.
    const double t = 0.1 / std::cos(std::atan(0.01));
    expectPoint(up[2], -8.5, 102.085, "upstream end on the bed");
    expectPoint(up[3], -8.5, 102.085 - t, "underside, 0.1 normal to the bed");
    const auto down = verticalDownstreamLining(g);
    // The downstream lining starts at the end block's face, and its underside at the end is 0.1
    // below the level outlet bed.
    ASSERT_EQ(down.size(), 5u);
    expectPoint(down[0], 6.15, 100, "from the end block's face");
    expectPoint(down[2], 13, 99.9, "underside at the end");
}

// The floor is raised to the outlet elevation of 100 and the depth set to 0, so floor, ramp foot
// and ramp top coincide in y.
TEST(VerticalDropConcrete, NoTransitionAndNoBasinDepth)
{
    DesignState s = handVerticalDrop(false);
    s.basin.Depth = 0;
    s.basin.FloorElevation = 100;
    const VerticalDropGeometry g = verticalDropGeometry(s);
    const auto body = verticalDropBody(g);
    EXPECT_EQ(body[2].y, body[3].y);
    EXPECT_EQ(body[3].y, body[4].y) << "floor, ramp foot and top on one level";
    const auto up = verticalUpstreamLining(g);
    // Without an inlet transition, the lining's first two points coincide rather than being
    // removed.
    EXPECT_EQ(up[0], up[1]) << "no inlet transition";
}

struct PlanCase {
    const char* name;
    float contraction;
};

class VerticalDropPlan : public ::testing::TestWithParam<PlanCase> {};

// With axis A = 110, the half widths are 1.5 at the canal (top width 3) and 1 at the control
// (width 2), and the basin steps out by c at the wall. The walls sit 0.15 outside. With c = 0 the
// step has zero height but still counts, so both cases have 17 vertices.
TEST_P(VerticalDropPlan, SeventeenVerticesWithTheStepAtTheDropWall)
{
    DesignState s = handVerticalDrop();
    const double c = GetParam().contraction;
    s.verticalDrop.LateralContraction = GetParam().contraction;
    const double A = 110;
    const PlanPolygons plan = planPolygons(verticalPlanStations(s.upstream, s.basin, s.verticalDrop, s.downstream, verticalDropGeometry(s)), A);
    for (const auto* poly : {&plan.water, &plan.lowerWall, &plan.upperWall}) {
        ASSERT_EQ(poly->size(), 17u);
        EXPECT_EQ(poly->front(), poly->back());
    }
    expectPoint(plan.water[0], -8.5, A - 1.5, "upstream end");
    expectPoint(plan.water[2], -1.5, A - 1, "control start");
    expectPoint(plan.water[3], 0, A - 1, "approach channel at the wall");
    expectPoint(plan.water[4], 0, A - 1 - c, "stepped out by the contraction");
    expectPoint(plan.water[5], 6, A - 1 - c, "basin at the ramp top");
    expectPoint(plan.water[12], 0, A + 1, "upper edge at the wall");
    expectPoint(plan.lowerWall[10], 6, A - 1 - c - 0.15, "outer edge at the ramp top");
    expectPoint(plan.lowerWall[11], -0.15, A - 1 - c - 0.15, "outer step upstream of the wall");
    expectPoint(plan.lowerWall[12], -0.15, A - 1.15, "");
    // The upstream wall edge is 1.5 + 0.15 = 1.65 below the axis.
    expectPoint(plan.lowerWall[15], -8.5, A - 1.65, "");
    // The upper wall mirrors the lower one in the same order.
    for (size_t k = 0; k < 17; ++k) {
        EXPECT_DOUBLE_EQ(plan.upperWall[k].x, plan.lowerWall[k].x) << k;
        // Mirror check: y − A on the upper wall equals A − y on the lower wall, point for point.
        expectWithin(plan.upperWall[k].y - A, A - plan.lowerWall[k].y, kRoundingTolerance) << k;
    }
}

INSTANTIATE_TEST_SUITE_P(Contraction, VerticalDropPlan,
                         ::testing::Values(PlanCase{"Quarter", 0.25f}, PlanCase{"Pipes", 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Counts both Segment and LineTo elements as lines. Only two style changes appear, dash-dot first
// and then solid.
TEST(VerticalDropLines, TwentyEightLinesInOrder)
{
    const DesignState s = handVerticalDrop();
    const LayerElements lines = verticalProfileLinesLayer(s, 110);
    ASSERT_FALSE(lines.failed());
    int count = 0;
    std::vector<int> styles;
    for (const DrawingElement& e : lines.elements()) {
        if (std::holds_alternative<element::Segment>(e) || std::holds_alternative<element::LineTo>(e))
            ++count;
        if (const auto* d = std::get_if<element::DrawStyle>(&e))
            styles.push_back(d->style);
    }
    EXPECT_EQ(count, 28);
    EXPECT_EQ(styles, (std::vector<int>{kDrawDashDot, kDrawSolid}));

    const VerticalDropGeometry g = verticalDropGeometry(s);
    const auto top = verticalWallTop(s.upstream, s.downstream, g);
    // Wall tops are the beds plus 1-m wall heights: 102 + 1 at the drop and 100 + 1 at the ramp
    // top.
    expectPoint(top[1], 0, 103, "wall top at the drop");
    expectPoint(top[2], 6, 101, "straight to the exit-ramp top");
    const auto energy = verticalEnergyLine(s, g);
    ASSERT_EQ(energy.size(), 6u);
    // From the approach profile's last depth (row 15: 0.65) with the canal's velocity head.
    expectPoint(energy[0], -8.5, 0.64 / 19.62 + 102 + 0.65, "upstream start");
    expectPoint(energy[1], 0, 4.0 / 19.62 + 0.5 + 102, "crest");
    expectPoint(energy[2], 4, 0.64 / 19.62 + 1 + 99.5, "basin level at SL − LB/2");
    expectPoint(energy[3], 6, 0.64 / 19.62 + 1 + 99.5, "");
    expectPoint(energy[4], 6, 0.64 / 19.62 + 0.6 + 100, "vertical step at the ramp top");
    const auto cross = verticalCrossLines(s.upstream, s.control, s.basin, s.downstream, g, 110);
    ASSERT_EQ(cross.size(), 7u);
    expectPoint(cross[2].to, 0, 111, "approach width at the wall");
    // The half widths are 1 for the approach and 1.25 for the basin top width of 2.5.
    expectPoint(cross[3].to, 0, 111.25, "basin width at the wall");
    const auto edges = verticalBottomEdges(s, g, 110);
    ASSERT_EQ(edges.size(), 8u);
    expectPoint(edges[4].from, 6, 110 - 1.25, "outlet edge from the basin's half width");
}

TEST(VerticalDropLines, ExitRampSymbolTakesInTheContraction)
{
    DesignState s = handVerticalDrop();
    // The ramp length is the 0.5 rise between floor 99.5 and outlet 100 times the slope 2, giving
    // 1.
    s.profile.ExitRampSlope = 2; // ramp from SL = 6 up to 7, mid-length 6.5
    const LayerElements lines = verticalProfileLinesLayer(s, 110);
    std::vector<element::Segment> segments;
    for (const DrawingElement& e : lines.elements())
        if (const auto* seg = std::get_if<element::Segment>(&e))
            segments.push_back(*seg);
    ASSERT_GE(segments.size(), 5u);
    // W = 2.5: axis to the mid-length, ±W/6 to the foot, ±W/3 from the mid-length back.
    expectPoint(segments[0].to, 6.5, 110, "axis");
    expectPoint(segments[1].to, 6, 110 + 2.5 / 6, "");
    expectPoint(segments[3].from, 6.5, 110 + 2.5 / 3, "");
    expectPoint(segments[3].to, 7, 110 + 2.5 / 3, "");
}

// Besides the two named modes, a value cast from 2 is tried. Every mode draws three boxes, and
// only VentilationPipes adds the circle.
TEST(VerticalDropMarks, AerationPipeOnlyForModeOne)
{
    DesignState s = handVerticalDrop();
    for (Aeration mode : {Aeration::LateralContraction, Aeration::VentilationPipes, static_cast<Aeration>(2)}) {
        s.verticalDrop.AerationMode = mode;
        const LayerElements marks = verticalMarksLayer(s);
        int boxes = 0;
        const element::Circle* circle = nullptr;
        for (const DrawingElement& e : marks.elements()) {
            boxes += std::holds_alternative<element::Box>(e);
            if (const auto* c = std::get_if<element::Circle>(&e))
                circle = c;
        }
        EXPECT_EQ(boxes, 3) << static_cast<int>(mode);
        EXPECT_EQ(circle != nullptr, mode == Aeration::VentilationPipes) << static_cast<int>(mode);
        if (circle) {
            // The centre lies at Lp/3 across, midway between the pool surface at 100.25 and the
            // crest at 102.
            expectPoint(circle->centre, 1.1946193 / 3, (99.5 + 0.75 + 102) / 2, "a third of the way to the pool");
            EXPECT_FLOAT_EQ(static_cast<float>(circle->radius), 0.075f);
        }
    }
    s.verticalDrop.AerationMode = Aeration::VentilationPipes;
    // A pool depth of 2.5 makes Lp fall back to 0.1, so the circle, the last element, moves to
    // 0.1/3.
    s.verticalDrop.PoolDepth = 2.5f;
    const LayerElements marks = verticalMarksLayer(s);
    const auto& circle = std::get<element::Circle>(marks.elements().back());
    EXPECT_NEAR(circle.centre.x, 0.1 / 3, 1e-12);
}
