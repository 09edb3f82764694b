#include "app/checked.h"
#include "app/design_state.h"
#include "design/vertical_basin.h"
#include "sheets/basin_check_sheets.h"
#include "tests/support/expect_close.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

using torlena::testing::expectClose;
using namespace torlena;
namespace ref = torlena::testing::reference;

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

// The calculation sets BasinType before the basin, and the basin check reads it.
const BasinProcedure kWithout = [](DesignState& s, VerticalBasinDisplay& d) {
    s.BasinType = 1;
    SINOBSTACULOS(s, d);
};
const BasinProcedure kWith = [](DesignState& s, VerticalBasinDisplay& d) {
    s.BasinType = 0;
    CONOBSTACULOS(s, d);
};


} // namespace

// Example of the basin without obstacles. The drop-number relations of the worked
// example (fall 2 m to the outlet bed: Yp ≈ 0.766, y2 ≈ 1.022) are held by the nappe
// routine's own test; with them the floor 0.40 m down (E2 − En = 0.4196 to the nearest
// 0.05 m) left the jump's end energy above the downstream canal's, since the nappe then
// falls 2.4 m. The floor that holds the fall it builds: E2(2 + d) − En = d at d = 0.457
// (the reference's bracketed root), rounded up to 0.50; every nappe value is that of
// the 2.5-m fall to the floor 99.50.
TEST(VerticalBasinWithout, MatchesWorkedExample)
{
    DesignState s = basinInputs();
    VerticalBasinDisplay display;
    kWithout(s, display);

    const double En = ref::normalEnergy(1, 1, 1, 0.015, 0.001);
    const double balance = ref::poolDepthBalance(1, 1, 1, 2, En);
    EXPECT_NEAR(balance, 0.457, 0.0005);
    EXPECT_FLOAT_EQ(s.BasinDepth, 0.5f);
    EXPECT_FLOAT_EQ(s.BasinDepth, static_cast<float>(ref::roundedUpDepth(balance)));
    EXPECT_FLOAT_EQ(s.BasinFloorElevation, 99.5f);

    const ref::Nappe n = ref::nappe(1, 2.5);
    expectClose(s.PoolDepth, n.Yp);
    expectClose(s.JumpDepth1, n.y1);
    expectClose(s.JumpVelocity1, 1 / n.y1);
    expectClose(s.JumpDepth2, n.y2);
    expectClose(s.BasinLength, 5 * (n.y2 - n.y1));
    expectClose(s.StructureLength, n.Ld + 5 * (n.y2 - n.y1));
    expectClose(s.JumpVelocity2, 1 / n.y2);
    // Downstream canal at normal depth 0.5948 (the solver example 0.595).
    expectClose(s.DownstreamNormalDepth, ref::normalDepth(1, 1, 1, 0.015, 0.001));
    expectClose(s.DownstreamVelocity, 1.0542480);
    // Nappe: a = −9.81·(1 + S²)/(2·Vc²) with Vc = 1/0.467, b = −S.
    expectClose(s.TrajectoryCoefA, -1.0697277);
    EXPECT_FLOAT_EQ(s.TrajectoryCoefB, -0.001f);
    // E = 0.595 + 1.05371²/19.62 = 0.65158; qs = 1.48·E^1.5 = 0.77844; Q/qs = 1.2846.
    ASSERT_TRUE(display.statusPanel1.has_value());
    EXPECT_EQ(*display.statusPanel1, "Ancho de poza calculado(B): 1.285");
    // The basin check at the design discharge passes; 0.05 m shallower it would not.
    EXPECT_TRUE(verticalDropCheckPasses(s, 1));
    s.BasinFloorElevation = 99.55f;
    EXPECT_FALSE(verticalDropCheckPasses(s, 1));
}

TEST(VerticalBasinWithout, LeavesBlockDistancesOfAnEarlierBasinWithObstacles)
{
    DesignState s = basinInputs();
    s.SegmentLength1 = 7;
    s.SegmentLength2 = 8;
    s.SegmentLength3 = 9;
    VerticalBasinDisplay display;
    kWithout(s, display);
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
    kWith(s, display);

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
        BasinFailure{"outlet above the drop, without", kWithout, [](DesignState& s) { s.OutletElevation = 103; }},
        BasinFailure{"zero basin width, without", kWithout, [](DesignState& s) { s.BasinWidth = 0; }},
        BasinFailure{"zero basin width, with", kWith, [](DesignState& s) { s.BasinWidth = 0; }},
        BasinFailure{"zero critical depth, with", kWith,
                     [](DesignState& s) { s.ControlDepth = s.DropStartDepth = 0; }},
        BasinFailure{"zero brink velocity, without", kWithout, [](DesignState& s) { s.DropStartVelocity = 0; }},
        BasinFailure{"level downstream canal, without", kWithout,
                     [](DesignState& s) { s.DownstreamBedSlope = 0; }}));

// The floor blocks' nappe relations need the upstream surface at most 3.195/4.368 =
// 0.73145 critical depths above the outlet bed: with yn = 0.595 and yc = 0.467 the
// fall must reach 0.595 − 0.73145·0.467 = 0.25341 m. Below it the drop stops with its
// own message, naming the elevations and the other basin, after writing y2 and the
// status text but no distance; a centimetre above it completes.
struct BlocksFall {
    const char* what;
    float outlet;
    bool completes;
};

class VerticalBasinBlocksFall : public ::testing::TestWithParam<BlocksFall> {};

TEST_P(VerticalBasinBlocksFall, SaysWhenTheDropIsTooSmallForTheBlocks)
{
    const BlocksFall& c = GetParam();
    const double limit = 0.595 - 3.195 / 4.368 * 0.467;
    ASSERT_NEAR(limit, 0.25341, 1e-5);
    DesignState s = basinInputs();
    s.OutletElevation = c.outlet;
    s.SegmentLength1 = -1;
    VerticalBasinDisplay display;
    if (c.completes) {
        EXPECT_NO_THROW(kWith(s, display)) << c.what;
        EXPECT_GT(s.SegmentLength1, 0) << c.what;
        return;
    }
    try {
        kWith(s, display);
        FAIL() << c.what << ": expected the drop to stop";
    } catch (const VerticalDropOutsideMethod& e) {
        const std::string text = e.what();
        EXPECT_NE(text.find("Elev. Inicio de Caída(m) y Elev. Salida(m)"), std::string::npos) << text;
        EXPECT_NE(text.find("(0.254 m)"), std::string::npos) << text;
        EXPECT_NE(text.find("Caída Vertical Sin Obstáculos"), std::string::npos) << text;
    }
    expectClose(s.JumpDepth2, 2.15 * 0.467);
    EXPECT_EQ(s.SegmentLength1, -1) << c.what;
    EXPECT_TRUE(display.statusPanel1.has_value()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Falls, VerticalBasinBlocksFall,
                         ::testing::Values(BlocksFall{"a centimetre above the limit", 101.7366f, true},
                                           BlocksFall{"a centimetre below the limit", 101.7566f, false},
                                           BlocksFall{"a fall of 0.1 m", 101.9f, false},
                                           BlocksFall{"no fall", 102, false},
                                           BlocksFall{"outlet above the drop", 103, false}));
