// The inclined drop's profile lines and dimension chains on the hand drop of
// inclined_drop_fixture.h.
#include "drawing/drops/inclined_drop_dimensions.h"
#include "drawing/drops/inclined_drop_lines.h"
#include "drawing/drops/inclined_drop_water.h"

#include "tests/drawing/drops/inclined_drop_fixture.h"
#include "tests/support/expect_close.h"
#include "tests/support/fixed_text_measures.h"

#include <gtest/gtest.h>

using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using torlena::testing::kSingleInputTolerance;
using namespace torlena;
using namespace torlena::drops;
using torlena::testing::FixedTextMeasures;
using torlena::testing::handInclinedDrop;
using torlena::testing::kStationTolerance;

namespace {

// The plan's centre line in world y; each plan width is drawn as a half-width on either side of
// it. For example, the upstream transverse line spans 110 − 1.95 to 110 + 1.95.
constexpr double kPlanAxis = 110;
// 90 twips a character, 230 twips a line.
const FixedTextMeasures kMeasures{90, 230};
// The 0.05 is the barb's run along the shaft and kBarb is its offset across it. At the inlet
// arrowhead the barbs start at x −3.45 against the tip at −3.5, and sit at y 96.6 ∓ kBarb.
constexpr double kBarb = 0.0288665; // 0.05·tan(30·3.1415/180)

// x is held to a per-call tolerance, while y always uses the single-input tolerance. The label is
// streamed onto each failure message so a failure names the point.
void expectPoint(const WorldPoint& p, double x, double y, const std::string& what,
                 double xTolerance = torlena::testing::kCloseTolerance)
{
    expectClose(p.x, x, xTolerance) << what;
    expectWithin(p.y, y, kSingleInputTolerance) << what;
}

// Checks both ends, with " from" or " to" added to the label so a failure tells which end was
// wrong.
void expectSegment(const WorldSegment& s, double x0, double y0, double x1, double y1, const std::string& what)
{
    expectPoint(s.from, x0, y0, what + " from");
    expectPoint(s.to, x1, y1, what + " to");
}

} // namespace

TEST(InclinedDropLines, WallTopMeetsTheRampWallAtX1AndTheBasinWallAtX2)
{
    const DesignState s = handInclinedDrop();
    // The geometry is computed once from the state and passed in beside it. The six points run
    // upstream end, X1, X2, basin end, outlet end and downstream end.
    const std::vector<WorldPoint> top = inclinedWallTop(s, inclinedDropGeometry(s));
    // c = √(0.6² + 0.3²) = 0.6708204; X1 = (0.2236068 + c − 1.2 + 0.2 + 100.0944272 − 100.2)/0.5;
    // X2 = (100.0944272 + c − 97 − 1.5)·2 + 0.4472136.
    ASSERT_EQ(top.size(), 6u);
    // The upstream end lies 5 m before the inlet start at −3.5.
    expectPoint(top[0], -8.5, 101.2, "upstream end");
    // X1 is a difference of elevations near 100 m, over 0.5: their single-precision
    // rounding (some 1e-5 here), not X1's own size, decides how close it can come.
    expectPoint(top[1], -0.4222912, 101.2, "X1", 1e-4);
    // Traced: 100.0944272 + 0.6708204 − 98.5 = 2.2652476; times 2 gives 4.5304952; plus 0.4472136
    // gives 4.9777088.
    expectPoint(top[2], 4.9777088, 98.5, "X2");
    expectPoint(top[3], 12.636068, 98.5, "basin end");
    expectPoint(top[4], 17.136068, 99.2, "outlet end");
    expectPoint(top[5], 22.136068, 99.2, "downstream end");
}

TEST(InclinedDropLines, WallTopFailsForAFlatOrParallelRamp)
{
    DesignState s = handInclinedDrop();
    // A zero entry-ramp slope leaves X1 with a zero divisor, so the wall top throws instead of
    // returning points.
    s.profile.EntryRampSlope = 0;
    EXPECT_THROW(inclinedWallTop(s, inclinedDropGeometry(s)), CalcError);
    s = handInclinedDrop();
    // With Z1 = 2 the ramp wall and the bed run parallel, so they have no meeting point for X1.
    s.upstream.BedSlope = 0.5f; // 1/Z1 = S
    EXPECT_THROW(inclinedWallTop(s, inclinedDropGeometry(s)), CalcError);
}

