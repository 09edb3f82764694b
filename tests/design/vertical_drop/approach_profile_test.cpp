#include "app/checked.h"
#include "app/design_state.h"
#include "design/vertical_drop/approach_profile.h"
#include "hydraulics/hydraulics.h"
#include "tests/support/expect_close.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <utility>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;
using torlena::testing::kStationTolerance;
namespace ref = torlena::testing::reference;

namespace {

constexpr float kN = 0.015f;
constexpr float kS = 0.001f;

// Q = 1 m³/s into a 1.5 m basin (critical depth 0.356492, hand Newton as the
// solver does it) from a canal b = 1, z = 1.5, n = 0.015, S = 0.001 (normal depth
// 0.543514); control section 1.25 m (3.5·yc rounded to 0.05), inlet transition
// 2.55 m (half the top-width difference 2.63 − 1.5 over tan 12.5°, rounded).
DesignState threeReachDesign()
{
    DesignState s;
    s.Discharge = 1;
    s.basin.Width = 1.5f;
    s.control.Depth = 0.35649174f;
    s.upstream.BottomWidth = 1;
    s.upstream.SideSlope = 1.5f;
    s.upstream.ManningN = kN;
    s.upstream.BedSlope = kS;
    s.control.Length = 1.25f;
    s.transitions.InletLength = 2.55f;
    return s;
}

void expectNoNaN(const DesignState& s)
{
    for (int r = 1; r <= s.verticalDrop.ApproachProfile.rows(); ++r)
        for (int c = 1; c <= 2; ++c)
            EXPECT_TRUE(std::isfinite(s.verticalDrop.ApproachProfile(r, c))) << "row " << r;
}

// The profile's rows `first` to `last` (1-based) against the water of the reference's fine
// standard steps, `water` (its rows from the first): each depth within the velocity head
// there of the reference's, so that none stands above the energy the water has.
void expectTheWaterOfFinerSteps(const DesignState& s, const ref::ApproachRows& water, int first, int last)
{
    for (int r = first; r <= last; ++r) {
        const double y = s.verticalDrop.ApproachProfile(r, 2);
        const double depth = water.depths[static_cast<std::size_t>(r - 1)];
        const double energy = water.energies[static_cast<std::size_t>(r - 1)];
        EXPECT_NEAR(y, depth, energy - depth) << "row " << r;
    }
}

} // namespace

// Hand calculation with python3 of the same steps (stations accumulated in single
// precision, sections interpolated linearly over each reach, the first head of each
// reach from the start velocity as stored in single precision in the run).
// The depths are held to 1e-9: the same head from the unrounded velocity shifts
// them by some 3e-8.
TEST(ApproachProfile, ThreeReachesMatchHandCalculation)
{
    struct Row {
        double station, depth, b, z;
    };
    const Row expected[15] = {
        {-0.25, 0.3721989271, 1.5, 0},         {-0.5, 0.3783258044, 1.5, 0},
        {-0.75, 0.3828978610, 1.5, 0},         {-1.0, 0.3867779147, 1.5, 0},
        {-1.25, 0.3901636605, 1.5, 0},         {-1.7599999904632568, 0.4086818637, 1.4, 0.3},
        {-2.2699999809265137, 0.4239483656, 1.3, 0.6}, {-2.7799999713897705, 0.4369004789, 1.2, 0.9},
        {-3.2899999618530273, 0.4480873712, 1.1, 1.2}, {-3.799999952316284, 0.4577684477, 1.0, 1.5},
        {-4.800000190734863, 0.4597300598, 1.0, 1.5},  {-5.800000190734863, 0.4615792790, 1.0, 1.5},
        {-6.800000190734863, 0.4633457948, 1.0, 1.5},  {-7.800000190734863, 0.4650362189, 1.0, 1.5},
        {-8.800000190734863, 0.4666566827, 1.0, 1.5},
    };
    DesignState s = threeReachDesign();
    const ProfileRun run = ComputeApproachProfile(s);

    ASSERT_EQ(s.verticalDrop.ApproachProfile.rows(), 15);
    ASSERT_EQ(run.sections.size(), 15u);
    EXPECT_EQ(run.ProfileRow, 15);
    for (int r = 1; r <= 15; ++r) {
        const Row& e = expected[r - 1];
        EXPECT_DOUBLE_EQ(s.verticalDrop.ApproachProfile(r, 1), e.station) << "row " << r;
        expectWithin(s.verticalDrop.ApproachProfile(r, 2), e.depth, kRoundingTolerance) << "row " << r;
        EXPECT_NEAR(run.sections[r - 1].bottomWidth, e.b, 1e-12) << "row " << r;
        EXPECT_NEAR(run.sections[r - 1].sideSlope, e.z, 1e-12) << "row " << r;
    }
    EXPECT_FALSE(run.tookCriticalDepth); // every Newton step ends subcritical
    // Ends at −(Lc + Lt + 5) within single rounding; the start velocity of the
    // canal reach, 1/((1 + 1.5·y)·y) at y = 0.457768, stays in the run.
    EXPECT_NEAR(run.ProfileStation, -(1.25 + 2.55 + 5), 1e-5);
    EXPECT_NEAR(run.startVelocity, 1.2951751, 1e-5);
}

