#include "app/checked.h"
#include "app/design_state.h"
#include "design/vertical_basin.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

using torlena::testing::expectClose;
using namespace torlena;

namespace {

// The state the vertical-drop calculation leaves before the basin: Q = 1 m³/s,
// B = 1 m, a 2 m fall, K = 5; upstream canal b = 1, z = 1 at normal depth 0.595
// (the normal-depth example of the channel solvers), critical depth 0.467 at the
// brink; downstream canal b = 1, z = 1, n = 0.015, S = 0.001.
DesignState basinInputs()
{
    DesignState s;
    s.Discharge = 1;
    s.BasinWidth = 1;
    s.LateralContraction = 0;
    s.DropStartElevation = 102;
    s.OutletElevation = 100;
    s.UpstreamNormalDepth = 0.595f;
    s.UpstreamVelocity = static_cast<float>(1 / ((1 + 0.595f) * static_cast<double>(0.595f)));
    s.UpstreamBedSlope = 0.001f;
    s.ControlDepth = 0.467f;
    s.DropStartDepth = 0.467f;
    s.DropStartVelocity = static_cast<float>(1 / static_cast<double>(0.467f));
    s.BasinLengthFactor = 5;
    s.DownstreamBottomWidth = 1;
    s.DownstreamSideSlope = 1;
    s.DownstreamManningN = 0.015f;
    s.DownstreamBedSlope = 0.001f;
    return s;
}

using BasinProcedure = std::function<void(DesignState&, VerticalBasinDisplay&)>;

const BasinProcedure kWithout = [](DesignState& s, VerticalBasinDisplay& d) { SINOBSTACULOS(s, d); };
const BasinProcedure kWith = [](DesignState& s, VerticalBasinDisplay& d) { CONOBSTACULOS(s, d); };


} // namespace

// Example of the basin without obstacles: q = 1, D = 1/(9.81·8) ≈ 0.012742,
// Ld ≈ 2.648, Yp ≈ 0.766, y1 ≈ 0.169, y2 ≈ 1.022, basin 5·(y2 − y1) ≈ 4.266,
// whole basin ≈ 6.914. The finer digits and the downstream tail are a hand
// calculation with python3 of the same formulas (single precision at each store).
TEST(VerticalBasinWithout, MatchesWorkedExample)
{
    DesignState s = basinInputs();
    VerticalBasinDisplay display;
    SINOBSTACULOS(s, display);

    EXPECT_NEAR(s.PoolDepth, 0.766, 0.0005);
    EXPECT_NEAR(s.JumpDepth1, 0.169, 0.0005);
    EXPECT_NEAR(s.JumpDepth2, 1.022, 0.0005);
    EXPECT_NEAR(s.BasinLength, 4.266, 0.0005);
    EXPECT_NEAR(s.StructureLength, 6.914, 0.0005);

    expectClose(s.PoolDepth, 0.76591933);
    expectClose(s.JumpDepth1, 0.16910295);
    expectClose(s.JumpVelocity1, 5.9135575);
    expectClose(s.JumpDepth2, 1.0222406);
    expectClose(s.BasinLength, 4.2656884);
    expectClose(s.StructureLength, 6.9136610);
    // Tail: V2 = 1/y2; downstream normal depth 0.5948 (rounds to the solver example
    // 0.595); E2 − En = 1.07102 − 0.65143 = 0.4196 → 0.40.
    expectClose(s.JumpVelocity2, 0.97824323);
    expectClose(s.DownstreamNormalDepth, 0.59478009);
    expectClose(s.DownstreamVelocity, 1.0542480);
    EXPECT_FLOAT_EQ(s.BasinDepth, 0.4f);
    EXPECT_FLOAT_EQ(s.BasinFloorElevation, 99.6f);
    // Nappe: a = −9.81·(1 + S²)/(2·Vc²) with Vc = 1/0.467, b = −S.
    expectClose(s.TrajectoryCoefA, -1.0697277);
    EXPECT_FLOAT_EQ(s.TrajectoryCoefB, -0.001f);
    // E = 0.595 + 1.05371²/19.62 = 0.65158; qs = 1.48·E^1.5 = 0.77844; Q/qs = 1.2846.
    ASSERT_TRUE(display.statusPanel1.has_value());
    EXPECT_EQ(*display.statusPanel1, "Ancho de poza calculado(B): 1.285");
}

TEST(VerticalBasinWithout, LeavesBlockDistancesOfAnEarlierBasinWithObstacles)
{
    DesignState s = basinInputs();
    s.SegmentLength1 = 7;
    s.SegmentLength2 = 8;
    s.SegmentLength3 = 9;
    VerticalBasinDisplay display;
    SINOBSTACULOS(s, display);
    EXPECT_EQ(s.SegmentLength1, 7);
    EXPECT_EQ(s.SegmentLength2, 8);
    EXPECT_EQ(s.SegmentLength3, 9);
}

