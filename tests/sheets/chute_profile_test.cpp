#include "app/checked.h"
#include "app/design_state.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "sheets/chute_profile.h"
#include "tests/support/chute_reach_reference.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

using namespace torlena;
using torlena::testing::FakeMessages;
namespace ref = torlena::testing::reference;

namespace {

// A steep rectangular reach: Q = 2 m³/s, b = 1.5 m, n = 0.014, S = 0.1, bed 100 → 90 m
// (100 m long), starting near the critical depth (q²/g)^(1/3) = 0.5659 m.
constexpr double kQ = 2.0, kB = 1.5, kZ = 0.0, kN = 0.014f, kS = 0.1f;
constexpr double kY0 = 0.566f;

class ChuteProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        state.Discharge = static_cast<float>(kQ);
        state.chute.Profile.allocate(300, 5);
    }
    float runReach(double y0, double S, double zStart, double zEnd)
    {
        return profileChuteReach(state.Discharge, state.chute, position, y0, kB, kZ, kN, S, zStart, zEnd);
    }
    double col(int row, int column) const { return state.chute.Profile(row, column); }

    DesignState state;
    ProfilePosition position;
};

TEST_F(ChuteProfileTest, RowsMatchHandCalculation)
{
    const float end = runReach(kY0, kS, 100, 90);
    // Hand calculation of the standard-step Newton (python3 as calculator, single
    // precision emulated where the rules store in single):
    struct Row {
        int row;
        double station, depth, bed, velocity, energy;
    };
    const Row expected[] = {
        {1, 1.0, 0.41385445, 99.9, 3.22174478, 100.84288788},
        {2, 2.0, 0.37120393, 99.8, 3.59200358, 100.82882690},
        {100, 100.0, 0.20174845, 90.0, 6.60889149, 92.42791748},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.row);
        EXPECT_NEAR(col(e.row, 1), e.station, 1e-4);
        EXPECT_NEAR(col(e.row, 2), e.depth, 1e-6);
        EXPECT_NEAR(col(e.row, 3), e.bed, 1e-4);
        EXPECT_NEAR(col(e.row, 4), e.velocity, 1e-5);
        EXPECT_NEAR(col(e.row, 5), e.energy, 1e-4);
    }
    // The result is the iterate before the last Newton update of step 100 (hand:
    // 0.2017484158), two single steps away from the depth written in row 100.
    EXPECT_NEAR(end, 0.2017484158, 5e-9);
    EXPECT_NE(end, state.chute.Profile(100, 2));
    EXPECT_EQ(position.ProfileRow, 100);
    EXPECT_FLOAT_EQ(position.ProfileStation, 100.0f);
}

TEST_F(ChuteProfileTest, ReachWithFrictionLosesEnergyAndTendsToNormalDepth)
{
    runReach(kY0, kS, 100, 90);
    for (int row = 1; row <= 100; ++row) {
        SCOPED_TRACE(row);
        // Energy elevation = bed + depth + V²/19.62 in every row.
        EXPECT_NEAR(col(row, 5) - col(row, 3) - col(row, 2), col(row, 4) * col(row, 4) / 19.62, 2e-5);
        if (row > 1) {
            EXPECT_LT(col(row, 5), col(row - 1, 5)) << "energy must fall along the reach";
            EXPECT_LE(col(row, 2), col(row - 1, 2)) << "supercritical depth falls from critical";
            EXPECT_GE(col(row, 4), col(row - 1, 4));
            EXPECT_NEAR(col(row, 1) - col(row - 1, 1), 1.0, 1e-4);
        }
    }
    // Normal depth of this reach by Manning (hand, bisection): 0.20135 m.
    EXPECT_NEAR(col(100, 2), 0.20135, 0.001);
}

