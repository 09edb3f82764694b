// The chute's break points and their marks. Expected numbers from the worked example of
// the break points (canal start (−8, 100.008) ... canal end (47.5, 95.984)).
#include "drawing/chute/chute_break_points.h"

#include "tests/drawing/chute/chute_drawing_fixture.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

namespace torlena {
namespace {

using testing::breakPointExample;
using torlena::testing::expectWithin;
using torlena::testing::kStationTolerance;

// Checks both coordinates of a point and tags each failure with the point's name.
void expectPoint(const WorldPoint& p, double x, double y, const char* what)
{
    EXPECT_NEAR(p.x, x, 1e-5) << what;
    EXPECT_NEAR(p.y, y, 1e-5) << what;
}

TEST(ChuteBreakPoints, WorkedExample)
{
    // The upstream bed falls 0.001 a metre (100.008 at −8) and the downstream bed falls 0.002 a
    // metre (95.994 to 95.984 over 5 m).
    DesignState s = breakPointExample(2);
    s.profile.StartStation = 1000; // never part of x
    const ChuteBreakPoints bp = chuteBreakPoints(s);
    expectPoint(bp.canalStart, -8, 100.008, "canal start");
    expectPoint(bp.inletStart, -3, 100.003, "InletStartX");
    expectPoint(bp.controlSection, 0, 100, "control section");
    expectPoint(bp.reach2Start, 12, 98.8, "Reach2StartX");
    expectPoint(bp.trajectoryStart, 20, 98, "P.C.");
    expectPoint(bp.tangentPoint, 24, 97, "P.T.");
    expectPoint(bp.basinStart, 28, 95, "BasinStartX");
    expectPoint(bp.basinEnd, 38, 95, "BasinEndX");
    expectPoint(bp.exitRampEnd, 39.5, 96, "ExitRampEndX");
    expectPoint(bp.outletEnd, 42.5, 95.994, "OutletEndX");
    expectPoint(bp.canalEnd, 47.5, 95.984, "canal end");
}

TEST(ChuteBreakPoints, BedLinesBetweenThePoints)
{
    const ChuteBreakPoints bp = chuteBreakPoints(breakPointExample(2));
    // The canal bed 5 m upstream of the control section: 100 + 0.001 · 5.
    expectWithin(bp.upstreamBedY(-5), 100.005, kStationTolerance);
    EXPECT_NEAR(bp.reachBedY(1, 6), 99.4, 1e-5);   // half-way down reach 1
    // Reach 2 falls from 98.8 at 12 to 98 at 20, so at 16 the bed is 98.8 − 0.1 · 4.
    EXPECT_NEAR(bp.reachBedY(2, 16), 98.4, 1e-5);  // half-way down reach 2, to P.C.
    expectWithin(bp.trajectoryBedY(4), 97, kStationTolerance);   // 98 − 0.1·4 − 0.0375·16
    expectWithin(bp.outletBedY(42.5), 95.994, kStationTolerance);
}

TEST(ChuteBreakPoints, AReachOfLengthZeroHasNoBed)
{
    DesignState s = breakPointExample(2);
    s.profile.SegmentLength2 = 0;
    // Asking for the bed of a reach with no length throws CalcError and does not return a value.
    EXPECT_THROW(chuteBreakPoints(s).reachBedY(2, 12), CalcError);
}

// Stored reach count and the number of marks expected for it.
struct MarkCountCase {
    const char* name;
    int reaches;
    size_t marks;
};

class ChuteMarkCount : public ::testing::TestWithParam<MarkCountCase> {};

TEST_P(ChuteMarkCount, OneMarkPerBreakPointOfTheStoredReachCount)
{
    DesignState s = breakPointExample(2);
    // Only the stored count changes; the break points stay those of the two-reach example.
    s.chute.ReachCount = static_cast<int16_t>(GetParam().reaches);
    const LayerElements layer = chuteMarksLayer(s);
    EXPECT_FALSE(layer.failed());
    EXPECT_EQ(layer.elements().size(), GetParam().marks);
    for (const DrawingElement& e : layer.elements())
        EXPECT_TRUE(std::holds_alternative<element::Box>(e)) << "the marks set nothing on the picture";
}

// Counts 0 and 4 give the same eight marks as one reach. The last argument names each case after
// its name field.
INSTANTIATE_TEST_SUITE_P(Counts, ChuteMarkCount,
                         ::testing::Values(MarkCountCase{"OneReach", 1, 8}, MarkCountCase{"TwoReaches", 2, 9},
                                           MarkCountCase{"ThreeReaches", 3, 10}, MarkCountCase{"None", 0, 8},
                                           MarkCountCase{"Four", 4, 8}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ChuteMarks, WorkedExampleMarksInOrder)
{
    const LayerElements layer = chuteMarksLayer(breakPointExample(2));
    // Nine centres, from inlet start to outlet end; the canal's two ends get no mark.
    const double centres[][2] = {{-3, 100.003}, {0, 100}, {12, 98.8}, {20, 98}, {24, 97},
                                 {28, 95},      {38, 95}, {39.5, 96}, {42.5, 95.994}};
    ASSERT_EQ(layer.elements().size(), 9u);
    for (size_t i = 0; i < 9; ++i) {
        const auto& box = std::get<element::Box>(layer.elements()[i]);
        // Each mark is a 0.04 box around its point: corner1 at upper left (x − 0.02, y + 0.02) and
        // corner2 at lower right.
        EXPECT_NEAR(box.corner1.x, centres[i][0] - 0.02, 1e-5) << i;
        EXPECT_NEAR(box.corner1.y, centres[i][1] + 0.02, 1e-5) << i;
        EXPECT_NEAR(box.corner2.x, centres[i][0] + 0.02, 1e-5) << i;
        EXPECT_NEAR(box.corner2.y, centres[i][1] - 0.02, 1e-5) << i;
        EXPECT_EQ(box.colour, (Rgb{0, 0, 0}));
    }
}

TEST(ChuteMarks, LevelRampsPutMarksOneAboveTheOther)
{
    DesignState s = breakPointExample(1);
    s.profile.EntryRampSlope = 0;
    s.profile.ExitRampSlope = 0;
    s.transitions.OutletLength = 0;
    s.upstream.BedSlope = 0;
    // Points that coincide are all kept, so one reach still gives eight points.
    const std::vector<WorldPoint> p = chuteMarkedBreakPoints(chuteBreakPoints(s));
    ASSERT_EQ(p.size(), 8u);
    EXPECT_EQ(p[0].y, p[1].y);      // level upstream bed
    // With an entry ramp slope of 0, the basin starts straight under P.T.
    EXPECT_EQ(p[3].x, p[4].x);      // P.T. over the basin start
    EXPECT_EQ(p[5].x, p[6].x);      // basin end under the exit ramp's top
    EXPECT_EQ(p[6], p[7]);          // no outlet transition
}

} // namespace
} // namespace torlena