// What holds for any subcritical approach: stations negative and falling, depths
// rising going upstream from the brink and approaching the canal's normal depth.
TEST(ApproachProfile, DepthRisesTowardsNormalDepthUpstream)
{
    DesignState s = threeReachDesign();
    ComputeApproachProfile(s);
    const double normalDepth = 0.5435137; // hand Newton, as the solver does it
    double previousStation = 0;
    double previousDepth = s.control.Depth;
    for (int r = 1; r <= 15; ++r) {
        const double station = s.verticalDrop.ApproachProfile(r, 1);
        const double depth = s.verticalDrop.ApproachProfile(r, 2);
        EXPECT_LT(station, previousStation) << "row " << r;
        EXPECT_GT(depth, previousDepth) << "row " << r;
        EXPECT_LT(depth, normalDepth) << "row " << r;
        previousStation = station;
        previousDepth = depth;
    }
}

// Without an inlet transition there are ten rows: the control section at −Lc/5 …
// −Lc, then the canal at −Lc − 1 … −Lc − 5.
TEST(ApproachProfile, WithoutTransitionTenRows)
{
    DesignState s = threeReachDesign();
    s.transitions.InletLength = 0;
    const ProfileRun run = ComputeApproachProfile(s);
    ASSERT_EQ(s.verticalDrop.ApproachProfile.rows(), 10);
    EXPECT_EQ(run.ProfileRow, 10);
    const double stations[10] = {-0.25, -0.5, -0.75, -1.0, -1.25, -2.25, -3.25, -4.25, -5.25, -6.25};
    for (int r = 1; r <= 10; ++r)
        EXPECT_DOUBLE_EQ(s.verticalDrop.ApproachProfile(r, 1), stations[r - 1]) << "row " << r;
    for (int r = 6; r <= 10; ++r) {
        EXPECT_DOUBLE_EQ(run.sections[r - 1].bottomWidth, 1.0);
        EXPECT_DOUBLE_EQ(run.sections[r - 1].sideSlope, 1.5);
    }
    expectNoNaN(s);
}

// The inlet transition of a 2 m basin into a canal b = 1, z = 1.5 over 2 m, entered
// at 0.6 m after a 1 m control section: the five steps move linearly to the canal's
// section, widths 1.8 … 1.0 and side slopes 0.3 … 1.5. Depths and stations: hand
// calculation with python3.
TEST(ApproachProfile, TransitionMovesLinearlyIntoCanalSection)
{
    DesignState s;
    s.verticalDrop.ApproachProfile.allocate(15, 2);
    ProfileRun run;
    run.ProfileRow = 5;
    run.ProfileStation = -1;
    const float y = profileApproachReach(s.verticalDrop, run, 1, 0.6, 2, 1, 0, 1.5, kN, kS, -2);

    const double widths[5] = {1.8, 1.6, 1.4, 1.2, 1.0};
    const double slopes[5] = {0.3, 0.6, 0.9, 1.2, 1.5};
    const double stations[5] = {-1.399999976158142, -1.7999999523162842, -2.200000047683716,
                                -2.6000001430511475, -3.000000238418579};
    const double depths[5] = {0.59897473, 0.59788751, 0.59674035, 0.59553232, 0.59425960};
    ASSERT_EQ(run.sections.size(), 5u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(run.sections[k].bottomWidth, widths[k], 1e-12) << "step " << k + 1;
        EXPECT_NEAR(run.sections[k].sideSlope, slopes[k], 1e-12) << "step " << k + 1;
        EXPECT_DOUBLE_EQ(s.verticalDrop.ApproachProfile(6 + k, 1), stations[k]) << "step " << k + 1;
        expectWithin(s.verticalDrop.ApproachProfile(6 + k, 2), depths[k], kStationTolerance) << "step " << k + 1;
    }
    EXPECT_EQ(run.ProfileRow, 10);
    expectClose(y, 0.5942596);
    expectClose(run.startVelocity, 1 / 1.2); // start velocity Q/(B·y0)
}

// A run given a reach past the three of a whole profile keeps the sections of its rows on:
// rows 1-15 in the basin's rectangle (b = 2), rows 16-20 moving linearly into b = 1, z = 1.5.
TEST(ApproachProfile, RowsPastAWholeProfileKeepTheirSections)
{
    DesignState s;
    s.verticalDrop.ApproachProfile.allocate(20, 2);
    ProfileRun run;
    double y = 0.6;
    for (int reach = 0; reach < 3; ++reach)
        y = profileApproachReach(s.verticalDrop, run, 1, y, 2, 2, 0, 0, kN, kS, -1);
    profileApproachReach(s.verticalDrop, run, 1, y, 2, 1, 0, 1.5, kN, kS, -2);

    ASSERT_EQ(run.sections.size(), 20u);
    for (std::size_t r = 0; r < 15; ++r) {
        EXPECT_EQ(run.sections[r].bottomWidth, 2.0) << "row " << r + 1;
        EXPECT_EQ(run.sections[r].sideSlope, 0.0) << "row " << r + 1;
    }
    const double widths[5] = {1.8, 1.6, 1.4, 1.2, 1.0};
    const double slopes[5] = {0.3, 0.6, 0.9, 1.2, 1.5};
    for (std::size_t k = 0; k < 5; ++k) {
        EXPECT_NEAR(run.sections[15 + k].bottomWidth, widths[k], 1e-12) << "row " << 16 + k;
        EXPECT_NEAR(run.sections[15 + k].sideSlope, slopes[k], 1e-12) << "row " << 16 + k;
    }
}