TEST_F(ChuteProfileTest, ReachesContinueStationsAndRows)
{
    const float y1 = runReach(kY0, kS, 100, 90);       // 100 m
    const float y2 = runReach(y1, 0.2, 90, 80);         // 50 m
    runReach(y2, 0.05, 80, 79);                          // 20 m
    EXPECT_EQ(position.ProfileRow, 300);
    EXPECT_NEAR(col(100, 3), 90.0, 1e-4);
    EXPECT_NEAR(col(101, 1), 100.0 + 50.0 / 100, 1e-4); // one hundredth of reach 2 beyond reach 1
    EXPECT_NEAR(col(200, 1), 150.0, 1e-3);
    EXPECT_NEAR(col(200, 3), 80.0, 1e-4);
    EXPECT_NEAR(position.ProfileStation, 170.0, 1e-3);
    EXPECT_NEAR(col(300, 3), 79.0, 1e-4);
}

TEST_F(ChuteProfileTest, RepeatedCallFromResetWritesTheSameRows)
{
    const float first = runReach(kY0, kS, 100, 90);
    const Table1<float> before = state.chute.Profile;
    position = ProfilePosition{};
    const float second = runReach(kY0, kS, 100, 90);
    EXPECT_EQ(first, second);
    for (int row = 1; row <= 100; ++row)
        for (int column = 1; column <= 5; ++column)
            EXPECT_EQ(before(row, column), state.chute.Profile(row, column));
}

TEST_F(ChuteProfileTest, TrapezoidalChannelMatchesHandCalculation)
{
    // Q = 2, b = 1, z = 1, n = 0.014, S = 0.2, bed 120 → 100 (100 m), y0 = 0.5 (hand, python).
    const float end = profileChuteReach(state.Discharge, state.chute, position, 0.5, 1.0, 1.0, kN, 0.2f, 120, 100);
    EXPECT_NEAR(col(1, 2), 0.39854604, 1e-6);
    EXPECT_NEAR(col(1, 4), 3.58818483, 1e-5);
    EXPECT_NEAR(col(100, 2), 0.19045617, 1e-6);
    EXPECT_NEAR(col(100, 5), 104.15637970, 1e-4);
    EXPECT_NEAR(end, 0.1904561073, 5e-9);
}

TEST_F(ChuteProfileTest, FailuresStopTheReach)
{
    EXPECT_THROW(runReach(kY0, 0.0, 100, 90), CalcError); // zero slope
    position = ProfilePosition{};
    EXPECT_THROW(runReach(0.0, kS, 100, 90), CalcError);   // zero start area
    position = ProfilePosition{};
    state.chute.Profile.allocate(50, 5);
    try {
        runReach(kY0, kS, 100, 90);
        FAIL() << "a row beyond the table must fail";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.fault(), Fault::OutOfRange);
    }
    EXPECT_GT(state.chute.Profile(50, 2), 0.0f) << "rows written before the failure stay";
}

// The reach followed for any discharge, as the basin check follows it row by row, against
// the bracketed standard step of the reference.
struct ReachCase {
    const char* name;
    double Q, y, b, Z, n, S, Ea, Eb;
};

class ReachEndDepthTable : public ::testing::TestWithParam<ReachCase> {};

TEST_P(ReachEndDepthTable, IsTheBracketedStandardStep)
{
    const ReachCase& c = GetParam();
    const double expected = ref::reachEndDepth({c.Q, c.b, c.Z, c.n}, c.y, c.S, c.Ea, c.Eb);
    ASSERT_FALSE(std::isnan(expected));
    ProfilePosition position;
    EXPECT_NEAR(chuteReachEndDepth(c.Q, position, c.y, c.b, c.Z, c.n, c.S, c.Ea, c.Eb), expected, 2e-6);
    EXPECT_EQ(position.ProfileRow, 100);
}

