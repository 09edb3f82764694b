// The inclined drop's world frame and concrete, checked against hand calculations on
// the small drop of inclined_drop_fixture.h.
#include "drawing/drops/inclined_drop_concrete.h"
#include "drawing/drops/inclined_drop_geometry.h"

#include "tests/drawing/drops/inclined_drop_fixture.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <cmath>

using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using torlena::testing::kSingleInputTolerance;
using namespace torlena;
using namespace torlena::drops;
using torlena::testing::handInclinedDrop;
using torlena::testing::kStationTolerance;

namespace {


// x is compared with expectClose, while y gets kSingleInputTolerance because elevations near 100 m
// come from single-precision inputs.
void expectPoint(const WorldPoint& p, double x, double y, const char* what)
{
    expectClose(p.x, x) << what;
    expectWithin(p.y, y, kSingleInputTolerance) << what;
}

} // namespace

TEST(InclinedDropGeometry, BreakAbscissaeFromTheCrest)
{
    const InclinedDropGeometry g = inclinedDropGeometry(handInclinedDrop());
    expectClose(g.InletStartX, -3.5);
    expectClose(g.ControlStartX, -1.5);
    expectClose(g.SillToeX(), -1.9); // −(0 + 0.2 + 1.5/2) / (1/2 + 0)
    expectClose(g.CrestEndX, 0.4472136);
    // The crest end is 0.4472136 and the ramp falls 100.0944272 − 97 = 3.0944272 at 1:2, so the
    // basin starts 2·3.0944272 further on.
    expectClose(g.BasinStartX, 6.636068);
    expectClose(g.BasinEndX, 12.636068);
    // After the 6-m basin, the exit ramp climbs 98 − 97 = 1 at 1:1.5, adding 1.5; the outlet adds
    // its 3 m.
    expectClose(g.ExitRampTopX, 14.136068);
    expectClose(g.OutletEndX, 17.136068);
    // The station is not part of the frame.
    DesignState moved = handInclinedDrop();
    moved.profile.StartStation = 0;
    // Only the frame's abscissae are compared, so the station must not shift any of them.
    EXPECT_DOUBLE_EQ(inclinedDropGeometry(moved).OutletEndX, g.OutletEndX);
}

TEST(InclinedDropGeometry, BedLinesAndCrestCircle)
{
    const InclinedDropGeometry g = inclinedDropGeometry(handInclinedDrop());
    // On a level canal the sill toe lies 0.2 below the crest: 100.2 − 0.2.
    expectWithin(g.UpstreamBedY(-1.9), 100.0, kSingleInputTolerance);
    expectWithin(g.ControlFloorY(-1.5), 100.2, kSingleInputTolerance);
    expectWithin(g.DownstreamBedY(20), 98.0, kSingleInputTolerance);
    // The centre is R = 1 straight below the crest 100.2 when the bed angle is zero.
    expectPoint(g.CrestCentre(), 0, 99.2, "centre below the crest on a level bed");
    // The arc passes through the crest and ends at the ramp top, tangent to the ramp.
    expectWithin(g.CrestCurveY(0, g.R), 100.2, kSingleInputTolerance);
    expectWithin(g.CrestCurveY(g.CrestEndX, g.R), 100.0944272, kSingleInputTolerance);
}

TEST(InclinedDropGeometry, SlopingBedCentreAndSillToe)
{
    // So = 0.05: θ = atan(0.05), centre (−R·sin θ, E0 − R·cos θ); the sill 1:2 meets the
    // canal bed at −(0.05·1.5 + 0.2 + 0.75) / (0.5 + 0.05) = −1.8636364.
    DesignState s = handInclinedDrop();
    s.upstream.BedSlope = 0.05f;
    s.upstream.BedAngle = std::atan(0.05);
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    // sin(atan 0.05) = 0.0499376 and cos(atan 0.05) = 0.9987523, both scaled by R = 1.
    expectPoint(g.CrestCentre(), -0.0499376, 100.2 - 0.9987523, "centre");
    expectClose(g.SillToeX(), -1.8636364);
    expectWithin(g.UpstreamBedY(g.SillToeX()), 100.2 - 0.2 + 0.05 * 1.8636364, kSingleInputTolerance);
    // The control floor follows the canal slope, rising 0.05·1.5 = 0.075 at its upstream end.
    expectWithin(g.ControlFloorY(g.ControlStartX), 100.2 + 0.075, kSingleInputTolerance);
}

TEST(InclinedDropGeometry, SillToeFailures)
{
    DesignState s = handInclinedDrop();
    s.profile.SillFaceSlope = 0;
    // A sill slope of zero leaves nothing to divide by in the toe's formula.
    EXPECT_THROW(inclinedDropGeometry(s).SillToeX(), CalcError);
    s.profile.SillFaceSlope = -2; // 1/s + So = 0
    s.upstream.BedSlope = 0.5f;
    // Here 1/s + So = −0.5 + 0.5 = 0, so the face never meets the bed.
    EXPECT_THROW(inclinedDropGeometry(s).SillToeX(), CalcError);
}