// A zero control-section length (3.5·yc rounds to 0 below yc = 0.00714 m): Q =
// 0.0005 m³/s into the 1.5 m basin, critical depth 0.00270314 as the solver
// returns it (hand Newton from 1 m, which stops on the subcritical side), inlet
// transition 1.1 m. The five zero-length steps keep the brink depth at station 0, as
// the water over no length does; the transition and the canal then rise towards the
// normal depth 0.0068485, as the reference's fine standard steps do (0.0051480 at row 10,
// 0.0066210 at row 15).
TEST(ApproachProfile, ZeroControlLengthKeepsBrinkDepthThenGoesOn)
{
    DesignState s = threeReachDesign();
    s.Discharge = 0.0005f;
    s.control.Depth = 0.0027031440f;
    s.control.Length = 0;
    s.transitions.InletLength = 1.1f;
    const ProfileRun run = ComputeApproachProfile(s);
    for (int r = 1; r <= 5; ++r) {
        EXPECT_EQ(s.verticalDrop.ApproachProfile(r, 1), 0.0) << "row " << r;
        EXPECT_FALSE(std::signbit(s.verticalDrop.ApproachProfile(r, 1))) << "row " << r;
        EXPECT_EQ(s.verticalDrop.ApproachProfile(r, 2), static_cast<double>(s.control.Depth)) << "row " << r;
    }
    const ref::ApproachRows water =
        ref::approachProfile(0.0005, static_cast<double>(s.control.Depth), 1.5, {1, 1.5}, kN, kS, 0, 1.1, 64);
    expectTheWaterOfFinerSteps(s, water, 6, 15);
    EXPECT_FALSE(run.tookCriticalDepth);
    EXPECT_FALSE(water.throughCritical);
    EXPECT_NEAR(run.ProfileStation, -6.1, 1e-5);
    expectNoNaN(s);
}

namespace {

// A basin much wider than the canal (B = 2 into b = 1, z = 1.5, Q = 1): the first
// transition section (1.8 m, z = 0.3) needs at least 0.4580 m of specific energy
// to carry the discharge, while the brink's critical flow brings 0.4414 m plus
// about 0.002 m of friction (hand calculation).
DesignState wideBasinDesign()
{
    DesignState s = threeReachDesign();
    s.basin.Width = 2;
    s.control.Depth = 0.29427767f; // critical depth of 1 m³/s in 2 m, hand Newton
    s.control.Length = 1;
    s.transitions.InletLength = 2;
    return s;
}

} // namespace

// No subcritical depth exists in the wide basin's transition: each transition step takes
// its section's critical depth and the canal goes on upstream from the last one. Depths
// and critical depths: hand calculation with python3.
TEST(ApproachProfile, NoSubcriticalDepthInNarrowerTransitionTakesCriticalDepth)
{
    DesignState s = wideBasinDesign();
    const ProfileRun run = ComputeApproachProfile(s);

    EXPECT_TRUE(run.tookCriticalDepth);
    const double depths[15] = {0.3061640534, 0.3107813330, 0.3142245456, 0.3171496532, 0.3197001056,
                               0.3101808118, 0.3272406313, 0.3452628495, 0.3639417131, 0.3828868272,
                               0.4069765044, 0.4155840126, 0.4219322975, 0.4271404348, 0.4315948443};
    for (int r = 1; r <= 15; ++r)
        expectWithin(s.verticalDrop.ApproachProfile(r, 2), depths[r - 1], kRoundingTolerance) << "row " << r;
    expectNoNaN(s);
}

// A run that asks only whether the profile takes a critical depth ends at the first step
// that does (in the wide basin's design the transition's first, row 6), its rows the whole
// run's; one that takes none runs whole.
TEST(ApproachProfile, RunUntilCriticalDepthEndsAtItsFirstCriticalStep)
{
    DesignState through = wideBasinDesign();
    DesignState whole = through;
    ComputeApproachProfile(whole);
    const ProfileRun run = ComputeApproachProfile(through, ProfileStop{true, {}});
    EXPECT_TRUE(run.tookCriticalDepth);
    EXPECT_EQ(run.ProfileRow, 6);
    for (int r = 1; r <= 6; ++r)
        EXPECT_EQ(through.verticalDrop.ApproachProfile(r, 2), whole.verticalDrop.ApproachProfile(r, 2)) << "row " << r;
    expectWithin(through.verticalDrop.ApproachProfile(6, 2), 0.3101808118, kRoundingTolerance);

    DesignState subcritical = threeReachDesign();
    const ProfileRun full = ComputeApproachProfile(subcritical, ProfileStop{true, {}});
    EXPECT_FALSE(full.tookCriticalDepth);
    EXPECT_EQ(full.ProfileRow, 15);
    expectWithin(subcritical.verticalDrop.ApproachProfile(15, 2), 0.4666566827, kRoundingTolerance);
}