INSTANTIATE_TEST_SUITE_P(
    Reaches, ReachEndDepthTable,
    ::testing::Values(
        // The one-reach example chute from its critical depth: 120 m to 112 m at 0.08.
        ReachCase{"RectangularChute", 3, 0.8604726791381836, 1.2f, 0, 0.014f, 0.08f, 120, 112},
        ReachCase{"TrapezoidalChute", 1, 0.4051680862903595, 1, 1, 0.015, 0.1, 50, 45},
        // A reach 550.7 m long at 0.0227 entered at 0.0219 m, far below its normal depth
        // 0.0510 m (critical 0.0723 m): the flow slows down to the normal depth, still
        // supercritical, where a Newton restarted from half the last depth ran to a negative
        // depth; a step too long for the scheme to have a depth is taken in shorter
        // stretches. Then a tenth of the discharge (normal depth 0.0128 m, critical 0.0157 m).
        ReachCase{"ShallowStartSlowsToItsNormalDepth", 0.184618, 0.0218906, 2.99f, 1.22f, 0.0171f, 0.0226966f,
                  3384.7f, 3372.2f},
        ReachCase{"ShallowStartAtATenthOfTheDischarge", 0.0184618, 0.0055, 2.99f, 1.22f, 0.0171f, 0.0226966f,
                  3384.7f, 3372.2f},
        // 22 litres a second down 75.9 km at 0.03359, barely steep for so thin a flow,
        // entered at its critical depth: the first step has a depth only in 65,536
        // stretches, whose depths settle on a repeat some two thousand stretches in.
        ReachCase{"ThinFlowSettlingOverThousandsOfStretches", 0.022491, 0.0578583, 0.47986, 1.1525, 0.034105,
                  0.03359, 3125.1164, 575.6067}),
    [](const auto& info) { return std::string(info.param.name); });

// A tenth of 0.2 m³/s in a chute 2.9 m wide: critical depth 17 mm, normal depth 10 mm down
// reach 1 (333.8 m at 0.07811), whose 3.34-m steps the scheme takes oscillating about it.
// From the critical depth as the basin check takes it, the third step's Newton overshot to
// a vanishing depth and climbed back in steps shorter than its 0.00001-m stop, stopping
// 0.02 mm deep; the next step then had no supercritical depth, and the steep reach was said
// to run out of energy 10 m down. It gets through, to the reference's depth within that stop.
TEST(ChuteReachEndDepth, ANewtonStopAtAVanishingDepthIsNoRoot)
{
    const double Q = static_cast<double>(0.200562f) / 10;
    const ref::ChuteFlow flow{Q, 2.9f, 0, 0.019f};
    const double y0 = 0.0169751793; // the critical depth the check's solver gives
    ASSERT_NEAR(ref::criticalDepth(Q, flow.b, 0), y0, 0.00002);
    ASSERT_LT(ref::normalDepth(Q, flow.b, 0, flow.n, 0.07811f), y0);
    const double expected = ref::reachEndDepth(flow, y0, 0.07811f, 156.07f, 130);
    ProfilePosition position;
    EXPECT_NEAR(chuteReachEndDepth(Q, position, y0, flow.b, 0, flow.n, 0.07811f, 156.07f, 130), expected, 0.00001);
    EXPECT_EQ(position.ProfileRow, 100);
}

TEST(ChuteReachEndDepth, ZeroSlopeFails)
{
    ProfilePosition position;
    EXPECT_THROW(chuteReachEndDepth(1, position, 0.5, 1, 0, 0.015, 0, 50, 45), CalcError);
}

// The energy balance of one step written from the hydraulics: depth, velocity head and
// half the Manning friction over the step's length along the bed, for the rectangular reach.
double stepEnergy(double y, double ds, int side)
{
    const double A = kB * y;
    const double V = kQ / A;
    const double R = A / (kB + 2 * y);
    const double Sf = std::pow(V * kN / std::pow(R, 2.0 / 3.0), 2);
    return y + V * V / 19.62 + side * 0.5 * ds * Sf;
}