TEST(InclinedDropGeometry, SupercriticalApproachPutsTheSillToeAtTheControlSection)
{
    // No rise and a sill face along the canal bed (s = 1/So): the toe is the control start.
    DesignState s = handInclinedDrop();
    s.control.Rise = 0;
    s.upstream.BedSlope = 0.05f;
    s.profile.SillFaceSlope = 20;
    s.control.Length = 0.15f;
    // The toe is −(0.05·0.15 + 0 + 0.15/20) / (1/20 + 0.05) = −0.015 / 0.1 = −0.15, the control
    // start.
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    expectWithin(g.SillToeX(), g.ControlStartX, kStationTolerance);
    const std::vector<WorldPoint> lining = upstreamLining(g);
    // The lining's sill top and toe therefore collapse into one point.
    expectWithin(lining[0].x, lining[1].x, kStationTolerance);
    expectWithin(lining[0].y, lining[1].y, kStationTolerance);
}

TEST(InclinedDropConcrete, BodyVerticesByHand)
{
    const InclinedDropGeometry g = inclinedDropGeometry(handInclinedDrop());
    const std::vector<WorldPoint> p = inclinedDropBody(g);
    ASSERT_EQ(p.size(), 39u);
    expectPoint(p[0], 17.136068, 98, "outlet end");
    expectPoint(p[1], 14.136068, 98, "exit-ramp top");
    expectPoint(p[2], 12.636068, 97, "basin end");
    expectPoint(p[3], 6.636068, 97, "basin start");
    expectPoint(p[4], 0.4472136, 100.0944272, "crest end");
    // The crest arc has eleven samples, p[5] to p[15], running from its end back to the crest.
    expectPoint(p[5], 0.4472136, 100.0944272, "arc from its end");
    // Halfway, x² = 0.05, so y = 99.2 + √(1 − 0.05).
    expectPoint(p[10], 0.2236068, 99.2 + std::sqrt(1 - 0.05), "arc middle");
    expectPoint(p[15], 0, 100.2, "crest");
    expectPoint(p[16], -1.5, 100.2, "sill top");
    expectPoint(p[17], -1.5, 99.85, "cutoff");
    expectPoint(p[18], -1.35, 99.85, "cutoff");
    expectPoint(p[19], -1.35, 100.05, "slab underside, dB = 0.15");
    expectPoint(p[20], 0, 100.05, "below the crest");
    expectPoint(p[21], 0, 100.05, "underside arc, radius 0.85");
    // The underside arc also has eleven samples, p[21] to p[31]. At x = 0.85/√5, x² = 0.7225/5 =
    // 0.1445.
    expectPoint(p[31], 0.3801316, 99.2 + std::sqrt(0.7225 - 0.1445), "underside arc end");
    // Mitres: 0.15·tan(atan(1/2)/2) = 0.0354102 and 0.15·tan(atan(1/1.5)/2) = 0.0454163.
    expectPoint(p[32], 6.6006578, 96.85, "ramp toe mitre");
    // The basin end 12.636068 plus the mitre 0.0454163.
    expectPoint(p[33], 12.6814843, 96.85, "exit foot mitre");
    expectPoint(p[34], 14.1814843, 97.85, "ExitRampTopX + m2 on a level outlet");
    // The key is 0.15 wide, 17.136068 − 0.15, and steps down to 97.75.
    expectPoint(p[35], 16.986068, 97.85, "key");
    expectPoint(p[36], 16.986068, 97.75, "key");
    expectPoint(p[37], 17.136068, 97.75, "key");
    expectPoint(p[38], 17.136068, 98, "closed");
}

TEST(InclinedDropConcrete, LiningsByHand)
{
    const InclinedDropGeometry g = inclinedDropGeometry(handInclinedDrop());
    const std::vector<WorldPoint> up = upstreamLining(g);
    ASSERT_EQ(up.size(), 7u);
    expectPoint(up[0], -1.5, 100.2, "sill top");
    expectPoint(up[1], -1.9, 100, "sill toe");
    // The upstream end is 5 m beyond the inlet start −3.5, as the downstream end 22.136068 is 5 m
    // beyond the outlet end.
    expectPoint(up[2], -8.5, 100, "upstream end");
    expectPoint(up[3], -8.5, 99.9, "dU = 0.1");
    // Bed lowered by 0.1 meets the face lowered by dF = 0.05·√5.
    expectPoint(up[4], -1.8763932, 99.9, "corner");
    expectPoint(up[5], -1.5, 100.2 - 0.05 * std::sqrt(5.0), "dF");
    expectPoint(up[6], -1.5, 100.2, "closed");

    const std::vector<WorldPoint> down = downstreamLining(g);
    ASSERT_EQ(down.size(), 5u);
    expectPoint(down[1], 22.136068, 98, "downstream end");
    expectPoint(down[2], 22.136068, 97.9, "dL = 0.1");
    expectPoint(down[3], 17.136068, 97.9, "dL = 0.1");
}

