// The chute's profile lines. Expected numbers by hand from the worked example of the
// break points (fixture) with the plan axis at 110.
#include "drawing/chute/chute_lines.h"

#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/layer_elements.h"

#include <gtest/gtest.h>

namespace torlena {
namespace {

using testing::breakPointExample;
using testing::elementsOf;

class ChuteWallCorner : public ::testing::TestWithParam<int> {};

// Et 97, Z1 2, Lc 4, Ls 20, Ep 98, Hc 1 and a last reach falling 0.1 per metre to P.C.
TEST_P(ChuteWallCorner, EachFormulaGivesTheSameCorner)
{
    const DesignState s = breakPointExample(GetParam());
    const WorldPoint corner = chuteWallCorner(s.profile, s.chute);
    EXPECT_NEAR(corner.x, 22.5, 1e-5);
    EXPECT_NEAR(corner.y, 98.75, 1e-5);
}

INSTANTIATE_TEST_SUITE_P(Reaches, ChuteWallCorner, ::testing::Values(1, 2, 3));

TEST(ChuteWallCornerFailure, LastReachParallelToTheRampHasNoCorner)
{
    DesignState s = breakPointExample(2);
    s.chute.Reach2StartElevation = 102; // falls 0.5 per metre over 8 m, as the ramp (1 in 2)
    EXPECT_THROW(chuteWallCorner(s.profile, s.chute), CalcError);
}

void expectPoint(const WorldPoint& p, double x, double y)
{
    EXPECT_NEAR(p.x, x, 1e-5);
    EXPECT_NEAR(p.y, y, 1e-5);
}

struct LayoutCase {
    const char* name;
    int reaches;
    size_t wallVertices;   // line-to steps of the wall top
    size_t energyVertices; // line-to steps of the energy line
};

class ChuteProfileLines : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(ChuteProfileLines, GroupsColoursAndStylesInOrder)
{
    const LayoutCase c = GetParam();
    DesignState s = breakPointExample(c.reaches >= 1 && c.reaches <= 3 ? c.reaches : 1);
    s.chute.ReachCount = static_cast<int16_t>(c.reaches);
    const LayerElements layer = chuteProfileLinesLayer(s, 110);
    ASSERT_FALSE(layer.failed());
    const auto& e = layer.elements();
    const size_t total = 1 + c.wallVertices + 10 + 1 + 8 + 14 + 1 + c.energyVertices + 1;
    ASSERT_EQ(e.size(), total);
    size_t i = 0;
    EXPECT_TRUE(std::holds_alternative<element::MoveTo>(e[i++]));
    for (size_t j = 0; j < c.wallVertices; ++j)
        EXPECT_EQ(std::get<element::LineTo>(e[i++]).colour, kLineRed);
    for (size_t j = 0; j < 10; ++j)
        EXPECT_EQ(std::get<element::Segment>(e[i++]).colour, kLineGrey) << "ramp symbols";
    EXPECT_EQ(std::get<element::DrawStyle>(e[i++]).style, kDrawDashDot);
    for (size_t j = 0; j < 22; ++j)
        EXPECT_EQ(std::get<element::Segment>(e[i++]).colour, kLineGrey) << "cross lines and edges";
    EXPECT_TRUE(std::holds_alternative<element::MoveTo>(e[i++]));
    for (size_t j = 0; j < c.energyVertices; ++j)
        EXPECT_EQ(std::get<element::LineTo>(e[i++]).colour, kLineGrey);
    EXPECT_EQ(std::get<element::DrawStyle>(e[i++]).style, kDrawSolid);
    for (const DrawingElement& item : e)
        EXPECT_FALSE(std::holds_alternative<element::ForeColor>(item) ||
                     std::holds_alternative<element::FillColor>(item));
}

INSTANTIATE_TEST_SUITE_P(Reaches, ChuteProfileLines,
                         ::testing::Values(LayoutCase{"One", 1, 7, 7}, LayoutCase{"Two", 2, 8, 8},
                                           LayoutCase{"Three", 3, 9, 9},
                                           LayoutCase{"OtherCountJoinsW2ToW6", 0, 6, 7}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChuteProfileLinesValues, WallTopRampSymbolsPlanLinesAndEnergy)
{
    const LayerElements layer = chuteProfileLinesLayer(breakPointExample(2), 110);
    ASSERT_FALSE(layer.failed());
    const auto moves = elementsOf<element::MoveTo>(layer);
    const auto steps = elementsOf<element::LineTo>(layer);
    const auto segments = elementsOf<element::Segment>(layer);
    ASSERT_EQ(moves.size(), 2u);
    ASSERT_EQ(steps.size(), 16u);
    ASSERT_EQ(segments.size(), 32u);

    // Wall top: upstream wall 1.2 over the canal, the chute wall 1 m from x = 5 on,
    // the corner, the basin wall 2.6 and the downstream wall 1.2.
    expectPoint(moves[0].point, -8, 101.208);
    expectPoint(steps[0].to, 0, 101.2);
    expectPoint(steps[1].to, 5, 100.5);
    expectPoint(steps[2].to, 12, 99.8);
    expectPoint(steps[3].to, 22.5, 98.75);
    expectPoint(steps[4].to, 28, 97.6);
    expectPoint(steps[5].to, 38, 97.6);
    expectPoint(steps[6].to, 42.5, 97.194);
    expectPoint(steps[7].to, 47.5, 97.184);

    // Entry-ramp symbol with wT = ((2.4 − 1.2)·4 / (2·2 + 4)) / 2 + 0.6 = 0.9.
    expectPoint(segments[0].from, 24, 110);
    expectPoint(segments[0].to, 26, 110);
    expectPoint(segments[1].from, 24, 110.3);
    expectPoint(segments[1].to, 28, 110.3);
    expectPoint(segments[4].to, 26, 109.4);
    // Exit-ramp symbol: sixths of the basin width 2.4, the short side lines from mid-ramp.
    expectPoint(segments[5].from, 39.5, 110);
    expectPoint(segments[5].to, 38.75, 110);
    expectPoint(segments[6].to, 38, 110.4);
    expectPoint(segments[8].from, 38.75, 110.8);
    expectPoint(segments[8].to, 39.5, 110.8);
    // Cross lines: the inlet start across the upstream top width, P.T. across 2·wT.
    expectPoint(segments[10].from, -3, 107.45);
    expectPoint(segments[10].to, -3, 112.55);
    expectPoint(segments[13].from, 24, 109.1);
    expectPoint(segments[13].to, 24, 110.9);
    // Bottom edges: the taper from the chute bottom at P.C. to the basin at its start.
    expectPoint(segments[24].from, 20, 109.4);
    expectPoint(segments[24].to, 28, 108.8);
    expectPoint(segments[31].from, 28, 111.2);
    expectPoint(segments[31].to, 39.5, 111.2);

    // Energy line: on the hump's crest with the chute section's velocity 3 / (1.2·0.8);
    // at the reach break with 3 / (1.2·0.35); 0.9 of the toe's head; the step at the basin end.
    expectPoint(moves[1].point, -8, 100.008 + 0.9 + 0.64 / 19.62);
    expectPoint(steps[8].to, 0, 101 + 3.125 * 3.125 / 19.62);
    const double v1 = 3 / (1.2 * 0.35);
    expectPoint(steps[9].to, 12, 98.8 + 0.35 + v1 * v1 / 19.62);
    expectPoint(steps[10].to, 20, 98.3 + 64 / 19.62);
    expectPoint(steps[11].to, 28, 95.2 + 0.9 * 36 / 19.62);
    expectPoint(steps[12].to, 33, 97 + 0.36 / 19.62);
    expectPoint(steps[13].to, 38, 97 + 0.36 / 19.62);
    expectPoint(steps[14].to, 38, 96.9 + 0.64 / 19.62);
    expectPoint(steps[15].to, 47.5, 95.984 + 0.9 + 0.64 / 19.62);
}

TEST(ChuteProfileLinesValues, ShortChuteStillTakesTheWallChangeAtFiveMetres)
{
    DesignState s = breakPointExample(1);
    s.profile.StructureLength = 3;
    s.profile.SegmentLength1 = 3;
    const auto steps = elementsOf<element::LineTo>(chuteProfileLinesLayer(s, 110));
    ASSERT_GE(steps.size(), 2u);
    expectPoint(steps[1].to, 5, 100.5);
}

class ChuteNoEntryRampSlope : public ::testing::TestWithParam<int> {};

// No entry-ramp slope: the wall corner has no place; the layer ends there with the wall
// top drawn up to W2, W3 or W4 and nothing of the later groups.
TEST_P(ChuteNoEntryRampSlope, EndsTheLayerAtTheWallCorner)
{
    DesignState s = breakPointExample(GetParam());
    s.profile.EntryRampSlope = 0;
    const LayerElements layer = chuteProfileLinesLayer(s, 110);
    ASSERT_TRUE(layer.failed());
    EXPECT_EQ(layer.elements().size(), static_cast<size_t>(2 + GetParam()));
    EXPECT_TRUE(elementsOf<element::DrawStyle>(layer).empty());
    EXPECT_TRUE(elementsOf<element::Segment>(layer).empty());
}

INSTANTIATE_TEST_SUITE_P(Reaches, ChuteNoEntryRampSlope, ::testing::Values(1, 2, 3));

TEST(ChuteProfileLinesFailure, ZeroDepthEndsTheEnergyLineWithTheDashDotStyleLeft)
{
    DesignState s = breakPointExample(2);
    s.chute.Reach1EndDepth = 0;
    const LayerElements layer = chuteProfileLinesLayer(s, 110);
    ASSERT_TRUE(layer.failed());
    EXPECT_EQ(layer.failure()->fault(), Fault::DivisionByZero);
    const auto styles = elementsOf<element::DrawStyle>(layer);
    ASSERT_EQ(styles.size(), 1u);
    EXPECT_EQ(styles[0].style, kDrawDashDot);
    EXPECT_EQ(elementsOf<element::Segment>(layer).size(), 32u);
    EXPECT_EQ(elementsOf<element::LineTo>(layer).size(), 8u + 1u); // the wall top and G1
}

} // namespace
} // namespace torlena
