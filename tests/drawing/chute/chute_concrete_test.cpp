// The chute's concrete bodies. Expected vertices by hand (python3 as a calculator for the
// mitres and the exit ramp's underside) from the worked example of the break points.
#include "drawing/chute/chute_concrete.h"

#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

namespace torlena {
namespace {

using testing::breakPointExample;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

// Checks both coordinates and reports the vertex index on failure.
void expectPoint(const WorldPoint& p, double x, double y, int index)
{
    EXPECT_NEAR(p.x, x, 1e-5) << "vertex " << index;
    EXPECT_NEAR(p.y, y, 1e-5) << "vertex " << index;
}

TEST(ChuteConcrete, LiningDepthAndMitre)
{
    expectWithin(liningDepth(0.1, 0.1), 0.1004987562, kRoundingTolerance);  // 0.1 · √1.01
    expectWithin(rampFootMitre(2), 0.0354101966, kRoundingTolerance);       // 0.15 · (√5 − 2)
    // For 1:1.5, 0.15 · (√(1 + 1.5²) − 1.5) = 0.15 · (1.8027756 − 1.5).
    expectWithin(rampFootMitre(1.5), 0.0454163457, kRoundingTolerance);
    // A zero slope has no mitre and throws CalcError.
    EXPECT_THROW(rampFootMitre(0), CalcError);
}

TEST(ChuteStructureBody, WorkedExample)
{
    const auto p = chuteStructureBody(breakPointExample(2));
    // 35 distinct vertices and a closing copy of the first, starting at the outlet end and running
    // back along the top surface.
    ASSERT_EQ(p.size(), 36u);
    expectPoint(p[0], 42.5, 95.994, 0);
    expectPoint(p[1], 39.5, 96, 1);
    expectPoint(p[2], 38, 95, 2);
    expectPoint(p[3], 28, 95, 3);
    expectPoint(p[4], 24, 97, 4);
    expectPoint(p[5], 24, 97, 5);
    expectPoint(p[10], 22, 97.65, 10);      // t = 2: 98 − 0.2 − 0.15
    expectPoint(p[15], 20, 98, 15);
    expectPoint(p[16], 20, 97.75, 16);
    expectPoint(p[17], 20.15, 97.75, 17);
    expectPoint(p[18], 20.15, 97.83415625, 18);
    expectPoint(p[28], 24, 96.85, 28);
    // The underside runs 0.15 below the basin floor, and is pulled back at the ramp foot by the
    // 1:2 mitre.
    expectPoint(p[29], 28 - 0.0354101966, 94.85, 29);
    // At the basin end the underside runs past it by the 1:1.5 mitre.
    expectPoint(p[30], 38.0454163457, 94.85, 30);
    expectPoint(p[31], 39.5452800555, 95.8499091399, 31);
    expectPoint(p[32], 42.35, 95.8442997, 32);
    expectPoint(p[33], 42.35, 95.7443, 33);
    // The body's end face at the outlet goes down 0.25 from the top, 95.994 to 95.744.
    expectPoint(p[34], 42.5, 95.744, 34);
    EXPECT_EQ(p[35], p[0]);
}

TEST(ChuteStructureBody, VerticalStepAtTheBasinEnd)
{
    DesignState s = breakPointExample(2);
    s.profile.ExitRampSlope = 0;
    const auto p = chuteStructureBody(s);
    ASSERT_EQ(p.size(), 36u);
    // With no exit ramp the underside turns straight up, 0.15 past the basin end.
    expectPoint(p[30], 38.15, 94.85, 30);
    expectPoint(p[31], 38.15, 95.9997 - 0.1500003, 31);
}

TEST(ChuteStructureBody, LevelOutletMirrorsTheMitreAtTheRampTop)
{
    DesignState s = breakPointExample(2);
    s.downstream.BedSlope = 0;
    const auto p = chuteStructureBody(s);
    // With a level outlet, the 1:1.5 mitre is applied past the ramp top at 39.5.
    expectPoint(p[31], 39.5 + 0.0454163457, 95.85, 31);
}

TEST(ChuteUpstreamLining, WorkedExampleTwoReaches)
{
    const auto p = chuteUpstreamLining(breakPointExample(2));
    ASSERT_EQ(p.size(), 12u);
    expectPoint(p[0], 0, 100, 0);
    expectPoint(p[1], -0.4, 100.2, 1);
    expectPoint(p[2], -0.5, 100.2, 2);
    // The slope-0.001 canal bed, run back to x = −0.9 / 1.002.
    expectPoint(p[3], -0.9 / 1.002, 100 + 0.0009 / 1.002, 3);
    expectPoint(p[4], -8, 100.008, 4);
    expectPoint(p[5], -8, 100.008 - 0.10000005, 5);
    expectPoint(p[6], -0.0050379415, 99.9000050379, 6);
    // Under each reach break, the lining's vertical depth is liningDepth(0.1, 0.1), slightly more
    // than 0.1 on the 0.1 slope.
    expectPoint(p[7], 12, 98.8 - 0.1004987562, 7);
    expectPoint(p[8], 20, 98 - 0.1004987562, 8);
    expectPoint(p[9], 20, 98, 9);
    expectPoint(p[10], 12, 98.8, 10);
    expectPoint(p[11], 0, 100, 11);
}

TEST(ChuteUpstreamLining, ThreeReachesAndOne)
{
    const auto three = chuteUpstreamLining(breakPointExample(3));
    // Each reach adds two vertices: 10 for one reach, 12 for two and 14 for three.
    ASSERT_EQ(three.size(), 14u);
    expectPoint(three[8], 14, 98.6 - 0.1004987562, 8);
    expectPoint(three[11], 14, 98.6, 11);
    expectPoint(three[12], 8, 99.2, 12);
    const auto one = chuteUpstreamLining(breakPointExample(1));
    ASSERT_EQ(one.size(), 10u);
    expectPoint(one[7], 20, 98 - 0.1004987562, 7); // straight from vertex 6 to P.C.
    expectPoint(one[8], 20, 98, 8);
}

TEST(ChuteUpstreamLining, LevelCanalWithoutRiseRunsLevelToTheChute)
{
    DesignState s = breakPointExample(2);
    s.upstream.BedSlope = 0;
    s.control.Rise = 0;
    const auto p = chuteUpstreamLining(s);
    // With no rise, the first two vertices coincide and are both kept.
    EXPECT_EQ(p[1], p[0]);
    expectPoint(p[3], -0.1, 100, 3);
    expectPoint(p[2], -0.1, 100, 2);
    expectPoint(p[4], -8, 100, 4);
}

TEST(ChuteDownstreamLining, LevelBedIsARectangle)
{
    DesignState s = breakPointExample(2);
    s.downstream.BedSlope = 0;
    // The level bed stands at 96, so the lining is a plain 0.1-deep rectangle from 42.5 to 47.5.
    const auto p = chuteDownstreamLining(s);
    ASSERT_EQ(p.size(), 5u);
    expectPoint(p[0], 42.5, 96, 0);
    expectPoint(p[1], 47.5, 96, 1);
    expectPoint(p[2], 47.5, 95.9, 2);
    expectPoint(p[3], 42.5, 95.9, 3);
    EXPECT_EQ(p[4], p[0]);
}

// One spoiled input: whether the body and the upstream lining fail, and the upstream lining's
// vertex count when it does not fail.
struct ConcreteCase {
    const char* name;
    void (*spoil)(DesignState&);
    bool bodyFails;
    bool upstreamFails;
    size_t upstreamVertices; // when it does not fail
};

class ChuteConcreteLayers : public ::testing::TestWithParam<ConcreteCase> {};

// Each layer sets the light-grey cross-hatch, then fills its polygon; a failing input
// ends its own layer before the polygon and leaves the other two whole.
TEST_P(ChuteConcreteLayers, FailingInputPaintsNothingOfItsLayer)
{
    DesignState s = breakPointExample(2);
    GetParam().spoil(s);
    const LayerElements body = chuteStructureBodyLayer(s);
    const LayerElements upstream = chuteUpstreamLiningLayer(s);
    const LayerElements downstream = chuteDownstreamLiningLayer(s);
    for (const LayerElements* layer : {&body, &upstream, &downstream}) {
        const auto& e = layer->elements();
        // Guards e[0] and e[1], which are read below.
        ASSERT_GE(e.size(), 2u);
        EXPECT_EQ(std::get<element::FillColor>(e[0]).colour, (Rgb{192, 192, 192}));
        EXPECT_EQ(std::get<element::FillStyle>(e[1]).style, kFillDiagonalCross);
    }
    EXPECT_EQ(body.failed(), GetParam().bodyFails);
    // A failed body draws no polygon; otherwise it draws exactly one.
    EXPECT_EQ(body.polygons().size(), GetParam().bodyFails ? 0u : 1u);
    EXPECT_EQ(upstream.failed(), GetParam().upstreamFails);
    if (!GetParam().upstreamFails)
        EXPECT_EQ(upstream.polygons().at(0).size(), GetParam().upstreamVertices);
    else
        EXPECT_TRUE(upstream.polygons().empty());
    // None of these inputs makes the downstream lining fail.
    EXPECT_FALSE(downstream.failed());
    EXPECT_EQ(downstream.polygons().at(0).size(), 5u);
}

// A zero entry ramp slope fails the body only. A first reach with the canal's slope, or with both
// level, fails the upstream lining only.
INSTANTIATE_TEST_SUITE_P(
    Inputs, ChuteConcreteLayers,
    ::testing::Values(
        ConcreteCase{"Calculated", [](DesignState&) {}, false, false, 12},
        ConcreteCase{"OneReach", [](DesignState& s) { s.chute.ReachCount = 1; }, false, false, 10},
        ConcreteCase{"ThreeReaches", [](DesignState& s) { s.chute.ReachCount = 3; }, false, false, 14},
        ConcreteCase{"NoExitRamp", [](DesignState& s) { s.profile.ExitRampSlope = 0; }, false, false, 12},
        ConcreteCase{"NoBasinLength", [](DesignState& s) { s.basin.Length = 0; }, false, false, 12},
        ConcreteCase{"NoInletTransition", [](DesignState& s) { s.transitions.InletLength = 0; }, false, false, 12},
        ConcreteCase{"NoEntryRampSlope", [](DesignState& s) { s.profile.EntryRampSlope = 0; }, true, false, 12},
        ConcreteCase{"FirstReachParallelToTheCanal", [](DesignState& s) { s.chute.Slope1 = s.upstream.BedSlope; },
                     false, true, 0},
        ConcreteCase{"LevelCanalAndLevelFirstReach",
                     [](DesignState& s) {
                         s.chute.Slope1 = 0;
                         s.upstream.BedSlope = 0;
                     },
                     false, true, 0}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace torlena
