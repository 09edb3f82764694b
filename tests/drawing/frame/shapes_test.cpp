// The shapes the three structure drawings share. Expected numbers by hand.
#include "drawing/frame/shapes.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

namespace torlena {
namespace {

void expectPoint(const WorldPoint& p, double x, double y)
{
    expectWithin(p.x, x, kRoundingTolerance);
    expectWithin(p.y, y, kRoundingTolerance);
}

TEST(JumpSurface, ToeThenTheFourteenRowsOverTheFirstHalfOfTheBasin)
{
    // Toe at x = 28 on a floor at 95, basin 10 m, y1 = 0.2, y2 = 2.
    const auto p = jumpSurfacePoints(28, 95, 10, 0.2, 2);
    expectPoint(p[0], 28, 95.2);
    expectPoint(p[1], 28.15, 95.168);  // 0.015 · 10, 0.84 · y1
    expectPoint(p[2], 28.3, 95.15);    // the surface dips below y1 ...
    expectPoint(p[4], 28.7, 95.2);     // ... and is back at y1 at row 4
    expectPoint(p[5], 29.5, 95.6);     // 0.3 · y2
    expectPoint(p[11], 32.3, 96.72);   // 0.43 · 10, 0.86 · y2
    expectPoint(p[14], 33, 97);        // mid-basin at y2
}

TEST(JumpSurface, NoBasinLengthStacksTheRowsAtTheToe)
{
    const auto p = jumpSurfacePoints(5, 90, 0, 0.5, 3);
    for (const WorldPoint& q : p)
        EXPECT_EQ(q.x, 5);
    EXPECT_DOUBLE_EQ(p[14].y, 93);
}

// A plan with a step: three stations, the middle one standing twice at x = 0.
std::vector<PlanStation> steppedPlan()
{
    return {{-5, 1.0, std::nullopt}, {0, 1.0, -0.15}, {0, 1.5, -0.15}, {10, 1.5, std::nullopt}};
}

TEST(PlanPolygons, WaterRunsDownTheLowerEdgeAndBackAlongTheUpperOne)
{
    const PlanPolygons plan = planPolygons(steppedPlan(), 20);
    ASSERT_EQ(plan.water.size(), 9u);
    expectPoint(plan.water[0], -5, 19);
    expectPoint(plan.water[2], 0, 18.5);
    expectPoint(plan.water[3], 10, 18.5);
    expectPoint(plan.water[4], 10, 21.5);
    expectPoint(plan.water[7], -5, 21);
    EXPECT_EQ(plan.water[8], plan.water[0]);
}

TEST(PlanPolygons, WallsAreOffsetInYAndTakeTheirOwnAbscissaAtAStep)
{
    const PlanPolygons plan = planPolygons(steppedPlan(), 20);
    ASSERT_EQ(plan.lowerWall.size(), 9u);
    expectPoint(plan.lowerWall[3], 10, 18.5);        // inner edge, as the water
    expectPoint(plan.lowerWall[4], 10, 18.35);       // outer edge 0.15 further out
    expectPoint(plan.lowerWall[5], -0.15, 18.35);    // the step stands 0.15 upstream
    expectPoint(plan.lowerWall[6], -0.15, 18.85);
    expectPoint(plan.lowerWall[7], -5, 18.85);
    EXPECT_EQ(plan.lowerWall[8], plan.lowerWall[0]);
    // The upper wall mirrors the lower one about the axis, vertex by vertex.
    ASSERT_EQ(plan.upperWall.size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_DOUBLE_EQ(plan.upperWall[i].x, plan.lowerWall[i].x) << i;
        EXPECT_NEAR(plan.upperWall[i].y - 20, 20 - plan.lowerWall[i].y, 1e-12) << i;
    }
}

TEST(PlanLayer, WaterSolidCyanThenTwoHatchedGreyWalls)
{
    const LayerElements layer = LayerElements::build([](LayerElements& out) {
        addPlanLayer(out, steppedPlan(), 20);
    });
    const auto& e = layer.elements();
    ASSERT_EQ(e.size(), 7u);
    EXPECT_EQ(std::get<element::FillColor>(e[0]).colour, (Rgb{0, 255, 255}));
    EXPECT_EQ(std::get<element::FillStyle>(e[1]).style, kFillSolid);
    EXPECT_TRUE(std::holds_alternative<element::Polygon>(e[2]));
    EXPECT_EQ(std::get<element::FillColor>(e[3]).colour, (Rgb{192, 192, 192}));
    EXPECT_EQ(std::get<element::FillStyle>(e[4]).style, kFillDiagonalCross);
    EXPECT_EQ(layer.polygons().size(), 3u);
}

TEST(RampSymbol, LongLinesToTheFootShortOnesToMidLength)
{
    // Entry ramp from xt = 24 to its foot at 28, half bottom width 0.9, axis at 110.
    const auto s = rampSymbol(24, 28, 26, 0.9, 110);
    expectPoint(s[0].from, 24, 110);
    expectPoint(s[0].to, 26, 110);
    expectPoint(s[1].from, 24, 110.3);
    expectPoint(s[1].to, 28, 110.3);
    expectPoint(s[2].to, 28, 109.7);
    expectPoint(s[3].from, 24, 110.6);
    expectPoint(s[3].to, 26, 110.6);
    expectPoint(s[4].to, 26, 109.4);
}

TEST(RampSymbol, ExitRampDrawsItsShortSideLinesBackFromMidLength)
{
    // Exit ramp: top edge at 39.5, foot at 38, basin 2.4 wide (w = 1.2).
    const auto s = rampSymbol(39.5, 38, 38.75, 1.2, 0, true);
    expectPoint(s[1].from, 39.5, 0.4);  // B/6
    expectPoint(s[1].to, 38, 0.4);
    expectPoint(s[3].from, 38.75, 0.8); // 2·B/6, from mid-length to the top edge
    expectPoint(s[3].to, 39.5, 0.8);
    expectPoint(s[4].from, 38.75, -0.8);
}

TEST(BreakPointMark, BlackBoxOfFourCentimetres)
{
    LayerElements out;
    addBreakPointMark(out, 12, 98.8);
    const auto& box = std::get<element::Box>(out.elements().at(0));
    expectPoint(box.corner1, 11.98, 98.82);
    expectPoint(box.corner2, 12.02, 98.78);
    EXPECT_EQ(box.colour, (Rgb{0, 0, 0}));
}

TEST(LayerElements, AFailureEndsTheListAtTheElementInHand)
{
    const LayerElements layer = LayerElements::build([](LayerElements& out) {
        out.fillColor(paletteColor(7));
        out.polygon({worldPoint(0, 0), worldPoint(1, 0)});
        out.polygon({worldPoint(0, 0), worldPoint(cdiv(1, 0), 0)});
        out.fillStyle(kFillSolid);
    });
    ASSERT_TRUE(layer.failed());
    EXPECT_EQ(layer.failure()->fault(), Fault::DivisionByZero);
    EXPECT_EQ(layer.elements().size(), 2u);
    EXPECT_THROW(layer.rethrowFailure(), CalcError);
}

TEST(LayerElements, AnInfiniteCoordinateIsAFailure)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_THROW(worldPoint(inf, 0), CalcError);
    EXPECT_THROW(worldPoint(0, std::nan("")), CalcError);
}

TEST(LayerElements, ShiftedMovesEveryPointAndKeepsTheStyles)
{
    LayerElements out;
    out.foreColor(paletteColor(9));
    out.moveTo({1, 2});
    out.lineTo({3, 4}, kLineRed);
    out.polygon({{0, 0}, {1, 1}});
    const LayerElements moved = out.shifted(1000, 0);
    const auto& e = moved.elements();
    EXPECT_EQ(std::get<element::ForeColor>(e[0]).colour, (Rgb{0, 0, 255}));
    expectPoint(std::get<element::MoveTo>(e[1]).point, 1001, 2);
    expectPoint(std::get<element::LineTo>(e[2]).to, 1003, 4);
    expectPoint(moved.polygons().at(0).at(1), 1001, 1);
}

// The standard order of the dark colours: 1 blue, 4 red, 3 cyan, 6 yellow.
TEST(Palette, DarkColoursInTheStandardOrder)
{
    EXPECT_EQ(paletteColor(1), (Rgb{0, 0, 128}));
    EXPECT_EQ(paletteColor(3), (Rgb{0, 128, 128}));
    EXPECT_EQ(paletteColor(4), (Rgb{128, 0, 0}));
    EXPECT_EQ(paletteColor(6), (Rgb{128, 128, 0}));
}

} // namespace
} // namespace torlena