TEST(InclinedDropLines, PlanLinesSpanTheirWidths)
{
    const DesignState s = handInclinedDrop();
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    // W = ((2.4 − 2)·0.4472136/6.636068)/2 + 2/2.
    const float W = crestEndHalfWidth(s.basin, s.control, g);
    // Traced: 0.4 · 0.4472136 / 6.636068 = 0.0269567; halved that is 0.0134783; plus 1 gives
    // 1.0134783.
    expectWithin(W, 1.0134783, kStationTolerance);
    const auto across = inclinedTransverseLines(s.upstream, s.control, s.basin, s.downstream, g, kPlanAxis, W);
    // Pairs of station x and half-width, in the function's order rather than by x. The crest end,
    // at 0.4472136, comes before the crest at 0 and uses W.
    const double expected[][2] = {{-3.5, 1.95},      {-1.5, 1},       {0.4472136, 1.0134783}, {0, 1},
                                  {6.636068, 1.2}, {12.636068, 1.2}, {14.136068, 1.2},       {17.136068, 1.95}};
    ASSERT_EQ(across.size(), 8u);
    // Each transverse line is vertical: the same x at both ends, running from below the axis to
    // above it.
    for (size_t i = 0; i < 8; ++i)
        expectSegment(across[i], expected[i][0], kPlanAxis - expected[i][1], expected[i][0],
                      kPlanAxis + expected[i][1], "transverse " + std::to_string(i + 1));

    const auto edges = inclinedBottomEdges(s.upstream, s.control, s.basin, s.downstream, g, kPlanAxis);
    // The fourteen edges come in below/above pairs. Edge 6 is the flare, narrowing from half-width
    // 1 at the crest to 1.2 at the toe's side.
    ASSERT_EQ(edges.size(), 14u);
    expectSegment(edges[0], -8.5, kPlanAxis - 0.75, -3.5, kPlanAxis - 0.75, "upstream, below");
    expectSegment(edges[1], -8.5, kPlanAxis + 0.75, -3.5, kPlanAxis + 0.75, "upstream, above");
    expectSegment(edges[6], 0, kPlanAxis - 1, 6.636068, kPlanAxis - 1.2, "crest to toe, below");
    expectSegment(edges[13], 6.636068, kPlanAxis + 1.2, 14.136068, kPlanAxis + 1.2, "basin, above");

    const RampInPlan entry = entryRampInPlan(g, W);
    expectClose(entry.xt, 0.4472136);
    expectClose(entry.xf, 6.636068);
    const RampInPlan exit = exitRampInPlan(s.basin, g);
    // For the exit ramp xt is greater than xf: its top lies downstream of the basin end it falls
    // to, so its symbol runs right to left.
    expectClose(exit.xt, 14.136068);
    expectClose(exit.xf, 12.636068);
    expectClose(exit.w, 1.2);
}

TEST(InclinedDropLines, RampToeAtTheCrestFailsTheHalfWidth)
{
    DesignState s = handInclinedDrop();
    // Together these put the ramp toe at the crest. The toe x, 6.636068 in the half-width formula
    // above, then becomes zero.
    s.profile.CurveHorizontalLength = 0;
    s.profile.RampTopElevation = s.basin.FloorElevation;
    EXPECT_THROW(crestEndHalfWidth(s.basin, s.control, inclinedDropGeometry(s)), CalcError);
}

TEST(InclinedDropLines, EnergyLineWithNineTenthsOfTheToeHead)
{
    const DesignState s = handInclinedDrop();
    // Each point is a water level plus v²/2g, with 19.62 = 2g. For example, the crest gives 100.65
    // + 4/19.62 = 100.8539. Only the toe takes 0.9 of its velocity head.
    const std::vector<WorldPoint> e = inclinedEnergyLine(s.upstream, s.control, s.jump, s.downstream, inclinedDropGeometry(s));
    ASSERT_EQ(e.size(), 7u);
    expectPoint(e[0], -8.5, 100.9 + 0.64 / 19.62, "upstream");
    expectPoint(e[1], 0, 100.65 + 4 / 19.62, "crest");
    expectPoint(e[2], 6.636068, 97.1 + 0.9 * 36 / 19.62, "toe");
    expectPoint(e[3], 9.636068, 98.2 + 0.5625 / 19.62, "mid-basin");
    expectPoint(e[4], 12.636068, 98.2 + 0.5625 / 19.62, "basin end");
    // Shares x with the basin end, so the line steps up vertically to the downstream head.
    expectPoint(e[5], 12.636068, 98.8 + 0.64 / 19.62, "step at the basin end");
    expectPoint(e[6], 22.136068, 98.8 + 0.64 / 19.62, "downstream end");
}