// A run that asks whether the water past the control section rises above a depth ends at
// the first row there that does, its rows the whole run's: the control section's own rows
// (0.372 … 0.390 m in the three-reach design) do not count, and a run that stays below runs
// whole. Rows from the hand calculation above.
TEST(ApproachProfile, RunUntilDeeperEndsAtItsFirstRowPastTheControlSectionAbove)
{
    DesignState whole = threeReachDesign();
    ComputeApproachProfile(whole);
    struct Case {
        double deeperThan;
        int lastRow;
        bool wentDeeper;
    };
    for (const Case c : {Case{0.38, 6, true}, Case{0.44, 9, true}, Case{0.47, 15, false}}) {
        DesignState s = threeReachDesign();
        ProfileStop stop;
        stop.deeperThan = c.deeperThan;
        const ProfileRun run = ComputeApproachProfile(s, stop);
        EXPECT_EQ(run.ProfileRow, c.lastRow) << c.deeperThan;
        EXPECT_EQ(run.wentDeeper, c.wentDeeper) << c.deeperThan;
        EXPECT_EQ(run.ended(), c.wentDeeper) << c.deeperThan;
        for (int r = 1; r <= c.lastRow; ++r)
            EXPECT_EQ(s.verticalDrop.ApproachProfile(r, 2), whole.verticalDrop.ApproachProfile(r, 2)) << "row " << r;
    }
}

// A canal reach entered at 0.3 m, supercritical in the canal's own section (b = 1,
// z = 1, critical depth 0.4052): Newton's method runs to the supercritical depths
// 0.294 … 0.271 (Froude 1.7 to 2.0); each step takes the subcritical depth of the
// same energy instead, found above the section's critical depth. Hand calculation
// with python3.
TEST(ApproachProfile, SupercriticalNewtonDepthGivesWayToSubcriticalOne)
{
    DesignState s;
    s.verticalDrop.ApproachProfile.allocate(5, 2);
    ProfileRun run;
    const float y = profileApproachReach(s.verticalDrop, run, 1, 0.3, 1, 1, 1, 1, kN, kS, -5);
    const double depths[5] = {0.5797829040, 0.5799224282, 0.5800605211, 0.5801972096, 0.5803325102};
    for (int r = 1; r <= 5; ++r)
        expectWithin(s.verticalDrop.ApproachProfile(r, 2), depths[r - 1], kRoundingTolerance) << "row " << r;
    expectClose(y, 0.5803325);
    EXPECT_FALSE(run.tookCriticalDepth);
}

// Designs whose Newton steps end subcritical keep exactly the profile of the
// written rule (hand calculation with python3 of that rule alone): a rectangular
// canal (b = 1.5, z = 0) into a basin of its own width, ten rows; and a slow canal
// (Q = 2, b = 1.5, z = 1, n = 0.025) into a 2 m basin, below its suggested width
// of 2.193 m (critical depth 0.46713641, control section 1.65 m, transition 3.15 m).
struct NewtonProfileCase {
    const char* name;
    float Q, yc, B, b, z, n, Lc, Lt;
    std::vector<double> depths;
};

class ApproachProfileNewton : public ::testing::TestWithParam<NewtonProfileCase> {};

TEST_P(ApproachProfileNewton, KeepsTheWrittenRule)
{
    const NewtonProfileCase& c = GetParam();
    DesignState s;
    s.Discharge = c.Q;
    s.control.Depth = c.yc;
    s.basin.Width = c.B;
    s.upstream.BottomWidth = c.b;
    s.upstream.SideSlope = c.z;
    s.upstream.ManningN = c.n;
    s.upstream.BedSlope = kS;
    s.control.Length = c.Lc;
    s.transitions.InletLength = c.Lt;
    const ProfileRun run = ComputeApproachProfile(s);

    ASSERT_EQ(s.verticalDrop.ApproachProfile.rows(), static_cast<int>(c.depths.size()));
    for (int r = 1; r <= s.verticalDrop.ApproachProfile.rows(); ++r)
        expectWithin(s.verticalDrop.ApproachProfile(r, 2), c.depths[r - 1], kRoundingTolerance) << "row " << r;
    EXPECT_FALSE(run.tookCriticalDepth);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, ApproachProfileNewton,
    ::testing::Values(
        NewtonProfileCase{"RectangularCanalOwnWidth", 1, 0.35649174f, 1.5f, 1.5f, 0, kN, 1.25f, 0,
                          {0.3721989271, 0.3783258044, 0.3828978610, 0.3867779147, 0.3901636605, 0.4009122700,
                           0.4091236612, 0.4159803442, 0.4219324207, 0.4272311580}},
        NewtonProfileCase{"SlowCanalBelowSuggestedWidth", 2, 0.46713641f, 2, 1.5f, 1, 0.025f, 1.65f, 3.15f,
                          {0.5022930764, 0.5156033587, 0.5257745050, 0.5342915313, 0.5417080787, 0.5580456335,
                           0.5726332092, 0.5859110129, 0.5981130256, 0.6093817860, 0.6176166667, 0.6250629585,
                           0.6318813155, 0.6381847772, 0.6439889158}}),
    [](const ::testing::TestParamInfo<NewtonProfileCase>& info) { return std::string(info.param.name); });

