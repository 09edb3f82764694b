#include "app/checked.h"
#include "app/design_state.h"
#include "app/numtext.h"
#include "basins/basin_grid.h"
#include "design/chute/chute_calculation.h"
#include "design/chute/chute_trajectory.h"
#include "hydraulics/hydraulics.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

using namespace torlena;
using torlena::testing::FakeMessages;

namespace {

// The jet of the worked example: V = 5 m/s and S = 0.1 at the end of the chute, so
// a = −9.81·1.01/(4.5·25) = −0.088072 and b = −0.1; P.C. at 100 m, basin floor 3 m below.
DesignState workedJet(float entryRampSlope)
{
    DesignState s;
    s.control.DropStartVelocity = 5;
    s.chute.LastReachSlope = 0.1f;
    s.profile.DropStartElevation = 100;
    s.basin.FloorElevation = 97;
    s.profile.EntryRampSlope = entryRampSlope;
    return s;
}

TEST(ChuteTrajectoryGeometry, WorkedJet)
{
    // Tangent point xT = −(1 + b·Z1)/(2·a·Z1): 2.2709 for Z1 = 2, 1.3247 for Z1 = 3;
    // the floor 3 m down is reached at xF = 5.2962, so the least ramp slope
    // −1/(2·a·xF + b) is 0.9682 (values of the worked example).
    const double a = -0.088072, b = -0.1;
    EXPECT_NEAR(tangentPointX(a, b, 2), 2.2709, 5e-5);
    EXPECT_NEAR(tangentPointX(a, b, 3), 1.3247, 5e-5);
    const double xF = floorReachX(a, b, 3);
    EXPECT_NEAR(xF, 5.2962, 5e-5);
    EXPECT_NEAR(leastEntryRampSlope(a, b, xF), 0.9682, 5e-5);
    // Chute 2 m wide, Z1 = 2, 3 m down to the floor, Froude 4: 2 + 12·√1.25/12.
    EXPECT_NEAR(maxBasinWidth(2, 2, 3, 4), 3.11803, 5e-6);
}

struct TrajectoryCase {
    const char* name;
    float typedSlope;
    double slope;    // profile.EntryRampSlope afterwards
    double xT;       // profile.CurveHorizontalLength
    double below;    // profile.DropStartElevation − profile.RampTopElevation
    std::vector<std::string> messages;
    const char* correctedSlope; // nullptr: not corrected
};

class ChuteTrajectoryRamp : public ::testing::TestWithParam<TrajectoryCase> {};

TEST_P(ChuteTrajectoryRamp, TangentPointAndRampCheck)
{
    const TrajectoryCase& c = GetParam();
    DesignState s = workedJet(c.typedSlope);
    FakeMessages messages;
    const ChuteTrajectoryOutcome outcome = chuteTrajectory(s.chute, s.control, s.basin, s.profile, messages);
    EXPECT_FALSE(outcome.stopped);
    EXPECT_NEAR(s.profile.TrajectoryCoefA, -0.088072, 5e-7);
    EXPECT_FLOAT_EQ(s.profile.TrajectoryCoefB, -0.1f);
    EXPECT_FLOAT_EQ(s.profile.EntryRampSlope, static_cast<float>(c.slope));
    EXPECT_NEAR(s.profile.CurveHorizontalLength, c.xT, 5e-5);
    EXPECT_NEAR(100.0 - s.profile.RampTopElevation, c.below, 5e-5);
    EXPECT_EQ(messages.texts(), c.messages);
    if (c.correctedSlope)
        EXPECT_EQ(outcome.correctedEntryRampSlope, std::string(c.correctedSlope));
    else
        EXPECT_FALSE(outcome.correctedEntryRampSlope.has_value());
}

// Expected values: the worked example (Z1 = 2: 2.2709 and 0.6813 below; Z1 = 3: 1.3247 and
// 0.2870 below; Z1 = 0.5 is below the least slope 0.9682 and becomes 1, giving 5.1095 and
// 2.8102 below). Z1 = 0.9685, just above the least slope, passes (hand: xT 5.2941, 2.99785 below,
// just short of the floor).
INSTANTIATE_TEST_SUITE_P(
    WorkedJet, ChuteTrajectoryRamp,
    ::testing::Values(
        TrajectoryCase{"RampTwo", 2, 2, 2.2709, 0.6813, {}, nullptr},
        TrajectoryCase{"RampThree", 3, 3, 1.3247, 0.2870, {}, nullptr},
        TrajectoryCase{"TooFlatIsCorrected", 0.5f, 1, 5.1095, 2.8102,
                       {"El Talud(Z) de la rampa de ingreso a la poza debe ser >=1"}, "1"},
        TrajectoryCase{"JustAboveLeastSlopePasses", 0.9685f, 0.9685f, 5.2941, 2.99785, {}, nullptr}),
    [](const ::testing::TestParamInfo<TrajectoryCase>& info) { return std::string(info.param.name); });

TEST(ChuteTrajectory, RampNotSteeperThanLastReachStops)
{
    // Z1·S = 10·0.1 = 1: the ramp falls no faster than the reach, P.T. would lie at P.C.
    DesignState s = workedJet(10);
    s.profile.CurveHorizontalLength = 7;
    FakeMessages messages;
    const ChuteTrajectoryOutcome outcome = chuteTrajectory(s.chute, s.control, s.basin, s.profile, messages);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(kRampNotSteeperMessage) + "10"});
    EXPECT_FLOAT_EQ(s.profile.CurveHorizontalLength, 7.0f); // no tangent point drawn from it
    EXPECT_FLOAT_EQ(s.profile.EntryRampSlope, 10.0f);
}