TEST_F(ChuteProfileTest, DeepStartTakesTheSupercriticalDepthOfEachStep)
{
    // A start 2 m deep (subcritical: the critical depth is 0.566 m) on the steep reach. Each
    // step has a deep and a shallow depth that balance its energy; the flow down a steep
    // reach takes the shallow one, so every row runs supercritical and balances the step.
    const double S = kS;
    runReach(2.0, S, 100, 90);
    const double dz = 0.1, ds = 1.0 * std::sqrt(1 + S * S);
    for (int row = 1; row <= 100; ++row) {
        SCOPED_TRACE(row);
        const double y = col(row, 2);
        EXPECT_GT(kQ / (kB * y) / std::sqrt(9.81 * y), 1.0);
        if (row == 1)
            continue; // the first step carries no friction of its start
        const double upstream = col(row - 1, 2);
        EXPECT_NEAR(stepEnergy(y, ds, +1), stepEnergy(upstream, ds, -1) + dz, 2e-4);
    }
}

TEST_F(ChuteProfileTest, MildReachWithoutSupercriticalDepthStops)
{
    // At S = 0.0005 the reach is mild (normal depth 1.356 m, above the critical 0.566 m): a
    // supercritical start 0.4 m deep (E = 0.966 m) loses about 0.0126 m of energy per metre
    // to friction and runs out of the 0.117 m above the critical energy after about 10 m,
    // before the end of the 20-m reach.
    try {
        runReach(0.4, 0.0005, 100, 99.99);
        FAIL() << "the flow cannot stay supercritical down the whole reach";
    } catch (const ChuteFlowNotSupercritical& stop) {
        EXPECT_GT(stop.station, 0.0f);
        EXPECT_LT(stop.station, 20.0f);
        const int written = position.ProfileRow - 1;
        ASSERT_GT(written, 0);
        const double y = col(written, 2);
        EXPECT_GT(kQ / (kB * y) / std::sqrt(9.81 * y), 1.0) << "the rows before stay supercritical";
    }
}

// Where a supercritical flow from `y0` down a rectangular reach runs out of energy: the
// same energy balance taken in horizontal steps of a centimetre, each step's depth
// bracketed below the least of its residual; the distance at the end of the first step
// without one. Infinity when the flow gets `length` down.
double fineStopDistance(double Q, double b, double n, double S, double y0, double length)
{
    const double h = 0.01, ds = h * std::sqrt(1 + S * S), dz = h * S;
    const auto velocityHead = [&](double y) { return std::pow(Q / (b * y), 2) / (2 * 9.81); };
    const auto friction = [&](double y) {
        const double A = b * y, R = A / (b + 2 * y);
        return std::pow(Q / A * n / std::pow(R, 2.0 / 3.0), 2);
    };
    double y = y0;
    for (long step = 0; step * h < length; ++step) {
        const double H = y + dz + velocityHead(y) - (step == 0 ? 0 : friction(y) * ds / 2);
        const auto residual = [&](double d) { return d + velocityHead(d) + friction(d) * ds / 2 - H; };
        // The least of the residual by golden sections below twice the critical depth.
        double lo = 1e-4, hi = 2 * std::cbrt(Q * Q / (9.81 * b * b));
        for (int i = 0; i < 200; ++i) {
            const double a = lo + (hi - lo) * 0.382, c = lo + (hi - lo) * 0.618;
            (residual(a) < residual(c) ? hi : lo) = residual(a) < residual(c) ? c : a;
        }
        const double bottom = (lo + hi) / 2;
        if (residual(bottom) > 0)
            return (static_cast<double>(step) + 1) * h;
        lo = 1e-4;
        hi = bottom;
        for (int i = 0; i < 200; ++i) {
            const double mid = (lo + hi) / 2;
            (residual(mid) > 0 ? lo : hi) = mid;
        }
        y = (lo + hi) / 2;
    }
    return INFINITY;
}