// A step whose energy equation stands above zero at the critical depth by more than
// newtonSettlingBound leaves Newton's method no subcritical depth to settle on, from any
// depth its passes reach: here Newton as the profile runs it (100 passes, settled once a
// pass moves less than 0.0001 m, kept where positive with Froude at most 1), written from
// the hydraulics with its derivative taken by hand, from starts between 0.05·yc and 20·yc,
// over sections from a narrow rectangle to a wide trapezoid and steps of none (a control
// section of no length) to 20 m. With the flow's energy a little above the critical depth's
// instead, some start settles; and the bound is close: with the equation at half of it, some
// start settles in many of the sections (a loose bound leaves Newton wandering all its
// passes where it could have told it cannot settle).
TEST(ApproachProfile, NewtonCannotSettleAboveTheSettlingBound)
{
    const double g = 9.81;
    int checked = 0;
    int settleWithinHalf = 0;
    for (double Q : {0.002, 0.5, 30.0})
        for (double b : {0.0, 0.3, 1.5, 20.0})
            for (double z : {0.0, 1.0, 3.0})
                for (double n : {0.011, 0.04})
                    for (double dx : {-0.0, -0.01, -1.0, -20.0}) {
                        if (b == 0 && z == 0)
                            continue;
                        const double w = std::sqrt(1 + z * z);
                        const auto A = [&](double y) { return (b + z * y) * y; };
                        const auto T = [&](double y) { return b + 2 * z * y; };
                        const auto P = [&](double y) { return b + 2 * w * y; };
                        const auto E = [&](double y) { return y + Q * Q / (2 * g * A(y) * A(y)); };
                        const auto f = [&](double y) {
                            return dx * Q * Q * n * n * std::pow(P(y), 4.0 / 3) / (2 * std::pow(A(y), 10.0 / 3));
                        };
                        const auto dF = [&](double y) {
                            return 1 - Q * Q * T(y) / (g * std::pow(A(y), 3)) +
                                   f(y) * (4.0 / 3 * 2 * w / P(y) - 10.0 / 3 * T(y) / A(y));
                        };
                        // g·A³ = Q²·T, bracketed and halved.
                        double lo = 1e-9, hi = 100;
                        for (int k = 0; k < 200; ++k) {
                            const double mid = (lo + hi) / 2;
                            (g * std::pow(A(mid), 3) < Q * Q * T(mid) ? lo : hi) = mid;
                        }
                        const double yc = hi;
                        const auto settlesSubcritical = [&](double H) {
                            for (int start = 0; start <= 40; ++start) {
                                double y = yc * std::pow(400.0, start / 40.0) / 20;
                                for (int pass = 0; pass < 100; ++pass) {
                                    if (!(A(y) > 0 && P(y) > 0))
                                        break;
                                    const double next = y - (E(y) + f(y) - H) / dF(y);
                                    if (!std::isfinite(next))
                                        break;
                                    const bool settled = std::fabs(next - y) < 1e-4;
                                    y = next;
                                    if (settled) {
                                        if (y > 0 && Q * Q * T(y) / (g * std::pow(A(y), 3)) <= 1)
                                            return true;
                                        break;
                                    }
                                }
                            }
                            return false;
                        };
                        const double atCritical = E(yc) + f(yc);
                        const std::optional<double> bound =
                            newtonSettlingBound(Q, b, z, n, dx, yc, atCritical);
                        if (!bound)
                            continue;
                        for (double above : {1.0001, 1.5, 10.0})
                            EXPECT_FALSE(settlesSubcritical(atCritical - *bound * above))
                                << "Q " << Q << " b " << b << " z " << z << " n " << n << " dx " << dx << " above "
                                << above;
                        EXPECT_TRUE(settlesSubcritical(atCritical + *bound))
                            << "Q " << Q << " b " << b << " z " << z << " n " << n << " dx " << dx;
                        if (settlesSubcritical(atCritical - *bound / 2))
                            ++settleWithinHalf;
                        ++checked;
                    }
    EXPECT_GT(checked, 150);
    EXPECT_GT(settleWithinHalf, checked / 5);
}