// Basin with floor blocks, same data with a lateral contraction of 0.2 m (walls
// 1.4 m apart). Hand calculation with python3: y2 = 2.15·0.467; h = −(2 − 0.595),
// ht = h − y2; Lf1 = 2.17913, Lf2 = 1.69793, Ls = 2.24602; L1 = (Lf1 + Ls)/2;
// D from qs = 0.778438; y1 from the rectangular jump with qb = 1/1.4.
TEST(VerticalBasinWith, MatchesHandCalculation)
{
    DesignState s = basinInputs();
    s.LateralContraction = 0.2f;
    VerticalBasinDisplay display;
    CONOBSTACULOS(s, display);

    expectClose(s.JumpDepth2, 1.0040500);
    expectClose(s.SegmentLength1, 2.2125778);
    expectClose(s.SegmentLength2, 0.3736);
    expectClose(s.SegmentLength3, 0.81725);
    expectClose(s.StructureLength, 3.4034278);
    expectClose(s.BasinLength, 1.19085);
    expectClose(s.PoolDepth, 0.68599606);
    expectClose(s.JumpDepth1, 0.094319418);
    EXPECT_NEAR(s.JumpVelocity1, 7.5730505, 1e-4);
    expectClose(s.JumpVelocity2, 0.71140450);
    EXPECT_FLOAT_EQ(s.BasinDepth, 0.4f);
    EXPECT_FLOAT_EQ(s.BasinFloorElevation, 99.6f);
    expectClose(s.TrajectoryCoefA, -1.0697277);
    ASSERT_TRUE(display.statusPanel1.has_value());
    EXPECT_EQ(*display.statusPanel1, "Ancho de poza calculado(B): 1.285");
}

// A deep tailwater (n = 0.03, S = 0.00005: normal depth 1.762, En = 1.7646 against
// E2 = 1.0710, hand calculation) would put the floor above the outlet bed: the
// basin depth is 0 and the floor is the outlet bed, for both basins.
TEST(VerticalBasin, FloorNeverRisesAboveOutlet)
{
    for (const auto& procedure : {kWithout, kWith}) {
        DesignState s = basinInputs();
        s.DownstreamManningN = 0.03f;
        s.DownstreamBedSlope = 0.00005f;
        VerticalBasinDisplay display;
        procedure(s, display);
        EXPECT_EQ(s.BasinDepth, 0.0f);
        EXPECT_FALSE(std::signbit(s.BasinDepth));
        EXPECT_EQ(s.BasinFloorElevation, 100.0f);
    }
}

struct BasinFailure {
    const char* what;
    BasinProcedure procedure;
    std::function<void(DesignState&)> change;
};

class VerticalBasinFailure : public ::testing::TestWithParam<BasinFailure> {};

// Every failing datum stops the procedure with a CalcError (never inf or NaN in
// the state); the status text was already shown by then.
TEST_P(VerticalBasinFailure, StopsWithCalcError)
{
    const auto& c = GetParam();
    DesignState s = basinInputs();
    c.change(s);
    VerticalBasinDisplay display;
    EXPECT_THROW(c.procedure(s, display), CalcError) << c.what;
    EXPECT_TRUE(display.statusPanel1.has_value()) << c.what;
    for (float v : {s.PoolDepth, s.JumpDepth1, s.JumpDepth2, s.JumpVelocity1, s.BasinLength,
                    s.StructureLength, s.SegmentLength1})
        EXPECT_TRUE(std::isfinite(v)) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Data, VerticalBasinFailure,
    ::testing::Values(
        BasinFailure{"no fall, without", kWithout, [](DesignState& s) { s.OutletElevation = 102; }},
        BasinFailure{"no fall, with", kWith, [](DesignState& s) { s.OutletElevation = 102; }},
        BasinFailure{"outlet above the drop, without", kWithout, [](DesignState& s) { s.OutletElevation = 103; }},
        BasinFailure{"outlet above the drop, with", kWith, [](DesignState& s) { s.OutletElevation = 103; }},
        BasinFailure{"zero basin width, without", kWithout, [](DesignState& s) { s.BasinWidth = 0; }},
        BasinFailure{"zero basin width, with", kWith, [](DesignState& s) { s.BasinWidth = 0; }},
        BasinFailure{"zero critical depth, with", kWith,
                     [](DesignState& s) { s.ControlDepth = s.DropStartDepth = 0; }},
        BasinFailure{"zero brink velocity, without", kWithout, [](DesignState& s) { s.DropStartVelocity = 0; }},
        BasinFailure{"level downstream canal, without", kWithout,
                     [](DesignState& s) { s.DownstreamBedSlope = 0; }}));

// A fall of 0.1 m with a normal depth of 0.595 m gives h = 0.495 and
// 4.368·h/yc = 4.63 > 3.195: the root of step Lf2 is of a negative number. The
// values written before it (y2 and the status text) keep their new values.
TEST(VerticalBasinWith, NegativeRootFailsAfterWritingSequentDepth)
{
    DesignState s = basinInputs();
    s.OutletElevation = 101.9f;
    s.JumpDepth2 = -1;
    s.SegmentLength1 = -1;
    VerticalBasinDisplay display;
    try {
        CONOBSTACULOS(s, display);
        FAIL() << "expected a failure";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.fault(), Fault::InvalidArgument);
    }
    expectClose(s.JumpDepth2, 2.15 * 0.467);
    EXPECT_EQ(s.SegmentLength1, -1);
}
