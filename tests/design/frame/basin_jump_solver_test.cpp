#include "app/checked.h"
#include "app/design_state.h"
#include "app/numtext.h"
#include "design/frame/basin_jump_solver.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace torlena;

namespace {

// The worked basin of the jump rules: Q = 2, B = 2, k = 0.1, ΔE = −3, outlet bed 100,
// downstream normal depth 0.8 and velocity 1, start values y1 = 0.1145, y2 = 1.2781.
DesignState workedBasin(float sideSlope, bool chute)
{
    DesignState s;
    s.Discharge = 2;
    s.jump.SubmergenceFactor = 0.1f;
    s.profile.OutletElevation = 100;
    s.downstream.NormalDepth = 0.8f;
    s.downstream.Velocity = 1;
    s.jump.Depth1 = 0.1145f;
    s.jump.Depth2 = 1.2781f;
    if (chute) {
        s.basin.ChuteWidth = 2;
        s.basin.ChuteSideSlope = sideSlope;
    } else {
        s.basin.Width = 2;
        s.basin.SideSlope = sideSlope;
    }
    return s;
}

struct JumpCase {
    const char* name;
    float sideSlope;
    bool chute;
    double y1, y2, floor, basinDepth, froude;
};

class WorkedJump : public ::testing::TestWithParam<JumpCase> {};

TEST_P(WorkedJump, DepthsFloorAndBasinDepth)
{
    const JumpCase& c = GetParam();
    DesignState s = workedBasin(c.sideSlope, c.chute);
    if (c.chute)
        solveStructureJump(s, -3.0f, Structure::Chute);
    else
        solveStructureJump(s, -3.0f, Structure::InclinedDrop);
    EXPECT_DOUBLE_EQ(Round(s.jump.Depth1, 3), c.y1);
    EXPECT_DOUBLE_EQ(Round(s.jump.Depth2, 3), c.y2);
    EXPECT_DOUBLE_EQ(Round(s.basin.FloorElevation, 3), c.floor);
    EXPECT_NEAR(s.basin.Depth, c.basinDepth, c.chute ? 0.0005 : 1e-6);
    EXPECT_DOUBLE_EQ(Round(s.jump.Froude1, 2), c.froude);
    // The jump's top widths of the last pass are left in the canal top-width variables.
    EXPECT_NEAR(s.jump.ToeTopWidth, 2 + 2 * c.sideSlope * s.jump.Depth1, 0.0025);
    EXPECT_NEAR(s.jump.SequentTopWidth, 2 + 2 * c.sideSlope * s.jump.Depth2, 0.0025);
}

// Expected values: the examples of the jump rules (y1, y2, floor, basin.Depth; Froude 8.32
// for the rectangle); the trapezoid's Froude number from the hand calculation
// (python3 as calculator, same formulas in single precision): 8.437 / 8.436.
INSTANTIATE_TEST_SUITE_P(
    Examples, WorkedJump,
    ::testing::Values(JumpCase{"ChuteRectangular", 0, true, 0.114, 1.283, 99.406, 0.594, 8.32},
                      JumpCase{"InclinedRectangular", 0, false, 0.114, 1.283, 99.406, 0.6, 8.32},
                      JumpCase{"ChuteTrapezoidal", 1, true, 0.111, 1.096, 99.626, 0.374, 8.44},
                      JumpCase{"InclinedTrapezoidal", 1, false, 0.111, 1.096, 99.626, 0.35, 8.44}),
    [](const ::testing::TestParamInfo<JumpCase>& info) { return std::string(info.param.name); });

TEST(HydraulicJump, ToleranceDiffersBetweenWindows)
{
    // Hand calculation of the trapezoidal case: the chute stops after 3 passes, the
    // inclined drop after 4, both within the chute's tolerance of y1 = 0.110619. Each
    // velocity and Froude number is that of the depth the window shows, V1 = 2/((2 + y1)·y1)
    // (8.566247 for the inclined drop's), not of the pass before it (the chute's gave
    // 8.566836 once).
    DesignState chute = workedBasin(1, true);
    DesignState drop = workedBasin(1, false);
    solveStructureJump(chute, -3.0f, Structure::Chute);
    solveStructureJump(drop, -3.0f, Structure::InclinedDrop);
    EXPECT_NEAR(chute.jump.Depth1, drop.jump.Depth1, 0.001);
    for (const DesignState* s : {&chute, &drop}) {
        const double y1 = s->jump.Depth1;
        const float A1 = static_cast<float>((y1 + 2) * y1);
        EXPECT_FLOAT_EQ(s->jump.Velocity1, static_cast<float>(2 / static_cast<double>(A1)));
        EXPECT_NEAR(s->jump.Froude1, s->jump.Velocity1 / std::sqrt(9.81 * A1 / (2 + 2 * y1)), 1e-5);
    }
    EXPECT_NEAR(drop.jump.Velocity1, 8.566247, 2e-5);
}

TEST(HydraulicJump, FloorNeverAboveOutletBed)
{
    // Deep tailwater: outlet energy 100 + 2 + 0.25²/19.62 lies above the submerged
    // sequent energy over the outlet bed, so the floor would rise above it (hand: 100.57).
    for (bool chute : {true, false}) {
        DesignState s = workedBasin(0, chute);
        s.downstream.NormalDepth = 2;
        s.downstream.Velocity = 0.25f;
        if (chute)
            solveStructureJump(s, -3.0f, Structure::Chute);
        else
            solveStructureJump(s, -3.0f, Structure::InclinedDrop);
        EXPECT_EQ(s.basin.FloorElevation, 100.0f);
        EXPECT_EQ(s.basin.Depth, 0.0f);
    }
}

TEST(HydraulicJump, FailuresReachTheCaller)
{
    // A basin without width has no area.
    DesignState noWidth = workedBasin(0, true);
    noWidth.basin.ChuteWidth = 0;
    EXPECT_THROW(solveStructureJump(noWidth, -3.0f, Structure::Chute), CalcError);
}

TEST(HydraulicJump, StartValuesBelowTheToleranceStillFindTheJump)
{
    // Start values already below the tolerance give Newton no pass: the method's own pair
    // is taken instead, the worked jump (y1 0.114, y2 1.283, floor 99.406).
    DesignState tiny = workedBasin(0, true);
    tiny.jump.Depth1 = 0.0005f;
    tiny.jump.Depth2 = 0.0005f;
    ASSERT_TRUE(solveStructureJump(tiny, -3.0f, Structure::Chute));
    EXPECT_DOUBLE_EQ(Round(tiny.jump.Depth1, 3), 0.114);
    EXPECT_DOUBLE_EQ(Round(tiny.jump.Depth2, 3), 1.283);
    EXPECT_DOUBLE_EQ(Round(tiny.basin.FloorElevation, 3), 99.406);
}

} // namespace