TEST_F(ChuteProfileTest, LongMildReachStopsWhereTheFlowRunsOutOfEnergy)
{
    // The mild reach of MildReachWithoutSupercriticalDepthStops, 17.8 km long: its steps
    // are 178 m, and the flow from 0.4 m runs out of energy about 10 m down the first.
    // The stop names the place a profile in centimetre steps finds, to the centimetre of
    // the message.
    const double S = 0.0005, length = 17800;
    const double expected = fineStopDistance(kQ, kB, kN, S, 0.4, length);
    ASSERT_LT(expected, 20.0);
    try {
        runReach(0.4, S, 100, 100 - length * S);
        FAIL() << "the flow cannot stay supercritical down the reach";
    } catch (const ChuteFlowNotSupercritical& stop) {
        EXPECT_NEAR(stop.station, expected, 0.02);
    }
}

// The supercritical root of `residual` (a depth's energy balance, falling from +inf at a
// vanishing depth to a least value below `ceiling` and rising again): the least value by
// golden sections, then the root below it by bisection. Nothing when the least value is
// above 0.
template <class Residual>
std::optional<double> shallowRoot(const Residual& residual, double ceiling)
{
    double lo = 1e-4, hi = ceiling;
    for (int i = 0; i < 200; ++i) {
        const double a = lo + (hi - lo) * 0.382, c = lo + (hi - lo) * 0.618;
        (residual(a) < residual(c) ? hi : lo) = residual(a) < residual(c) ? c : a;
    }
    const double bottom = (lo + hi) / 2;
    if (residual(bottom) > 0)
        return std::nullopt;
    lo = 1e-4;
    hi = bottom;
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (residual(mid) > 0 ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Where a rectangular reach `length` long, entered at `y0`, stops when its first step (a
// hundredth of the reach, counting no friction of its start) gets through and the flow
// runs out of energy in the second: that step walked in horizontal centimetres of the same
// energy balance from the first step's depth; the station of the first centimetre without a
// supercritical depth. Infinity when the second step gets through.
double stopInSecondStep(double Q, double b, double n, double S, double length, double y0)
{
    const auto velocityHead = [&](double y) { return std::pow(Q / (b * y), 2) / (2 * 9.81); };
    const auto friction = [&](double y) {
        const double A = b * y, R = A / (b + 2 * y);
        return std::pow(Q / A * n / std::pow(R, 2.0 / 3.0), 2);
    };
    const double ceiling = 2 * std::cbrt(Q * Q / (9.81 * b * b));
    const double step = length / 100;
    const double H1 = y0 + step * S + velocityHead(y0);
    const std::optional<double> y1 = shallowRoot(
        [&](double d) { return d + velocityHead(d) + friction(d) * step * std::sqrt(1 + S * S) / 2 - H1; }, ceiling);
    if (!y1)
        return -1;
    const double h = 0.01, ds = h * std::sqrt(1 + S * S), dz = h * S;
    double y = *y1;
    for (long k = 1; k * h <= step; ++k) {
        const double H = y + dz + velocityHead(y) - friction(y) * ds / 2;
        const std::optional<double> next =
            shallowRoot([&](double d) { return d + velocityHead(d) + friction(d) * ds / 2 - H; }, ceiling);
        if (!next)
            return step + static_cast<double>(k) * h;
        y = *next;
    }
    return INFINITY;
}

TEST(ChuteProfileMildStep, StopsWhereACentimetreWalkFromTheStepStops)
{
    // A 5,612-m reach at 0.00966, mild for 8.888 m³/s in a 1.462-m rectangular chute
    // (n 0.0175, critical depth 1.556 m): its first 56-m step brings the flow from each start
    // to about 1.552 m, and in the second the flow runs out of energy a little short of its
    // end. Stretches that grow too long on the way carried the flow past that place (by up
    // to 0.77 m) and the step was then divided in thousands of stretches to stop after all.
    const double Q = 8.888, b = 1.462, n = 0.0175, S = 0.00966, length = 5612;
    for (double y0 : {0.8, 0.884, 1.0, 1.1}) {
        SCOPED_TRACE(y0);
        const double expected = stopInSecondStep(Q, b, n, S, length, y0);
        ASSERT_GT(expected, length / 100);
        ASSERT_LT(expected, length / 50);
        DesignState state;
        state.Discharge = static_cast<float>(Q);
        state.chute.Profile.allocate(100, 5);
        ProfilePosition position;
        try {
            profileChuteReach(state.Discharge, state.chute, position, y0, b, 0, n, S, 100, 100 - length * S);
            FAIL() << "the flow cannot stay supercritical down the reach";
        } catch (const ChuteFlowNotSupercritical& stop) {
            EXPECT_NEAR(stop.station, expected, 0.02);
        }
    }
}

TEST(ChuteProfileDesign, StartFromASubcriticalCanalDepthRunsSupercriticalDownTheReach)
{
    // A supercritical canal (S = 0.02: normal depth 0.3573 m) into a chute 6 m wide, started,
    // as the user answers, from the canal's normal depth: in the wide chute that depth runs
    // subcritical (V = 3/(6·0.3573) = 1.40 m/s, F = 0.75). Down the steep reach the flow must
    // take the supercritical depth of each step, and the jet leaves the chute fast enough to
    // land in the basin below it.
    ChuteBoxes boxes = torlena::testing::oneReachChute();
    boxes.upstreamBedSlope = "0.02";
    boxes.chuteBottomWidth = "6";
    boxes.basinWidth = "6";
    DesignState state;
    FakeMessages messages;
    messages.answers = {true};
    const ChuteOutcome out =
        calculateChute(boxes, BasinDesignParameters{}, state, messages, {ControlSectionView{}, basinGridAtLoad()});
    ASSERT_TRUE(out.completed()) << (messages.texts().empty() ? "" : messages.texts().back());
    for (int row = 1; row <= 100; ++row) {
        const double y = state.chute.Profile(row, 2);
        EXPECT_GT(3.0 / (6.0 * y) / std::sqrt(9.81 * y), 1.0) << "row " << row;
    }
    EXPECT_GE(state.profile.RampTopElevation, state.basin.FloorElevation);
    EXPECT_LE(state.profile.RampTopElevation, state.profile.DropStartElevation);
    EXPECT_GT(state.profile.CurveHorizontalLength, 0.0f);
}

// The standard step of a rectangular reach in `steps` equal steps of the same scheme
// (energy at each end, half the friction of each), each step's depth bracketed on the
// supercritical side: the depths at the ends of the steps.
std::vector<double> fineProfile(double Q, double b, double n, double S, double length, double y0, int steps)
{
    const double ds = length * std::sqrt(1 + S * S) / steps, dz = length * S / steps;
    const auto velocityHead = [&](double y) { return std::pow(Q / (b * y), 2) / (2 * 9.81); };
    const auto friction = [&](double y) {
        const double A = b * y, R = A / (b + 2 * y);
        return std::pow(Q / A * n / std::pow(R, 2.0 / 3.0), 2);
    };
    std::vector<double> depths;
    double y = y0;
    for (int step = 0; step < steps; ++step) {
        const double H = y + dz + velocityHead(y) - (step == 0 ? 0 : friction(y) * ds / 2);
        const auto residual = [&](double d) { return d + velocityHead(d) + friction(d) * ds / 2 - H; };
        // Below the critical depth the residual falls as the depth rises.
        double lo = 1e-4, hi = std::cbrt(Q * Q / (9.81 * b * b));
        for (int i = 0; i < 100; ++i) {
            const double mid = (lo + hi) / 2;
            (residual(mid) > 0 ? lo : hi) = mid;
        }
        y = (lo + hi) / 2;
        depths.push_back(y);
    }
    return depths;
}

TEST(ChuteProfileDesign, LongStepsOfASupercriticalReachAreDividedNotRefused)
{
    // A reach 877 m long at 0.017, steps of 8.77 m: Q 0.096; chute b 0.52, Z 0, n 0.02
    // (critical depth 0.1515 m, normal depth by hand 0.1400 m, supercritical). In a step
    // that long the scheme's friction term leaves no supercritical depth at 17.54 m; in
    // shorter stretches it has one, and the reach runs down to its normal depth as the
    // profile in 4,000 steps does.
    ChuteBoxes boxes;
    boxes.discharge = "0.096";
    boxes.upstreamBottomWidth = "0.24";
    boxes.upstreamSideSlope = "0";
    boxes.upstreamRoughness = "0.026";
    boxes.upstreamBedSlope = "0.0008";
    boxes.chuteBottomWidth = "0.52";
    boxes.chuteSideSlope = "0";
    boxes.chuteRoughness = "0.02";
    boxes.slopeReach1 = "0.017";
    boxes.downstreamBottomWidth = "0.43";
    boxes.downstreamSideSlope = "1.5";
    boxes.downstreamRoughness = "0.016";
    boxes.downstreamBedSlope = "0.0005";
    boxes.basinWidth = "0.55";
    boxes.basinSideSlope = "0";
    boxes.chuteStartElevation = "114.91";
    boxes.trajectoryStartElevation = "100";
    boxes.outletElevation = "98.154";
    boxes.startStation = "0";
    DesignState state;
    state.basin.Type.grid = GridBasin::Rectangular;
    FakeMessages messages;
    const ChuteOutcome out =
        calculateChute(boxes, BasinDesignParameters{}, state, messages, {ControlSectionView{}, basinGridAtLoad()});
    ASSERT_TRUE(out.completed()) << (messages.texts().empty() ? "" : messages.texts().back());
    const std::vector<double> fine = fineProfile(0.096, 0.52, 0.02, 0.017, 14.91 / 0.017, state.control.Depth, 4000);
    for (int row = 1; row <= 100; ++row) {
        SCOPED_TRACE(row);
        const double y = state.chute.Profile(row, 2);
        EXPECT_GT(0.096 / (0.52 * y) / std::sqrt(9.81 * y), 1.0);
        // The 100-step scheme swings about the normal depth over its first long steps (its
        // first step counts no friction of its start); past them it runs with the fine one.
        if (row > 20) {
            EXPECT_NEAR(y, fine[static_cast<size_t>(row * 40 - 1)], 1e-4);
        }
    }
    EXPECT_NEAR(fine.back(), 0.1400, 0.0001);
    EXPECT_NEAR(state.control.DropStartDepth, 0.1400, 0.0001);
}

TEST(ChuteProfileDesign, MildReachStopsWithItsMessage)
{
    // The example's third reach laid at 0.001 from 113 m to 112 m (1000 m, mild: its normal
    // depth runs subcritical) slows the flow to critical: the design stops and names it.
    ChuteBoxes boxes = torlena::testing::threeReachChute();
    boxes.slopeReach3 = "0.001";
    DesignState state;
    const DesignState before = state;
    FakeMessages messages;
    const ChuteOutcome out =
        calculateChute(boxes, BasinDesignParameters{}, state, messages, {ControlSectionView{}, basinGridAtLoad()});
    EXPECT_EQ(out.end, ChuteCalculationEnd::SubcriticalChute);
    ASSERT_EQ(messages.texts().size(), 1u);
    EXPECT_EQ(messages.texts()[0].rfind("El flujo en el canal de la rápida no es supercrítico: en el tramo 3, a ", 0),
              0u);
    EXPECT_NE(messages.texts()[0].find("Aumente la Pendiente tramo 3(S3) o reduzca la Rugosidad(n) del canal de la "
                                       "rápida."),
              std::string::npos);
    EXPECT_FALSE(out.resultMenusEnabled);
    EXPECT_FLOAT_EQ(state.profile.StructureLength, before.profile.StructureLength); // nothing reaches the readers
}

} // namespace
