// The chute's water body. Expected vertices by hand from the worked example of the break
// points (fixture) with y0 = 0.3, y1 = 0.2, y2 = 2, yd = 0.9, a rise of 0.2 and yc = 0.8.
#include "drawing/chute/chute_water_body.h"

#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

namespace torlena {
namespace {

using testing::breakPointExample;
using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;

// Both coordinates are held to the same absolute 1e-5, so the hand values below can be written
// with the few decimals the worked example gives.
void expectPoint(const WorldPoint& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
}

// The name labels the instance, reaches goes to breakPointExample, and points is the expected
// vertex count including the closing repeat of the first vertex.
struct CountCase {
    const char* name;
    int reaches;
    size_t points;
};

class ChuteWaterBodyCount : public ::testing::TestWithParam<CountCase> {};

// The counts split as 101 per reach plus 53 others: one reach gives 101 + 53 = 154, two give 202 +
// 53 = 255 and three give 303 + 53 = 356.
TEST_P(ChuteWaterBodyCount, HundredAndOnePointsPerReachAndFiftyThree)
{
    const auto p = chuteWaterBodyPolygon(breakPointExample(GetParam().reaches));
    ASSERT_EQ(p.size(), GetParam().points);
    // The polygon closes by repeating its first vertex, so a missing or shifted closing point
    // shows here.
    EXPECT_EQ(p.back(), p.front());
}

// Instance names come from the name field, so a failure reads as One, Two or Three rather than an
// index.
INSTANTIATE_TEST_SUITE_P(Reaches, ChuteWaterBodyCount,
                         ::testing::Values(CountCase{"One", 1, 154}, CountCase{"Two", 2, 255},
                                           CountCase{"Three", 3, 356}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChuteWaterBody, WorkedExampleVertices)
{
    const DesignState s = breakPointExample(2);
    const auto p = chuteWaterBodyPolygon(s);
    ASSERT_EQ(p.size(), 255u);
    // There are R = 200 profile rows at indexes 5 to 204, so k is the last row and the trajectory
    // starts at k + 1.
    const size_t k = 204; // R + 4
    // The upstream canal and the water over the hump.
    expectPoint(p[0], -8, 100.008);
    // This is 0.9 above p[0]. The upstream bed there is 100.008, which is 100 + 0.001·8 on a bed
    // falling 0.001 per metre towards x = 0.
    expectPoint(p[1], -8, 100.908);
    // The water over the hump is at 101, which is the hump top 100.2 (see p[k + 47]) plus 0.8.
    expectPoint(p[2], -0.5, 101);
    expectPoint(p[3], -0.4, 101);
    expectPoint(p[4], 0, 100.8);
    // Profile rows at indexes 5 to R + 4, each on the bed of the reach its row number says.
    for (int i = 1; i <= 200; ++i) {
        // The row abscissa is read back from the chute's profile, so only the elevation is checked
        // by hand.
        const double x = s.chute.Profile(i, 1);
        // Rows 1 to 100 lie on the first reach and rows 101 to 200 on the second. Both lines give
        // 98.8 at x = 12, so the bed is continuous at the break.
        const double bed = i <= 100 ? 100 - 0.1 * x : 98.8 - 0.1 * (x - 12);
        expectPoint(p[4 + i], x, bed + 0.3);
    }
    // Trajectory water at the constant depth y0, ending over P.T.
    expectPoint(p[k + 1], 20.4, 97.954 + 0.3);
    // Trajectory samples run from k + 1 to k + 10, ending 0.3 above the parabola's 97 at x = 24.
    expectPoint(p[k + 10], 24, 97.3);
    // The toe, the jump's mid-basin, the exit-ramp top and the downstream end.
    expectPoint(p[k + 11], 28, 95.2);
    // Mid-basin stands 2 above the floor: 95 + 2 = 97.
    expectPoint(p[k + 25], 33, 97);
    expectPoint(p[k + 26], 39.5, 96.9);
    // The downstream end is 0.9 above its bed at p[k + 28].
    expectPoint(p[k + 27], 47.5, 96.884);
    // The bed back upstream.
    expectPoint(p[k + 28], 47.5, 95.984);
    // The downstream bed falls 0.01 over the 5 m from 42.5 to 47.5.
    expectPoint(p[k + 29], 42.5, 95.994);
    expectPoint(p[k + 32], 28, 95);
    expectPoint(p[k + 33], 24, 97);
    expectPoint(p[k + 34], 24, 97);       // the parabola's own elevation at P.T.
    // This point is on the curve, not on the reach line, which would give 98.8 − 0.1·8.4 = 97.96
    // at x = 20.4.
    expectPoint(p[k + 43], 20.4, 97.954);
    // The second reach's line ends here: 98.8 − 0.1·(20 − 12) = 98.
    expectPoint(p[k + 44], 20, 98);
    expectPoint(p[k + 45], 12, 98.8);
    expectPoint(p[k + 46], 0, 100);
    // The hump top is 0.2 above the chute start at (0, 100).
    expectPoint(p[k + 47], -0.4, 100.2);
    expectPoint(p[k + 48], -0.5, 100.2);
    // The hump face rises 0.5 per metre from (−0.5, 100.2), and the bed is 100 − 0.001x. They meet
    // where 100.45 + 0.5x = 100 − 0.001x, so x = −0.45 / 0.501 = −0.9 / 1.002.
    expectPoint(p[k + 49], -0.9 / 1.002, 100 + 0.001 * 0.9 / 1.002); // foot of the hump
}

TEST(ChuteWaterBody, ThreeReachesReturnAlongBothReachStarts)
{
    const auto p = chuteWaterBodyPolygon(breakPointExample(3));
    const size_t k = 304;
    expectPoint(p[k + 45], 14, 98.6);
    expectPoint(p[k + 46], 8, 99.2);
    expectPoint(p[k + 47], 0, 100);
}

TEST(ChuteWaterBody, NoRiseLeavesTheCrestAndPutsTheFootBetweenItAndTheChute)
{
    DesignState s = breakPointExample(1);
    s.control.Rise = 0;
    const auto p = chuteWaterBodyPolygon(s);
    ASSERT_EQ(p.size(), 154u);
    // With no rise, the two crest vertices collapse onto (0, 100.8).
    expectPoint(p[3], 0, 100.8);
    expectPoint(p[4], 0, 100.8);
    const size_t k = 104;
    expectPoint(p[k + 46], 0, 100);
    expectPoint(p[k + 47], -0.1, 100);
    // The face from (−0.1, 100) meets the bed where 0.05 + 0.5x = −0.001x, so x = −0.05 / 0.501 =
    // −0.1 / 1.002.
    expectPoint(p[k + 48], -0.1 / 1.002, 100 + 0.1 * 0.001 / 1.002);
}

TEST(ChuteWaterBody, NoBasinLengthRaisesTheJumpVerticallyAtTheToe)
{
    DesignState s = breakPointExample(1);
    s.basin.Length = 0; // no basin type chosen yet: drawn as stored, no failure
    const auto p = chuteWaterBodyPolygon(s);
    const size_t k = 104;
    // Every jump sample from k + 11 to k + 25 stands on the toe's abscissa 28.
    for (size_t i = k + 11; i <= k + 25; ++i)
        EXPECT_DOUBLE_EQ(p[i].x, 28) << i;
    // The jump's top still reaches floor plus y2, only held to station tolerance.
    expectWithin(p[k + 25].y, 97, kStationTolerance);
}

TEST(ChuteWaterBody, LayerClearsFillsAndLeavesTheBlackPen)
{
    const LayerElements layer = chuteWaterBodyLayer(breakPointExample(2));
    ASSERT_FALSE(layer.failed());
    const auto& e = layer.elements();
    // The six elements are pen, fill colour, fill style, clear, polygon and a final black pen, in
    // that order.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(std::get<element::ForeColor>(e[0]).colour, (Rgb{0, 0, 255}));
    EXPECT_EQ(std::get<element::FillColor>(e[1]).colour, (Rgb{0, 255, 255}));
    EXPECT_EQ(std::get<element::FillStyle>(e[2]).style, kFillSolid);
    EXPECT_TRUE(std::holds_alternative<element::Clear>(e[3]));
    // The polygon element carries the same 255 vertices as chuteWaterBodyPolygon for two reaches.
    EXPECT_EQ(std::get<element::Polygon>(e[4]).points.size(), 255u);
    EXPECT_EQ(std::get<element::ForeColor>(e[5]).colour, (Rgb{0, 0, 0}));
}

struct FailureCase {
    const char* name;
    void (*spoil)(DesignState&);
};

class ChuteWaterBodyFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(ChuteWaterBodyFailure, ClearsButDrawsNothingAndLeavesTheBluePen)
{
    DesignState s = breakPointExample(2);
    GetParam().spoil(s);
    const LayerElements layer = chuteWaterBodyLayer(s);
    ASSERT_TRUE(layer.failed());
    const auto& e = layer.elements();
    // On failure the polygon and the closing black pen are both absent, so the pen is left blue
    // after the clear.
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(std::get<element::ForeColor>(e[0]).colour, (Rgb{0, 0, 255}));
    EXPECT_TRUE(std::holds_alternative<element::Clear>(e[3]));
}

// Each spoil breaks one input. A reach of zero length is one case. A bed slope of −0.5 makes the
// divisor 0.5 + So from the foot calculation above zero, so the face never meets the bed.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ChuteWaterBodyFailure,
    ::testing::Values(FailureCase{"FirstReachOfLengthZero", [](DesignState& s) { s.profile.SegmentLength1 = 0; }},
                      FailureCase{"SecondReachOfLengthZero", [](DesignState& s) { s.profile.SegmentLength2 = 0; }},
                      FailureCase{"HumpFaceParallelToTheBed", [](DesignState& s) { s.upstream.BedSlope = -0.5f; }}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torlena
