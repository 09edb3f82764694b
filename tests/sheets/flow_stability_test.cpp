#include "app/checked.h"
#include "app/design_state.h"
#include "app/parameters.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "hydraulics/hydraulics.h"
#include "sheets/flow_stability.h"
#include "sheets/profile_table.h"
#include "tests/support/example_designs.h"
#include "tests/support/expect_close.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;

// Expected numbers are hand calculations of the point formulas (python3 as a calculator).

namespace {

struct ShapeCase {
    const char* name;
    double y, b, Z;
    double G;
};

class ShapeFactor : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeFactor, OneMinusRTimesDPdA)
{
    const ShapeCase& c = GetParam();
    expectWithin(shapeFactor(c.y, c.b, c.Z), c.G, kRoundingTolerance);
}

// Rectangle: 1/(1 + 2·0.25). Trapezoid b = 2, Z = 1, y = 0.5: 1.676777/1.707107/1.5 =
// 0.654822, the same as 1 − R·dP/dA = 1 − (1.25/3.414214)·(2·√2/3); multiplying by
// (1 + 2·Z·u) instead would give 1.4733, above 1.
INSTANTIATE_TEST_SUITE_P(Sections, ShapeFactor,
                         ::testing::Values(ShapeCase{"rectangle", 0.5, 2, 0, 0.6666666666666666},
                                           ShapeCase{"trapezoid", 0.5, 2, 1, 0.6548220313557541}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(StabilityNumbers, PointFormulasByHand)
{
    // x = 10 m, 1 m below the control energy: θ = arctan 0.1, h = 1, cos θ = 0.995037.
    // Rectangle b = 2, y = 0.5, V = 3: D = 0.5, F = 1.357945, G = 2/3.
    StabilityNumbers r = stabilityNumbers(10, 1, 0.5, 3, 1, 2, 2, 0);
    EXPECT_NEAR(r.Nv, 0.6035309887710146, 1e-12);
    EXPECT_NEAR(r.M, 0.9220069377175129, 1e-12);
    // Trapezoid b = 2, Z = 1, y = 0.5, V = 4 at x = 20 m, 2.5 m below: A = 1.25, T = 3.
    r = stabilityNumbers(20, 2.5, 0.5, 4, 1.25, 3, 2, 1);
    EXPECT_NEAR(r.Nv, 0.8670546622718713, 1e-12);
    EXPECT_NEAR(r.M, 0.6574725992496269, 1e-12);
    EXPECT_STREQ(stabilityVerdict(r.Nv, r.M), "Flujo Estable");
}

TEST(StabilityNumbers, ValuesThatCannotBeFormedFail)
{
    EXPECT_THROW(stabilityNumbers(0, 1, 0.5, 3, 1, 2, 2, 0), CalcError);   // x = 0
    EXPECT_THROW(stabilityNumbers(10, 0, 0.5, 3, 1, 2, 2, 0), CalcError);  // h = 0
    EXPECT_THROW(stabilityNumbers(10, 1, -0.5, 3, -1, 2, 2, 0), CalcError); // D·cos θ < 0
    EXPECT_THROW(stabilityNumbers(10, 1, 0.5, 3, 1, 2, 0, 0), CalcError);  // b = 0
}

struct VerdictCase {
    const char* name;
    double Nv, M;
    const char* verdict;
};

class Verdict : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(Verdict, AgainstTheLine)
{
    EXPECT_STREQ(stabilityVerdict(GetParam().Nv, GetParam().M), GetParam().verdict);
}

INSTANTIATE_TEST_SUITE_P(
    Line, Verdict,
    ::testing::Values(VerdictCase{"on_the_line", 1.106 + 9.201 * 0.1, 0.1, "Flujo Inestable y Pulsátil"},
                      VerdictCase{"just_below", std::nextafter(1.106 + 9.201 * 0.1, 0.0), 0.1, "Flujo Estable"},
                      VerdictCase{"above", 2.03, 0.1, "Flujo Inestable y Pulsátil"},
                      VerdictCase{"no_slope_term", 1.1, 0, "Flujo Estable"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DischargeCaption, RoundedPlainText)
{
    EXPECT_EQ(dischargeCaption(1), "Q=1(M³/S)");
    EXPECT_EQ(dischargeCaption(0.5 * 1.0f), "Q=0.5(M³/S)");
    EXPECT_EQ(dischargeCaption(0.2 * 1.0f), "Q=0.2(M³/S)");
    EXPECT_EQ(dischargeCaption(0.2 * 3.14159f), "Q=0.628(M³/S)");
}

// The example one-reach chute as its calculation leaves it.
class StabilityOfExampleChute : public ::testing::Test {
protected:
    void SetUp() override
    {
        torlena::testing::FakeMessages messages;
        const ChuteOutcome out = calculateChute(torlena::testing::oneReachChute(), BasinDesignParameters{}, state, messages,
                                                ChuteShown{ControlSectionView{}, basinGridAtLoad()});
        ASSERT_TRUE(out.completed());
    }
    DesignState state;
};

TEST_F(StabilityOfExampleChute, HeadersAndStations)
{
    state.Discharge = 1;  // the captions only
    const SheetTable t = flowStabilityTable(state.Discharge, state.profile, state.control, state.chute);
    ASSERT_EQ(t.rows(), 24);
    ASSERT_EQ(t.columns(), 10);
    const std::vector<std::string> row0 = {"ESTACION", "Q=1(M³/S)", "Q=1(M³/S)", "TIPO DE", "Q=0.5(M³/S)",
                                           "Q=0.5(M³/S)", "TIPO DE", "Q=0.2(M³/S)", "Q=0.2(M³/S)", "TIPO DE"};
    const std::vector<std::string> row1 = {"( Km+m )", "Nv", "M", "REGIMEN", "Nv", "M", "REGIMEN", "Nv", "M", "REGIMEN"};
    for (int c = 0; c < 10; ++c) {
        EXPECT_EQ(t.cell(0, c), row0[size_t(c)]);
        EXPECT_EQ(t.cell(1, c), row1[size_t(c)]);
    }
    // 120 m → 112 m at 0.08: 100 m in steps of 1 m from station 1000; row 2 has only its station.
    EXPECT_EQ(t.cell(2, 0), "1+000.00");
    for (int c = 1; c < 10; ++c)
        EXPECT_EQ(t.cell(2, c), "");
    EXPECT_EQ(t.cell(3, 0), "1+001.00");
    EXPECT_EQ(t.cell(4, 0), "1+006.00");
    EXPECT_EQ(t.cell(22, 0), "1+096.00");
    EXPECT_EQ(t.cell(23, 0), "1+100.00");
}

TEST_F(StabilityOfExampleChute, ProfileFollowsTheDesignProfile)
{
    // At the design discharge the sheet's reach routine retraces the design's own
    // profile: the same energy balance from the same critical depth. Nv and M at each
    // point must be those of the design profile's depth, velocity and energy.
    const double Q = state.Discharge, b = state.chute.BottomWidth, Z = state.chute.SideSlope;
    const float yc = SolveCriticalDepth(Q, b, Z);
    const double Vc = Q / sectionArea(b, Z, yc);
    const double control = double(state.chute.StartElevation) + state.control.Rise + yc + Vc * Vc / 19.62;
    const StabilityProfile p = stabilityProfile(state.profile, state.control, state.chute, Q);
    ASSERT_EQ(p.rows.size(), 100u);
    for (int i : {1, 6, 50, 96, 100}) {
        const StabilityPoint& point = p.rows[size_t(i - 1)];
        const double y = state.chute.Profile(i, 2), V = state.chute.Profile(i, 4), E = state.chute.Profile(i, 5);
        EXPECT_FLOAT_EQ(point.x, state.chute.Profile(i, 1)) << "row " << i;
        const StabilityNumbers expected =
            stabilityNumbers(point.x, control - E, y, V, sectionArea(b, Z, y), sectionTopWidth(b, Z, y), b, Z);
        ASSERT_TRUE(point.Nv && point.M) << "row " << i;
        EXPECT_NEAR(*point.Nv, expected.Nv, 1e-4 * expected.Nv) << "row " << i;
        EXPECT_NEAR(*point.M, expected.M, 1e-3 * std::fabs(expected.M)) << "row " << i;
    }
    ASSERT_TRUE(p.end.has_value());
}

TEST_F(StabilityOfExampleChute, EveryRowJudgedForEveryDischarge)
{
    const SheetTable t = flowStabilityTable(state.Discharge, state.profile, state.control, state.chute);
    for (int r = 3; r <= 23; ++r)
        for (int c : {3, 6, 9}) {
            const std::string& verdict = t.cell(r, c);
            EXPECT_TRUE(verdict == "Flujo Estable" || verdict == "Flujo Inestable y Pulsátil")
                << "row " << r << " column " << c << ": '" << verdict << "'";
        }
}

TEST_F(StabilityOfExampleChute, AReachWithoutSlopeLeavesItsCellsEmpty)
{
    state.chute.Slope1 = 0;
    const SheetTable t = flowStabilityTable(state.Discharge, state.profile, state.control, state.chute);
    EXPECT_EQ(t.cell(2, 0), "1+000.00");
    EXPECT_EQ(t.cell(23, 0), "1+100.00");
    for (int r = 3; r <= 23; ++r)
        for (int c = 1; c < 10; ++c)
            EXPECT_EQ(t.cell(r, c), "") << "row " << r << " column " << c;
    for (int r = 3; r <= 22; ++r)
        EXPECT_EQ(t.cell(r, 0), "") << "row " << r;
}

TEST_F(StabilityOfExampleChute, NoFallLeavesTheNumbersEmptyWithoutHanging)
{
    // A reach without fall: no step advances, so θ cannot be formed anywhere.
    state.profile.DropStartElevation = state.chute.StartElevation;
    const SheetTable t = flowStabilityTable(state.Discharge, state.profile, state.control, state.chute);
    for (int r = 3; r <= 22; ++r)
        EXPECT_EQ(t.cell(r, 1), "") << "row " << r;
}

} // namespace