// Where the pool's rectangle meets the canal's section at once (no inlet transition), the
// water keeps its energy across the change: the subcritical depth of that energy in the
// canal, or the canal's critical depth where the energy is short of the canal's least (the
// profile passes through it there). Bracketed roots in double precision (python3):
// 0.429 m³/s at 0.194 m in 1.795 m brings 0.27135 m, the canal b 0.805, z 1 needs 0.38130 m
// at its critical depth; 1 m³/s at 0.6 m in 2 m brings 0.63539 m, above the 0.52316 m of
// the canal b 1, z 1.5; 1 m³/s at 0.5 m in 2 m brings 0.55097 m into a 1.5-m rectangle
// (least 0.53474 m).
struct SuddenChangeCase {
    const char* name;
    double Q, y, B, b, z;
    double depth;
    bool throughCritical;
};

class ApproachSuddenChange : public ::testing::TestWithParam<SuddenChangeCase> {};

TEST_P(ApproachSuddenChange, KeepsTheEnergyAcrossTheChange)
{
    const SuddenChangeCase& c = GetParam();
    bool tookCriticalDepth = false;
    const double depth = depthAcrossSuddenChange(c.Q, c.y, {c.B, 0}, {c.b, c.z}, tookCriticalDepth);
    EXPECT_NEAR(depth, c.depth, 1e-9);
    EXPECT_EQ(tookCriticalDepth, c.throughCritical);
}