TEST(ChuteTrajectory, ZeroRampSlopeFails)
{
    DesignState s = workedJet(0);
    FakeMessages messages;
    EXPECT_THROW(chuteTrajectory(s.chute, s.control, s.basin, s.profile, messages), CalcError);
}

struct CorrectionCase {
    const char* name;
    double Zmin;
    float S;
    std::optional<double> slope;
};

class EntryRampCorrection : public ::testing::TestWithParam<CorrectionCase> {};

TEST_P(EntryRampCorrection, PicksASlopeInsideBothLimits)
{
    const CorrectionCase& c = GetParam();
    const std::optional<double> slope = correctedEntryRampSlope(c.Zmin, c.S);
    ASSERT_EQ(slope.has_value(), c.slope.has_value());
    if (slope) {
        EXPECT_NEAR(*slope, *c.slope, 1e-9);
    }
}

// The limits: at least Zmin, and Z·S below 1 (1/0.368 = 2.7173913). The worked jet keeps
// the next 0.05 step 0.025 above its least slope; the reported chute (least slope between
// 2.675 and 2.70) gets 2.70 where that step, 2.75, is too flat; closer to 1/S the first
// 0.01, 0.001 or finer step above the least slope, so that a slope that completes is never
// missed: 1.8972·0.527 = 0.99982 while 1.898·0.527 = 1.0002; above 2.7173913 none.
INSTANTIATE_TEST_SUITE_P(
    Limits, EntryRampCorrection,
    ::testing::Values(CorrectionCase{"WorkedJet", 0.9682, 0.1f, 1.0},
                      CorrectionCase{"SteepChute", 2.69, 0.368f, 2.7},
                      CorrectionCase{"HundredthStep", 2.705, 0.368f, 2.71},
                      CorrectionCase{"ThousandthStep", 2.7155, 0.368f, 2.716},
                      CorrectionCase{"TenThousandthStep", 1.89715, 0.527f, 1.8972},
                      CorrectionCase{"MillionthStep", 2.7173905, 0.368f, 2.717391},
                      CorrectionCase{"NoneBetween", 2.7173914, 0.368f, std::nullopt}),
    [](const ::testing::TestParamInfo<CorrectionCase>& info) { return std::string(info.param.name); });

TEST(ChuteTrajectory, NoSlopeBetweenTheLimitsStops)
{
    // A floor one single-precision step (1.2e-10 m) below P.C. at 0.001 m: the jet reaches
    // it after xF ≈ 1.2e-9 m, so the least slope 1/(0.1 + 2·0.088072·xF) = 9.9999998 leaves
    // no slope, to a millionth, that is steeper than the reach itself: 9.999999 is below
    // the least slope and 10·0.1 reaches 1 (a floor a little deeper leaves 9.999999).
    DesignState s = workedJet(2);
    s.profile.DropStartElevation = 0.001f;
    s.basin.FloorElevation = std::nextafter(0.001f, 0.0f);
    FakeMessages messages;
    const ChuteTrajectoryOutcome outcome = chuteTrajectory(s.chute, s.control, s.basin, s.profile, messages);
    EXPECT_TRUE(outcome.stopped);
    EXPECT_FALSE(outcome.correctedEntryRampSlope.has_value());
    ASSERT_TRUE(outcome.noSlopeAbove.has_value());
    EXPECT_NEAR(*outcome.noSlopeAbove, 9.9999998, 1e-7);
    EXPECT_FLOAT_EQ(s.profile.EntryRampSlope, 2.0f);
    EXPECT_TRUE(messages.log.empty()); // the calculation tells it, with what to type
    // Both limits as slopes a user types: the least not below 9.9999998 is 10, which is as
    // flat as the reach (10·0.1 reaches 1 in single precision).
    EXPECT_EQ(rampLimitsMessage(*outcome.noSlopeAbove, 0.1f, std::string("0.99")),
              std::string(kEntryRampSlopeMessage) + "10" + kRampLimitsMessage + "10" + kRampLimitsChange +
                  " a 0.99 o menos");
}