TEST(InclinedDropWater, SurfaceAndBedAroundTheJump)
{
    const DesignState s = handInclinedDrop();
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    // The water over the crest and the ramp, as given: from the top of the drop to the toe.
    const std::vector<WorldPoint> crestRamp{{0, 100.66}, {0.4472136, 100.5}, {6.636068, 97.11}};
    // All fifteen jump points sit at the toe, so w[7] through w[21] coincide.
    std::vector<WorldPoint> jump(15, WorldPoint{6.636068, 97.1});
    const std::vector<WorldPoint> w = inclinedDropWater(g, inclinedDropDepths(s.upstream, s.control, s.downstream), crestRamp, jump);
    ASSERT_EQ(w.size(), 44u);
    expectPoint(w[0], -8.5, 100, "upstream bed");
    expectPoint(w[1], -8.5, 100.9, "upstream surface");
    expectPoint(w[2], -6, 100.9, "surface");
    // Traced: 100.2 + 1.15/2 = 100.775.
    expectPoint(w[3], -1.5, 100.2 + (0.45 + 0.9 - 0.2) / 2, "mean at the sill");
    expectPoint(w[4], 0, 100.66, "top of the drop");
    expectPoint(w[5], 0.4472136, 100.5, "crest end");
    expectPoint(w[6], 6.636068, 97.11, "ramp toe");
    expectPoint(w[7], 6.636068, 97.1, "jump toe");
    expectPoint(w[22], 14.136068, 98.8, "exit-ramp top");
    expectPoint(w[23], 22.136068, 98.8, "downstream surface");
    expectPoint(w[24], 22.136068, 98, "downstream bed");
    expectPoint(w[25], 17.136068, 98, "outlet end");
    expectPoint(w[29], 0.4472136, 100.0944272, "crest end on the bed");
    // The crest end is listed twice in a row on the bed.
    expectPoint(w[30], 0.4472136, 100.0944272, "repeated");
    expectPoint(w[40], 0, 100.2, "crest");
    expectPoint(w[41], -1.5, 100.2, "sill top");
    expectPoint(w[42], -1.9, 100, "sill toe");
    // The polygon closes by repeating vertex 0.
    expectPoint(w[43], -8.5, 100, "vertex 0 again");
}

TEST(InclinedDropWater, FailsForASillOfNoSlopeOrACrestCurvePastItsCircle)
{
    // Default points are enough here, because both cases are expected to throw.
    const std::vector<WorldPoint> jump(15);
    const std::vector<WorldPoint> crestRamp(2);
    DesignState s = handInclinedDrop();
    s.profile.SillFaceSlope = 0;
    EXPECT_THROW(inclinedDropWater(inclinedDropGeometry(s), inclinedDropDepths(s.upstream, s.control, s.downstream), crestRamp, jump), CalcError);
    s = handInclinedDrop();
    s.profile.CurveHorizontalLength = 1.2f; // beyond the radius 1
    EXPECT_THROW(inclinedDropWater(inclinedDropGeometry(s), inclinedDropDepths(s.upstream, s.control, s.downstream), crestRamp, jump), CalcError);
    // crestRampWater fails on the same state, so the layer cannot get its crest water either.
    EXPECT_THROW(crestRampWater(s), CalcError);
}