INSTANTIATE_TEST_SUITE_P(
    Sections, ApproachSuddenChange,
    ::testing::Values(SuddenChangeCase{"ShortOfTheCanalsCriticalEnergy", 0.429, 0.194, 1.795, 0.805, 1,
                                       0.27254264173935827, true},
                      SuddenChangeCase{"IntoANarrowerTrapezoid", 1, 0.6, 2, 1, 1.5, 0.5952465555806152, false},
                      SuddenChangeCase{"IntoANarrowerRectangle", 1, 0.5, 2, 1.5, 0, 0.42634739261999155, false},
                      SuddenChangeCase{"SameSection", 1, 0.5, 2, 2, 0, 0.5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ApproachProfile, RowBeyondTableFails)
{
    DesignState s;
    s.verticalDrop.ApproachProfile.allocate(7, 2);
    ProfileRun run;
    profileApproachReach(s.verticalDrop, run, 1, 0.6, 2, 2, 0, 0, kN, kS, -1);
    try {
        profileApproachReach(s.verticalDrop, run, 1, 0.6, 2, 2, 0, 0, kN, kS, -1);
        FAIL() << "expected a failure";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.fault(), Fault::OutOfRange);
    }
    EXPECT_NE(s.verticalDrop.ApproachProfile(7, 2), 0.0); // rows written before the failure stay
}

// The row count is an int16: a table with room past its largest value still stops the run
// there, with an overflow, once rows up to 32767 are written.
TEST(ApproachProfile, RowCountOverflowsPastTheLargestInt16)
{
    DesignState s;
    s.verticalDrop.ApproachProfile.allocate(32770, 2);
    ProfileRun run;
    run.ProfileRow = 32760;
    try {
        profileApproachReach(s.verticalDrop, run, 1, 0.6, 2, 2, 0, 0, kN, kS, -1);
        profileApproachReach(s.verticalDrop, run, 1, 0.6, 2, 2, 0, 0, kN, kS, -1);
        FAIL() << "expected a failure";
    } catch (const CalcError& e) {
        EXPECT_EQ(e.fault(), Fault::Overflow);
    }
    EXPECT_EQ(run.ProfileRow, 32767);
    EXPECT_NE(s.verticalDrop.ApproachProfile(32767, 2), 0.0);
    EXPECT_EQ(s.verticalDrop.ApproachProfile(32768, 2), 0.0);
}

TEST(ApproachProfile, ReallocatesOnEveryCalculation)
{
    DesignState s = threeReachDesign();
    s.verticalDrop.ApproachProfile.allocate(3, 2);
    s.verticalDrop.ApproachProfile(1, 1) = 99;
    ComputeApproachProfile(s);
    EXPECT_EQ(s.verticalDrop.ApproachProfile.rows(), 15);
    EXPECT_EQ(s.verticalDrop.ApproachProfile.columns(), 2);
    EXPECT_DOUBLE_EQ(s.verticalDrop.ApproachProfile(1, 1), -0.25);
}

// A reach entered supercritical: its first step's Newton runs to the supercritical root of
// the step's energy equation F(y) = y + V²/2g + dx·V²n²/(2·R^(4/3)) − H, and the step takes
// the subcritical one instead, halved to 1e-12 of its depth from the section's critical depth
// up. Here the same halving over F written in full from the hydraulics, the head formed from
// the start velocity in single precision. The halving's every answer counts, so the depth
// must agree to the last bit, whatever the profile spares in telling a sign. Each reach is
// entered near enough its critical depth for the halves of its steps to end on their water,
// so that each is kept whole.
struct BisectedReachCase {
    const char* name;
    double Q, y0, b, z, n, S;
};

class ApproachBisectedReach : public ::testing::TestWithParam<BisectedReachCase> {};

TEST_P(ApproachBisectedReach, TakesTheHalvingOfTheFullEquation)
{
    const BisectedReachCase& c = GetParam();
    const double dx = -1;
    const double w = std::sqrt(1 + c.z * c.z);
    const auto area = [&](double y) { return (c.b + c.z * y) * y; };
    const auto radius = [&](double y) { return area(y) / (c.b + 2 * y * w); };
    const double V0 = single(c.Q / area(c.y0));
    const double V0n = V0 * c.n;
    const double H = c.S * dx + c.y0 + V0 * V0 / (2 * kGravity) - dx * V0n * V0n / (2 * std::pow(radius(c.y0), 4.0 / 3.0));
    const auto above = [&](double y) {
        const double V = c.Q / area(y);
        return y + V * V / (2 * kGravity) + dx * V * V * c.n * c.n / (2 * std::pow(radius(y), 4.0 / 3.0)) - H > 0;
    };
    const double yc = criticalDepth({c.Q, c.b, c.z});
    ASSERT_FALSE(above(yc));
    double low = yc;
    double high = 2 * yc;
    while (!above(high)) {
        low = high;
        high *= 2;
    }
    int halvings = 0;
    while (high - low > 1e-12 * high) {
        const double middle = (low + high) / 2;
        if (middle == low || middle == high)
            break;
        (above(middle) ? high : low) = middle;
        ++halvings;
    }
    EXPECT_GT(halvings, 30);

    DesignState s;
    s.verticalDrop.ApproachProfile.allocate(5, 2);
    ProfileRun run;
    profileApproachReach(s.verticalDrop, run, c.Q, c.y0, c.b, c.b, c.z, c.z, c.n, c.S, 5 * dx);
    EXPECT_EQ(s.verticalDrop.ApproachProfile(1, 2), high);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ApproachBisectedReach,
    ::testing::Values(BisectedReachCase{"Trapezoid", 1, 0.3, 1, 1, 0.015, 0.001},
                      BisectedReachCase{"SteepRoughRectangle", 0.5, 0.35, 0.6, 0, 0.035, 0.03},
                      BisectedReachCase{"LargeFlow", 80, 1.2, 8, 1.5, 0.014, 0.0002}),
    [](const ::testing::TestParamInfo<BisectedReachCase>& info) { return std::string(info.param.name); });

// A reach entered far below its critical depth (0.2 m at 4.2 m/s in a rough rectangle whose
// critical depth is 0.413 m): a step worked out in one counts the friction of that flow over
// half its metre and stands at 1.20 m, where finer steps leave the entry's own 1.085 m of
// energy, less the bed's 3 cm rise over the metre, plus 6 mm of friction: 1.060 m, or 1.027 m
// of depth (hand calculation). The steps are divided until their halves end on the same
// water: each row lies on the reference's fine standard steps.
TEST(ApproachProfile, ReachEnteredFarBelowItsCriticalDepthTakesTheWaterOfFinerSteps)
{
    DesignState s;
    s.verticalDrop.ApproachProfile.allocate(5, 2);
    ProfileRun run;
    profileApproachReach(s.verticalDrop, run, 0.5, 0.2, 0.6, 0.6, 0, 0, 0.035, 0.03, -5);
    ref::ApproachRows water;
    ref::approachReach(water, 0.5, 0.2, {0.6, 0}, {0.6, 0}, 0.035, 0.03, -5, 256);
    expectTheWaterOfFinerSteps(s, water, 1, 5);
    EXPECT_NEAR(water.depths[0], 1.027, 0.001);
    EXPECT_FALSE(run.tookCriticalDepth);
}

// Whether a stretch is kept without working out its halves is told from its ends alone; where
// it is, its halves end on the same water (each depth within kSameWater of the other's
// velocity head) and take the critical depth where it does. Here steps of the reference's standard step over sections from a narrow
// rectangle to a wide trapezoid (and transitions between them), flows from a litre a second
// to 20 m³/s, from depths near their critical depth and above it, over 5 cm to 20 m: the
// ends, their friction slopes, the rise of the step's equation (1 − F² + dx/2·dSf/dy) and the
// energy a flow short of it lacks at the critical depth, and the end two halves reach.
// Both answers occur, and the halves of each step kept end as it does.
TEST(ApproachProfile, AStretchKeptWithoutHalvesEndsAsItsHalvesDo)
{
    int kept = 0;
    int divided = 0;
    for (double Q : {0.001, 0.05, 1.0, 20.0})
        for (const auto& [from, to] : {std::pair<ref::Section, ref::Section>{{0.5, 0}, {0.5, 0}},
                                       {{3, 1.5}, {3, 1.5}},
                                       {{40, 0}, {32, 0.3}},
                                       {{2, 0}, {1, 1.5}}})
            for (double startAbove : {1.0, 1.05, 1.5, 3.0})
                for (double dx : {-0.05, -1.0, -20.0})
                    for (double n : {0.012, 0.03}) {
                        const double S = 0.001;
                        const double y0 = startAbove * ref::criticalDepth(Q, from.b, from.z);
                        const ref::Section middle{(from.b + to.b) / 2, (from.z + to.z) / 2};
                        bool wholeCritical = false;
                        const double y = ref::standardStep(Q, n, S, dx, y0, from, to, wholeCritical);
                        bool halvesCritical = false;
                        const double ym = ref::standardStep(Q, n, S, dx / 2, y0, from, middle, halvesCritical);
                        const double yh = ref::standardStep(Q, n, S, dx / 2, ym, middle, to, halvesCritical);

                        StretchEndFigures ends{ref::frictionSlope(Q, n, from, y0), ref::frictionSlope(Q, n, to, y),
                                         std::nullopt, 0, 0, 0, 0};
                        const auto aboveCritical = [&](ref::Section s, double d) {
                            return ref::specificEnergy(Q, s, d) -
                                   ref::specificEnergy(Q, s, ref::criticalDepth(Q, s.b, s.z));
                        };
                        if (wholeCritical) {
                            const double H =
                                ref::specificEnergy(Q, from, y0) + S * dx - dx * ends.startFrictionSlope / 2;
                            ends.shortfall = ref::specificEnergy(Q, to, y) + dx * ends.endFrictionSlope / 2 - H;
                        } else {
                            const double h = 1e-7 * y;
                            const auto G = [&](double d) {
                                return ref::specificEnergy(Q, to, d) + dx * ref::frictionSlope(Q, n, to, d) / 2;
                            };
                            ends.rise = (G(y + h) - G(y - h)) / (2 * h);
                            // Within one section a flow from its critical depth stands above it at
                            // the end where it does in the halves; a start near its own is asked only
                            // where the section changes.
                            ends.startAboveCritical = from.b == to.b && from.z == to.z
                                                          ? std::numeric_limits<double>::infinity()
                                                          : aboveCritical(from, y0);
                            ends.endAboveCritical = aboveCritical(to, y);
                            ends.velocityHead = ref::specificEnergy(Q, to, y) - y;
                        }
                        if (!stretchKeptWithoutHalves(dx, ends)) {
                            ++divided;
                            continue;
                        }
                        ++kept;
                        const double velocityHead = ref::specificEnergy(Q, to, y) - y;
                        const double halvesHead = ref::specificEnergy(Q, to, yh) - yh;
                        EXPECT_LE(std::fabs(y - yh), kSameWater * std::min(velocityHead, halvesHead))
                            << "Q " << Q << " b " << to.b << " y0 " << y0 << " dx " << dx << " n " << n;
                        EXPECT_EQ(wholeCritical, halvesCritical)
                            << "Q " << Q << " b " << to.b << " y0 " << y0 << " dx " << dx << " n " << n;
                    }
    EXPECT_GT(kept, 100);
    EXPECT_GT(divided, 100);
}

// The widths a remedy tries share the upstream canal's reach where it starts alike: a run
// that takes the steps kept from another, or goes on from the steps of one that stopped
// early, fills the same rows as a run of its own. Two pools wider than the canal hand it
// its critical depth (the wide basin's design, and the same 2.05 m wide); the rows are the
// hand calculation's above where the pool is 2 m.
TEST(ApproachProfile, KeptCanalStepsFillTheRowsOfARunOfItsOwn)
{
    const double depths[15] = {0.3061640534, 0.3107813330, 0.3142245456, 0.3171496532, 0.3197001056,
                               0.3101808118, 0.3272406313, 0.3452628495, 0.3639417131, 0.3828868272,
                               0.4069765044, 0.4155840126, 0.4219322975, 0.4271404348, 0.4315948443};
    DesignState wider = wideBasinDesign();
    wider.basin.Width = 2.05f;
    wider.control.Depth = SolveCriticalDepth(1, 2.05, 0);
    DesignState alone[2] = {wideBasinDesign(), wider};
    ProfileRun aloneRuns[2];
    for (int i = 0; i < 2; ++i)
        aloneRuns[i] = ComputeApproachProfile(alone[i]);

    KnownReaches known;
    // A run stopping above the canal's third row keeps only the steps before it.
    DesignState stopped = wideBasinDesign();
    ProfileStop stop;
    stop.deeperThan = 0.42;
    const ProfileRun stoppedRun = ComputeApproachProfile(stopped, stop, &known);
    EXPECT_EQ(stoppedRun.ProfileRow, 13);
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 2; ++i) {
            DesignState s = i == 0 ? wideBasinDesign() : wider;
            const ProfileRun run = ComputeApproachProfile(s, {}, &known);
            EXPECT_EQ(run.ProfileRow, 15);
            EXPECT_EQ(run.tookCriticalDepth, aloneRuns[i].tookCriticalDepth);
            EXPECT_EQ(run.startVelocity, aloneRuns[i].startVelocity);
            for (int r = 1; r <= 15; ++r) {
                EXPECT_EQ(s.verticalDrop.ApproachProfile(r, 1), alone[i].verticalDrop.ApproachProfile(r, 1))
                    << "pool " << i << " row " << r;
                EXPECT_EQ(s.verticalDrop.ApproachProfile(r, 2), alone[i].verticalDrop.ApproachProfile(r, 2))
                    << "pool " << i << " row " << r;
                if (i == 0)
                    expectWithin(s.verticalDrop.ApproachProfile(r, 2), depths[r - 1], kRoundingTolerance) << "row " << r;
            }
        }
    }
}
