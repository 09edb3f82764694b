// The chute's plan. Expected vertices from the plan example: top widths 2.0, 1.5, 3.0 and
// 2.2, inlet 1.2 m, chute 40 m, trajectory 3 m, ramp 98 → 96 at 2, basin 10 m, exit ramp
// to 97 at 1.5, outlet 1.75 m, plan axis at 110.
#include "drawing/chute/chute_plan.h"

#include "tests/drawing/chute/chute_drawing_fixture.h"

#include <gtest/gtest.h>

namespace torlena {
namespace {

// The reach count passes through unchanged, so the same plan figures can be checked for one, two
// and three reaches; only the widths, lengths and elevations the plan reads are overridden.
DesignState planExample(int reaches)
{
    DesignState s = testing::breakPointExample(reaches);
    s.upstream.TopWidth = 2.0f;
    s.control.TopWidth = 1.5f;
    s.basin.TopWidth = 3.0f;
    s.downstream.TopWidth = 2.2f;
    s.transitions.InletLength = 1.2f;
    s.profile.StructureLength = 40;
    s.profile.CurveHorizontalLength = 3;
    s.profile.RampTopElevation = 98;
    s.basin.FloorElevation = 96;
    s.profile.EntryRampSlope = 2;
    s.basin.Length = 10;
    s.profile.OutletElevation = 97;
    s.profile.ExitRampSlope = 1.5f;
    s.transitions.OutletLength = 1.75f;
    return s;
}

const double kOutline[9][2] = {{-6.2, 109},    {-1.2, 109},  {0, 109.25},  {40, 109.25}, {47, 108.5},
                               {57, 108.5},    {58.5, 108.5}, {60.25, 108.9}, {65.25, 108.9}};
// The lower wall's outer line, traced back from downstream to upstream, 0.15 below the water edge
// at every station (109.25 → 109.1, 108.5 → 108.35).
const double kLowerWallBack[9][2] = {{65.25, 108.75}, {60.25, 108.75}, {58.5, 108.35}, {57, 108.35},
                                     {47, 108.35},    {40, 109.1},     {0, 109.1},     {-1.2, 108.85},
                                     {-6.2, 108.85}};

// Each polygon has 19 points: 9 along the lower side, 9 back along the upper side, and the first
// point repeated to close it.
void expectPlan(const PlanPolygons& plan)
{
    ASSERT_EQ(plan.water.size(), 19u);
    ASSERT_EQ(plan.lowerWall.size(), 19u);
    ASSERT_EQ(plan.upperWall.size(), 19u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_NEAR(plan.water[i].x, kOutline[i][0], 1e-5) << i;
        EXPECT_NEAR(plan.water[i].y, kOutline[i][1], 1e-5) << i;
        EXPECT_NEAR(plan.lowerWall[9 + i].x, kLowerWallBack[i][0], 1e-5) << 9 + i;
        EXPECT_NEAR(plan.lowerWall[9 + i].y, kLowerWallBack[i][1], 1e-5) << 9 + i;
    }
    EXPECT_EQ(plan.water[18], plan.water[0]);
    // Mirror about the axis: the upper edge and the upper wall.
    for (size_t i = 0; i < 9; ++i) {
        // The upper edge runs backwards: water[17 − i] shares its x with water[i] and lies as far
        // above the axis at 110 as water[i] lies below it.
        EXPECT_NEAR(plan.water[17 - i].y - 110, 110 - plan.water[i].y, 1e-5) << i;
        EXPECT_EQ(plan.water[17 - i].x, plan.water[i].x) << i;
    }
    // The upper wall mirrors the lower wall point for point about the axis.
    for (size_t i = 0; i < 19; ++i) {
        EXPECT_EQ(plan.upperWall[i].x, plan.lowerWall[i].x) << i;
        EXPECT_NEAR(plan.upperWall[i].y - 110, 110 - plan.lowerWall[i].y, 1e-5) << i;
    }
}

TEST(ChutePlan, ExampleOutlineAndLowerWall)
{
    expectPlan(planPolygons(chutePlanStations(planExample(2)), 110));
}

TEST(ChutePlan, ReachCountDoesNotChangeThePlan)
{
    expectPlan(planPolygons(chutePlanStations(planExample(1)), 110));
    expectPlan(planPolygons(chutePlanStations(planExample(3)), 110));
}

// Expects seven elements: the water filled in palette colour 11, then both walls filled in colour
// 7 with a diagonal cross. No ForeColor is set, so the outlines take whatever pen earlier layers
// left.
TEST(ChutePlan, LayerFillsCyanThenHatchedWallsWithThePicturePen)
{
    const LayerElements layer = chutePlanLayer(planExample(2), 110);
    ASSERT_FALSE(layer.failed());
    const auto& e = layer.elements();
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(std::get<element::FillColor>(e[0]).colour, paletteColor(11));
    EXPECT_EQ(std::get<element::FillColor>(e[3]).colour, paletteColor(7));
    EXPECT_EQ(std::get<element::FillStyle>(e[4]).style, kFillDiagonalCross);
    for (const DrawingElement& item : e)
        EXPECT_FALSE(std::holds_alternative<element::ForeColor>(item)) << "the plan sets no pen";
}

} // namespace
} // namespace torlena