struct LimitCase {
    const char* name;
    float S;
    double notSteeper; // the least slope whose product with S reaches 1 as stored
};

class RampSlopeLimit : public ::testing::TestWithParam<LimitCase> {};

// The limit a stop names is the first slope (to three decimals) that fails: one
// thousandth less passes.
TEST_P(RampSlopeLimit, NamedSlopeFailsTheOneBelowPasses)
{
    const LimitCase& c = GetParam();
    const double named = leastSlopeNotSteeperThan(c.S);
    EXPECT_NEAR(named, c.notSteeper, 1e-12);
    const auto product = [&](double Z) { return static_cast<float>(static_cast<double>(static_cast<float>(Z)) * c.S); };
    EXPECT_GE(product(named), 1.0f);
    EXPECT_LT(product(named - 0.001), 1.0f);
}

// 1/0.368 = 2.71739: 2.718 is the first thousandth at or past it (Round would name 2.717,
// which passes); 1/0.3 = 3.3333: 3.334; 1/0.1 = 10 exactly, as stored.
INSTANTIATE_TEST_SUITE_P(Reaches, RampSlopeLimit,
                         ::testing::Values(LimitCase{"SteepChute", 0.368f, 2.718}, LimitCase{"Third", 0.3f, 3.334},
                                           LimitCase{"Tenth", 0.1f, 10}),
                         [](const ::testing::TestParamInfo<LimitCase>& info) { return std::string(info.param.name); });

// The reported steep chute: Q 0.31; canals b 0.69, Z 0, n 0.016, S 0.0005; chute b 0.54,
// n 0.014, S 0.368 from `start` to `end`; basin 0.68; Z1 0.67; k 6 %. The downstream canal
// runs on 30 % here: as reported, 0.83 m of tailwater over an outlet a hair below the end
// of the chute drowns the jump; a steep canal asks only its critical energy, and the jump
// forms on the floor held at the outlet bed.
ChuteBoxes steepChute(const char* start, const char* end, const char* outlet)
{
    ChuteBoxes b = torlena::testing::oneReachChute();
    b.discharge = "0.31";
    b.upstreamBottomWidth = b.downstreamBottomWidth = "0.69";
    b.upstreamSideSlope = b.downstreamSideSlope = "0";
    b.upstreamRoughness = b.downstreamRoughness = "0.016";
    b.upstreamBedSlope = "0.0005";
    b.downstreamBedSlope = "0.3";
    b.chuteBottomWidth = "0.54";
    b.slopeReach1 = "0.368";
    b.chuteStartElevation = start;
    b.trajectoryStartElevation = end;
    b.outletElevation = outlet;
    b.basinWidth = "0.68";
    b.entryRampSlope = "0.67";
    b.submergencePercent = "6";
    return b;
}

// A chute whose basin floor is held a hair below its end: no ramp slope lies between the
// limits. The stop names the outlet elevation at which the same calculation finds one:
// typed, the design completes.
TEST(ChuteTrajectory, NoSlopeStopNamesAnOutletThatCompletes)
{
    ChuteBoxes b = steepChute("3.97", "1", "0.99999995");
    const auto run = [&](const ChuteBoxes& boxes, FakeMessages& messages) {
        DesignState state;
        return calculateChute(boxes, BasinDesignParameters{}, state, messages, {ControlSectionView{}, basinGridAtLoad()});
    };
    FakeMessages stopped;
    EXPECT_EQ(run(b, stopped).end, ChuteCalculationEnd::RampNotSteeper);
    EXPECT_EQ(stopped.texts().back(), std::string(kEntryRampSlopeMessage) + "2.718" + kRampLimitsMessage + "2.718" +
                                          kRampLimitsChange + " a 0.99 o menos");
    b.outletElevation = "0.99";
    FakeMessages typed;
    EXPECT_TRUE(run(b, typed).completed());
}

