// The chute drawing's dimension chains, vertical dimensions, equation leader and plan
// arrowheads as segments, on the worked example of the break points with text measures of
// fixed numbers (90 twips a character, 195 twips a line).
#include "drawing/chute/chute_dimensions.h"
#include "drawing/frame/dimension_lines.h"
#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/expect_close.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

#include <algorithm>

using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;

namespace torlena {
namespace {

constexpr double kAxis = 106;
constexpr float kPlanMaxWidth = 5.1f;
constexpr double d = 0.028866484; // 0.05·tan(30·3.1415/180)

PartialList<WorldSegment> section(const DesignState& s)
{
    return chuteSectionDimensions(s, kAxis, testing::FixedTextMeasures());
}

void expectSegment(const WorldSegment& seg, WorldPoint from, WorldPoint to)
{
    expectWithin(seg.from.x, from.x, kStationTolerance);
    expectWithin(seg.from.y, from.y, kStationTolerance);
    expectWithin(seg.to.x, to.x, kStationTolerance);
    expectWithin(seg.to.y, to.y, kStationTolerance);
}

TEST(ChuteSectionDimensions, SegmentsByReachCount)
{
    EXPECT_EQ(section(testing::breakPointExample(1)).items.size(), 96u);
    EXPECT_EQ(section(testing::breakPointExample(2)).items.size(), 100u);
    EXPECT_EQ(section(testing::breakPointExample(3)).items.size(), 104u);
    for (int n : {1, 2, 3})
        EXPECT_FALSE(section(testing::breakPointExample(n)).failure);
}

TEST(ChuteSectionDimensions, InletChainRightToLeftWithItsArrowheads)
{
    const auto l = section(testing::breakPointExample()).items;
    expectSegment(l[0], {-3, 99.75}, {-3, 99.5});
    expectSegment(l[1], {0, 99.75}, {0, 99.5});
    expectSegment(l[2], {0, 99.6}, {-3, 99.6});
    expectSegment(l[3], {-2.95, 99.6 - d}, {-3, 99.6}); // left arrowhead
    expectSegment(l[4], {-2.95, 99.6 + d}, {-3, 99.6});
    expectSegment(l[5], {-0.05, 99.6 - d}, {0, 99.6}); // right arrowhead
    expectSegment(l[6], {-0.05, 99.6 + d}, {0, 99.6});
    // The structure chain: six extension lines, the floor tick, the outlet's extension
    // line, the dimension line from the outlet end back to the chute start.
    expectSegment(l[12], {39.5, 94.75}, {39.5, 94.5});
    expectSegment(l[13], {39.35, 95}, {39.55, 95});
    expectSegment(l[14], {42.5, 94.75}, {42.5, 94.5});
    expectSegment(l[15], {42.5, 94.6}, {0, 94.6});
}

TEST(ChuteSectionDimensions, ReachBreaksGetPairsButNoExtensionLine)
{
    const auto l = section(testing::breakPointExample()).items;
    // After the left arrowhead at 0 (segments 16, 17): pairs at 12 and at 20.
    for (int i = 18; i < 22; ++i)
        EXPECT_DOUBLE_EQ(l[i].to.x, 12);
    for (int i = 22; i < 26; ++i)
        EXPECT_DOUBLE_EQ(l[i].to.x, 20);
    expectSegment(l[18], {12.05, 94.6 - d}, {12, 94.6});
    expectSegment(l[20], {11.95, 94.6 - d}, {12, 94.6});
    const bool extensionAt12 = std::any_of(l.begin(), l.end(), [](const WorldSegment& s) {
        return s.from.x == 12 && s.to.x == 12 && s.from.y == 94.75;
    });
    EXPECT_FALSE(extensionAt12);
}

TEST(ChuteSectionDimensions, VerticalDimensionsLeaveGapsForTheirValues)
{
    DesignState s = testing::breakPointExample();
    s.basin.Depth = 1;
    const auto l = section(s).items;
    // Segment 44 starts the vertical dimensions; gap half-height 195/2000.
    const double g = 0.0975;
    expectSegment(l[44], {39.5, 96.9}, {39.5, 96.45 + g});
    expectSegment(l[45], {39.5, 96}, {39.5, 96.45 - g});
    expectSegment(l[46], {39.5 + d, 96.85}, {39.5, 96.9}); // up at the water surface
    expectSegment(l[54], {39.5, 96}, {39.5, 95.5 + g});    // basin depth, upper piece
    expectSegment(l[55], {39.5, 95}, {39.5, 95.5 - g});
    // The depth at P.C.: two arrowheads only.
    expectSegment(l[62], {20 + d, 98.25}, {20, 98.3});
    expectSegment(l[64], {20 + d, 98.05}, {20, 98});
    // Control depth at the crest's downstream edge, x = −0.4.
    expectSegment(l[66], {-0.4 + d, 100.95}, {-0.4, 101});
    expectSegment(l[70], {-0.4, 101}, {-0.4, 100.6 + g});
}

TEST(ChuteSectionDimensions, EquationUnderlineAndLeaderArrowhead)
{
    const auto l = section(testing::breakPointExample()).items;
    // "Y= -0.1000 X  -0.037500 X²": 26 characters, 2340 twips; level 96.5 − 0.195.
    expectSegment(l[72], {20 + 4 / 2.75 - 1.872, 96.305}, {20 + 4 / 2.75, 96.305});
    expectSegment(l[73], {20 + 4 / 2.75, 96.305}, {22, 97.65});
    // θ = atan(1.345 / (4/6)) = 63.636°: the barbs lie below the target.
    expectSegment(l[74], {22.0036612, 97.5923817}, {22, 97.65});
    expectSegment(l[75], {21.9519312, 97.6180209}, {22, 97.65});
    expectClose(aimedBarbLength(), 0.057735);

    // An underline above the trajectory point: θ = −34.31°, the arrowhead points down
    // and to the right, its barbs above and to the left of the target.
    DesignState steep = testing::breakPointExample();
    steep.profile.TrajectoryCoefB = -1;
    const auto m = section(steep).items;
    expectSegment(m[74], {21.9424289, 95.8543407}, {22, 95.85});
    expectSegment(m[75], {21.9749744, 95.9020288}, {22, 95.85});
}

TEST(ChuteSectionDimensions, PlanWidthArrowheadsPointOutward)
{
    const auto l = section(testing::breakPointExample()).items;
    // Widths from bottom width + 2·Z·wall height (Z = 0 in the example: 1.5 m), the
    // basin's stored top width.
    expectSegment(l[76], {-3 + d, 106.75 - 0.05}, {-3, 106.75});
    expectSegment(l[78], {-3 + d, 105.25 + 0.05}, {-3, 105.25});
    expectSegment(l[88], {28 + d, 107.2 - 0.05}, {28, 107.2});
    // The last arrowhead at the outlet end's lower edge.
    expectSegment(l[99], {42.5 - d, 105.25 + 0.05}, {42.5, 105.25});
}

TEST(ChuteSectionDimensions, NoTrajectoryRunEndsTheLayerAfterTheLeader)
{
    DesignState s = testing::breakPointExample();
    s.profile.CurveHorizontalLength = 0;
    const auto l = section(s);
    EXPECT_TRUE(l.failure);
    ASSERT_EQ(l.items.size(), 74u);
    expectSegment(l.items[73], {20, 96.305}, {20, 98});
}

TEST(ChutePlanDimensions, OneChainUnderThePlanBand)
{
    const auto l = chutePlanDimensions(testing::breakPointExample(), kAxis, kPlanMaxWidth);
    EXPECT_FALSE(l.failure);
    ASSERT_EQ(l.items.size(), 27u);
    const double low = 106 - 2.55;
    expectSegment(l.items[0], {20, low - 0.25}, {20, low - 0.5});
    expectSegment(l.items[5], {42.5, low - 0.25}, {42.5, low - 0.5});
    expectSegment(l.items[6], {42.5, low - 0.4}, {20, low - 0.4});
    expectSegment(l.items[7], {20.05, low - 0.4 - d}, {20, low - 0.4});
    expectSegment(l.items[26], {42.45, low - 0.4 + d}, {42.5, low - 0.4});
    // The same 27 for one and three reaches.
    EXPECT_EQ(chutePlanDimensions(testing::breakPointExample(3), kAxis, kPlanMaxWidth).items.size(), 27u);
}

// Where the chute's window and export part on purpose: the window writes a basin depth
// of 0 and the upstream top width without an inlet transition, and the reaches alone.
TEST(ChuteDimensionRules, EachOutputWritesWhatItsRuleSays)
{
    DesignState s;
    struct Case {
        ChuteDimension dimension;
        float inletLength, outletLength, exitRampSlope, basinDepth;
        bool window, file;
    } cases[] = {
        {ChuteDimension::InletTransition, 4.5f, 4.5f, 1.5f, 0.8f, true, true},
        {ChuteDimension::InletTransition, 0, 4.5f, 1.5f, 0.8f, false, false},
        {ChuteDimension::UpstreamTopWidth, 0, 4.5f, 1.5f, 0.8f, true, false},
        {ChuteDimension::OutletTransition, 4.5f, 0, 1.5f, 0.8f, false, false},
        {ChuteDimension::ExitRamp, 4.5f, 4.5f, 1.5f, 0.8f, true, true},
        {ChuteDimension::ExitRamp, 4.5f, 4.5f, 0, 0.8f, false, false},
        {ChuteDimension::ExitRamp, 4.5f, 4.5f, 1.5f, 0, false, false},
        {ChuteDimension::BasinDepth, 4.5f, 4.5f, 1.5f, 0, true, false},
        {ChuteDimension::Reach, 4.5f, 4.5f, 1.5f, 0.8f, true, false},
    };
    for (const Case& c : cases) {
        s.transitions.InletLength = c.inletLength;
        s.transitions.OutletLength = c.outletLength;
        s.profile.ExitRampSlope = c.exitRampSlope;
        s.basin.Depth = c.basinDepth;
        const int row = static_cast<int>(&c - cases);
        EXPECT_EQ(chuteDimensionWritten(c.dimension, s.transitions, s.profile, s.basin, LabelOutput::Window), c.window)
            << row;
        EXPECT_EQ(chuteDimensionWritten(c.dimension, s.transitions, s.profile, s.basin, LabelOutput::Export), c.file)
            << row;
    }
}

} // namespace
} // namespace torlena