// Z2 and Sd are the exit-ramp and downstream slopes set on the fixture; the rest are the expected
// vertices.
struct ExitWallCase {
    const char* name;
    float Z2;
    float Sd;
    double x33;
    double x34;
    double y34;
};

class InclinedDropExitWall : public ::testing::TestWithParam<ExitWallCase> {};

TEST_P(InclinedDropExitWall, Vertices33And34)
{
    const ExitWallCase& c = GetParam();
    DesignState s = handInclinedDrop();
    s.profile.ExitRampSlope = c.Z2;
    s.downstream.BedSlope = c.Sd;
    const std::vector<WorldPoint> p = inclinedDropBody(inclinedDropGeometry(s));
    // Vertex 33 always lies on the floor underside 97 − 0.15; only its abscissa moves with Z2.
    expectPoint(p[33], c.x33, 96.85, "vertex 33");
    expectPoint(p[34], c.x34, c.y34, "vertex 34");
}

// Z2 = 0: ExitRampTopX = BasinEndX = 12.636068, a wall 0.15 thick.
// Z2 = 1.5, Sd = 0: ExitRampTopX + m2 at profile.OutletElevation − 0.15.
// Z2 = 1.5, Sd = 0.01: dD = 0.15·√1.0001; the underside 96.85 + (x − 12.6814843)/1.5 meets
// 98 − 0.01·(x − 14.136068) − 0.1500075 at x = 14.180802, y = 97.849545.
INSTANTIATE_TEST_SUITE_P(Cases, InclinedDropExitWall,
                         ::testing::Values(ExitWallCase{"vertical", 0, 0, 12.786068, 12.786068, 97.85},
                                           ExitWallCase{"levelOutlet", 1.5f, 0, 12.6814843, 14.1814843, 97.85},
                                           ExitWallCase{"slopingOutlet", 1.5f, 0.01f, 12.6814843, 14.180802, 97.849545}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(InclinedDropConcrete, FailuresOfTheirOwnLayer)
{
    DesignState s = handInclinedDrop();
    s.profile.EntryRampSlope = 0;
    // A zero entry ramp leaves the body unbuildable.
    EXPECT_THROW(inclinedDropBody(inclinedDropGeometry(s)), CalcError);
    s = handInclinedDrop();
    s.profile.SillFaceSlope = 0;
    EXPECT_THROW(upstreamLining(inclinedDropGeometry(s)), CalcError);
    // A bad sill face throws only in the upstream lining, so the body and the downstream lining
    // still draw.
    EXPECT_NO_THROW(inclinedDropBody(inclinedDropGeometry(s)));
    EXPECT_NO_THROW(downstreamLining(inclinedDropGeometry(s)));
}

TEST(InclinedDropConcrete, UndersideOfTheSmallestRadiusOnASlopingCanalLiesLevelWithTheCentre)
{
    // R = 0.15 with So = 0.02: the underside radius is 0 and every sample of it would
    // need the root of −(R·sin θ)²; the body still closes, its underside at the centre.
    DesignState s = handInclinedDrop();
    s.upstream.BedSlope = 0.02f;
    s.upstream.BedAngle = std::atan(0.02);
    s.profile.CurveRadius = 0.15f;
    // The lengths match a 0.15 radius, and an inner length of 0 puts every underside sample at x =
    // 0.
    s.profile.CurveHorizontalLength = 0.0637;
    s.profile.CurveInnerHorizontalLength = 0;
    const std::vector<WorldPoint> p = inclinedDropBody(inclinedDropGeometry(s));
    ASSERT_EQ(p.size(), 39u);
    // This is the centre's height, E0 − R·cos θ, where the collapsed underside sits.
    const double centreY = 100.2 - 0.15 * std::cos(std::atan(0.02));
    for (int i = 21; i <= 31; ++i)
        expectPoint(p[i], 0, centreY, "underside sample");
    // Where the root exists nothing changes: radius 1 keeps its arc (vertex 21 lower than
    // vertex 20 on a sloping bed).
    s.profile.CurveRadius = 1;
    s.profile.CurveInnerHorizontalLength = 0.3;
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    const std::vector<WorldPoint> q = inclinedDropBody(g);
    // Radius 1 leaves a real 0.85 underside radius, so vertex 21 is the plain arc's value.
    EXPECT_NEAR(q[21].y, g.CrestCurveY(0, 0.85), 1e-12);
    // The 0.85 arc is centred slightly upstream of x = 0 on this bed, so at x = 0 it falls below
    // the slab underside of vertex 20.
    EXPECT_LT(q[21].y, q[20].y);
}