TEST(ChuteTrajectory, SteepChuteRampCorrectedBelowTheLastReach)
{
    // From 102.97 to 100; outlet 99.987. The next 0.05 step above the least slope, 2.75, is
    // flatter than the reach (2.75·0.368 > 1); 2.70 completes.
    const ChuteBoxes b = steepChute("102.97", "100", "99.987");
    BasinDesignParameters basinDesignParameters;
    DesignState state;
    FakeMessages messages;
    const ChuteOutcome out = calculateChute(b, basinDesignParameters, state, messages, {ControlSectionView{}, basinGridAtLoad()});
    EXPECT_TRUE(out.completed());
    EXPECT_EQ(out.correctedEntryRampSlope, std::string("2.7"));
    EXPECT_FLOAT_EQ(state.profile.EntryRampSlope, 2.7f);
    const std::vector<std::string> texts = messages.texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(kEntryRampSlopeMessage) + "2.7"), 1);
}

struct BasinWidthCase {
    const char* name;
    float basinWidth;
    bool told;
};

class ChuteBasinWidth : public ::testing::TestWithParam<BasinWidthCase> {};

TEST_P(ChuteBasinWidth, MessageWhenNotNarrowerThanTheJet)
{
    // Bmax = 3.11803 (chute 2 m wide, Z1 = 2, 3 m down to the floor, Froude 4).
    DesignState s;
    s.chute.BottomWidth = 2;
    s.profile.EntryRampSlope = 2;
    s.profile.DropStartElevation = 100;
    s.basin.FloorElevation = 97;
    s.control.DropStartFroude = 4;
    s.basin.ChuteWidth = GetParam().basinWidth;
    FakeMessages messages;
    checkChuteBasinWidth(s.chute, s.control, s.profile, s.basin, messages);
    if (GetParam().told)
        EXPECT_EQ(messages.texts(), std::vector<std::string>{"Ancho de poza debe ser menor de: 3.118"});
    else
        EXPECT_TRUE(messages.log.empty());
}

INSTANTIATE_TEST_SUITE_P(WorkedExample, ChuteBasinWidth,
                         ::testing::Values(BasinWidthCase{"Wider", 3.2f, true},
                                           BasinWidthCase{"Narrower", 3.1f, false},
                                           BasinWidthCase{"EqualInSingle", 3.1180339f, true}),
                         [](const ::testing::TestParamInfo<BasinWidthCase>& info) {
                             return std::string(info.param.name);
                         });

// The energy above the toe: Q = 1, a rectangular basin 1 m wide, no velocity, P.C.
// 0.6 m above the floor with 0.3 m of water (0.9 m), or 0.4 m above it (0.7 m).
DesignState fallOnto(float dropAboveFloor)
{
    DesignState s;
    s.Discharge = 1;
    s.basin.ChuteWidth = 1;
    s.control.DropStartDepth = 0.3f;
    s.control.DropStartVelocity = 0;
    s.profile.DropStartElevation = dropAboveFloor;
    s.profile.OutletElevation = 0;
    return s;
}

TEST(ChuteJumpStart, ToeDepthAndRectangularSequentDepth)
{
    // Toe depth 0.289 for 0.9 m of energy (the toe-depth example); sequent start value by
    // hand: −y1/2 + √(y1²/4 + 2·1²/(9.81·y1)) = 0.70832 with y1 = 0.2886925.
    DesignState s = fallOnto(0.6f);
    startChuteJump(s.jump, s.Discharge, s.control, s.profile, s.basin);
    EXPECT_NEAR(s.jump.Depth1, 0.2886925, 1e-6);
    EXPECT_NEAR(s.jump.Depth2, 0.7083156, 1e-6);
}

TEST(ChuteJumpStart, NoToeDepthStartsFromHalfTheCriticalDepth)
{
    // 0.7 m of energy is below 1.5 times the critical depth (1/9.81)^(1/3) = 0.46714: no
    // toe depth on a floor at the outlet bed, but the basin's floor may lie lower, so the
    // start is half the critical depth, 0.233568, and its rectangular sequent depth by hand
    // 0.824759; nothing is said and nothing fails.
    DesignState s = fallOnto(0.4f);
    startChuteJump(s.jump, s.Discharge, s.control, s.profile, s.basin);
    EXPECT_NEAR(s.jump.Depth1, 0.2335682, 1e-6);
    EXPECT_NEAR(s.jump.Depth2, 0.8247593, 2e-6);
}

} // namespace