TEST(InclinedDropDimensions, NinetyOneLinesInOrder)
{
    const DesignState s = handInclinedDrop();
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    // Failures are reported in the returned list's failure flag, with the lines built so far kept
    // in items.
    const auto list = inclinedDimensionLines(s, g, kPlanAxis, kMeasures);
    ASSERT_FALSE(list.failure);
    const auto& l = list.items;
    // The 91 counts the chain lines plus the two radius lines drawn after them.
    ASSERT_EQ(l.size() + inclinedRadiusLines(g).size(), 91u);
    const double xs[] = {-3.5, -1.5, 0, 0.4472136, 6.636068, 12.636068, 14.136068};
    for (int i = 0; i < 7; ++i)
        expectSegment(l[i], xs[i], 96.75, xs[i], 96.5, "extension " + std::to_string(i));
    // A horizontal tick at the floor, 97, near the exit-ramp top.
    expectSegment(l[7], 13.986068, 97, 14.186068, 97, "floor tick at the ramp top");
    expectSegment(l[8], 17.136068, 96.75, 17.136068, 96.5, "extension at the outlet end");
    // Drawn right to left, from the outlet end back to the inlet.
    expectSegment(l[9], 17.136068, 96.6, -3.5, 96.6, "dimension line, right to left");
    // Arrowheads: barbs from their outer ends to the tip, lower barb first.
    expectSegment(l[10], -3.45, 96.6 - kBarb, -3.5, 96.6, "left at the inlet");
    expectSegment(l[11], -3.45, 96.6 + kBarb, -3.5, 96.6, "left at the inlet");
    expectSegment(l[12], -1.45, 96.6 - kBarb, -1.5, 96.6, "pair at the control start: left");
    expectSegment(l[14], -1.55, 96.6 - kBarb, -1.5, 96.6, "pair at the control start: right");
    expectSegment(l[36], 17.086068, 96.6 - kBarb, 17.136068, 96.6, "right at the outlet end");
    // Downstream depth (gap d = 230/2000), upper piece first, then four arrowheads.
    expectSegment(l[38], 14.136068, 98.8, 14.136068, 98.4 + 0.115, "normal depth, upper piece");
    expectSegment(l[39], 14.136068, 98, 14.136068, 98.4 - 0.115, "normal depth, lower piece");
    expectSegment(l[40], 14.136068 + kBarb, 98.75, 14.136068, 98.8, "up at the water");
    expectSegment(l[46], 14.136068 + kBarb, 97.05, 14.136068, 97, "down at the floor");
    // The basin depth's gap is centred with basin.Depth 1.
    expectSegment(l[48], 14.136068, 98, 14.136068, 97.5 + 0.115, "basin depth, upper piece");
    expectSegment(l[49], 14.136068, 97, 14.136068, 97.5 - 0.115, "basin depth, lower piece");
    // Sill rise at the toe: up arrowhead, tick, down arrowhead, pieces.
    expectSegment(l[62], -1.9 + kBarb, 100.15, -1.9, 100.2, "up at the sill top");
    expectSegment(l[64], -1.95, 100.2, -1.75, 100.2, "control-floor tick");
    expectSegment(l[67], -1.9, 100.2, -1.9, 100.1 + 0.115, "rise, upper piece");
    expectSegment(l[68], -1.9, 100, -1.9, 100.1 - 0.115, "rise, lower piece");
    // Plan widths, outwards: up at A + W/2, then down at A − W/2.
    expectSegment(l[69], -3.5 + kBarb, kPlanAxis + 1.95 - 0.05, -3.5, kPlanAxis + 1.95, "upstream width, up");
    expectSegment(l[71], -3.5 + kBarb, kPlanAxis - 1.95 + 0.05, -3.5, kPlanAxis - 1.95, "upstream width, down");
    expectSegment(l[88], 17.136068 - kBarb, kPlanAxis - 1.95 + 0.05, 17.136068, kPlanAxis - 1.95,
                  "downstream width, down");

    const auto radii = inclinedRadiusLines(g);
    expectSegment(radii[0], 0, 100.2, 0, 99.2, "radius from the crest");
    expectSegment(radii[1], 0.4472136, 100.0944272, 0, 99.2, "radius from the curve end");
}

TEST(InclinedDropDimensions, NoRiseDrawsEightyFour)
{
    DesignState s = handInclinedDrop();
    s.control.Rise = 0;
    const InclinedDropGeometry g = inclinedDropGeometry(s);
    // Zero rise leaves out 7 lines: 91 becomes 84. The +2 counts the radius lines.
    EXPECT_EQ(inclinedDimensionLines(s, g, kPlanAxis, kMeasures).items.size() + 2, 84u);
    s.control.Rise = -0.01f; // any other value, negative included, draws it
    EXPECT_EQ(inclinedDimensionLines(s, inclinedDropGeometry(s), kPlanAxis, kMeasures).items.size() + 2,
              91u);
}

TEST(InclinedDropDimensions, SillOfNoSlopeKeepsTheLinesBeforeTheRise)
{
    DesignState s = handInclinedDrop();
    s.profile.SillFaceSlope = 0;
    const auto list = inclinedDimensionLines(s, inclinedDropGeometry(s), kPlanAxis, kMeasures);
    EXPECT_TRUE(list.failure);
    // Stops at the rise, keeping the 62 lines drawn before it. This matches the count the layer
    // keeps when it throws.
    EXPECT_EQ(list.items.size(), 62u);
}
