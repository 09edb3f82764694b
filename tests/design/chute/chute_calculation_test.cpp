#include "app/design_state.h"
#include "app/numtext.h"
#include "app/parameters.h"
#include "basins/basin_grid.h"
#include "basins/basin_length.h"
#include "design/chute/chute_calculation.h"
#include "design/chute/chute_control.h"
#include "design/chute/chute_trajectory.h"
#include "design/inclined_drop/inclined_drop_calculation.h"
#include "hydraulics/hydraulics.h"
#include "tests/support/design_state_compare.h"
#include "tests/support/example_designs.h"
#include "tests/support/fake_messages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using namespace torlena;
using torlena::testing::FakeMessages;
using torlena::testing::firstDifference;

// Every expected number below comes from a hand calculation of the design rules with
// python3 as a calculator (single precision emulated where the rules store in single),
// written independently of this code: the upstream and downstream canal, the control
// section, the standard-step profile of each reach, the two jump solvers, the basin
// width, the trajectory, the walls, the transitions and the submergence.

namespace {

const char* const kWidthHintPrefix = "Ancho canal rápida calculado(b): ";

using torlena::testing::kExampleChuteInletMessage;
using torlena::testing::oneReachChute;
using torlena::testing::threeReachChute;
using torlena::testing::twoReachChute;

class ChuteCalculationTest : public ::testing::Test {
protected:
    ChuteOutcome calculate(const ChuteBoxes& boxes)
    {
        return calculateChute(boxes, basinDesignParameters, state, messages, shown);
    }

    BasinDesignParameters basinDesignParameters;
    DesignState state;
    FakeMessages messages;
    ChuteShown shown{ControlSectionView{}, basinGridAtLoad()};
};

TEST_F(ChuteCalculationTest, OneReachChuteEndToEnd)
{
    state.control.Rise = 0.5f; // left by an earlier design
    const ChuteOutcome out = calculate(oneReachChute());
    const DesignState& s = state;

    EXPECT_EQ(out.end, ChuteCalculationEnd::Completed);
    // The basin is wider than the jet spreads (Bmax 2.0524), no basin type is chosen yet,
    // and, once complete, the design says that the canal must rise at the inlet.
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Ancho de poza debe ser menor de: 2.052",
                                                          kChooseBasinTypeMessage, kExampleChuteInletMessage}));
    EXPECT_EQ(messages.log.back().kind, FakeMessages::Kind::Notices);

    // Inputs
    EXPECT_FLOAT_EQ(s.profile.StartStation, 1000);
    EXPECT_FLOAT_EQ(s.jump.SubmergenceFactor, 0.1f);
    EXPECT_FLOAT_EQ(s.profile.ExitRampSlope, 1.5f);
    EXPECT_FLOAT_EQ(s.transitions.Angle, 12.5f);
    EXPECT_EQ(s.chute.ReachCount, 1);
    // Upstream canal: normal depth 0.84036, wall 0.84 + 0.20 → 1.05, Froude 0.5436.
    EXPECT_NEAR(s.upstream.NormalDepth, 0.8403617, 1e-6);
    EXPECT_FLOAT_EQ(s.upstream.WallHeight, 1.05f);
    EXPECT_NEAR(s.upstream.Velocity, 1.2931848, 1e-6);
    EXPECT_NEAR(s.upstream.Froude, 0.5435849, 1e-6);
    // Control section: E1 − Ec = −0.365, so the floor gets no rise (not the earlier 0.5);
    // the preview still shows the negative difference.
    EXPECT_FLOAT_EQ(s.control.Rise, 0);
    EXPECT_EQ(out.controlSection.riseText, "-0.365");
    EXPECT_TRUE(out.controlSection.controlSectionShown);
    EXPECT_EQ(out.controlSection.supercriticalWarning, "");
    // The suggested width: not Dadenkov's 1.187 m, which the canal cannot feed, but the
    // least width it feeds (by hand: critical energy E1 + 0.0005 = 0.9261 m at 1.975 m).
    EXPECT_EQ(out.controlSection.status, std::string(kWidthHintPrefix) + "1.975");
    EXPECT_NEAR(s.control.Depth, 0.8604727, 1e-6);
    // The reach: 100 m, 100 rows, the last at station 100 and bed 112.
    EXPECT_FLOAT_EQ(s.profile.SegmentLength1, 100);
    EXPECT_FLOAT_EQ(s.profile.StructureLength, 100);
    EXPECT_FLOAT_EQ(s.chute.LastReachSlope, 0.08f);
    ASSERT_EQ(s.chute.Profile.rows(), 100);
    EXPECT_NEAR(s.chute.Profile(1, 2), 0.6841758, 1e-5);
    EXPECT_NEAR(s.chute.Profile(100, 1), 100, 1e-4);
    EXPECT_NEAR(s.chute.Profile(100, 3), 112, 1e-4);
    // End of the chute and the downstream canal.
    EXPECT_NEAR(s.control.DropStartDepth, 0.3438022, 1e-5);
    EXPECT_NEAR(s.control.DropStartVelocity, 7.271623, 2e-4);
    EXPECT_NEAR(s.control.DropStartFroude, 3.959520, 2e-4);
    EXPECT_NEAR(s.downstream.NormalDepth, 0.8403617, 1e-6);
    EXPECT_NEAR(s.downstream.Velocity, 1.2931848, 1e-6);
    // The jump and the basin floor. The Froude number is that of the depth shown:
    // V1 = 3/(2.4·0.1301327) = 9.60558, F = V1/√(9.81·0.1301327) = 8.50150 (the solver's
    // previous iterate once gave 8.52099 beside this depth).
    EXPECT_NEAR(s.jump.Depth1, 0.1301327, 1e-5);
    EXPECT_NEAR(s.jump.Depth2, 1.5008621, 1e-5);
    EXPECT_NEAR(s.jump.Velocity1, 9.605578, 1e-3);
    EXPECT_NEAR(s.jump.Froude1, 8.501504, 1e-3);
    EXPECT_NEAR(s.basin.FloorElevation, 109.73579, 1e-4);
    EXPECT_NEAR(s.basin.Depth, 0.76421, 1e-4);
    // Trajectory: a = −9.81·(1 + 0.08²)/(4.5·7.2716²), b = −0.08, P.T. at 5.0612 m, 110.5322 m.
    EXPECT_NEAR(s.profile.TrajectoryCoefA, -0.0414920, 1e-6);
    EXPECT_FLOAT_EQ(s.profile.TrajectoryCoefB, -0.08f);
    EXPECT_NEAR(s.profile.CurveHorizontalLength, 5.06122, 1e-3);
    EXPECT_NEAR(s.profile.RampTopElevation, 110.53225, 1e-3);
    EXPECT_FLOAT_EQ(s.profile.EntryRampSlope, 2);
    EXPECT_FALSE(out.correctedEntryRampSlope.has_value());
    // Walls: downstream 0.84 + 0.2 → 1.05, chute 0.344 + 0.3 → 0.65, basin 1.50 + 0.3 → 1.8
    // (raised to 1.814 to reach the canal wall top 111.55, rounded back to 1.8).
    EXPECT_FLOAT_EQ(s.downstream.WallHeight, 1.05f);
    EXPECT_FLOAT_EQ(s.chute.WallHeight, 0.65f);
    EXPECT_FLOAT_EQ(s.basin.WallHeight, 1.8f);
    // Transitions (12.5°): 4.65 ↔ 1.2 → 7.8 m in, 2.4 ↔ 4.65 → 5.05 m out; canal top widths again.
    EXPECT_FLOAT_EQ(s.transitions.InletLength, 7.8f);
    EXPECT_FLOAT_EQ(s.transitions.OutletLength, 5.05f);
    EXPECT_FLOAT_EQ(s.upstream.TopWidth, 4.65f);
    EXPECT_FLOAT_EQ(s.downstream.TopWidth, 4.65f);
    EXPECT_FLOAT_EQ(s.control.TopWidth, 1.2f);
    EXPECT_FLOAT_EQ(s.basin.TopWidth, 2.4f);
    // Submergence matching the levels: (1.2932² − 0.8325²)/(0.8325² + 19.62·1.5009) = 3.25 %.
    EXPECT_EQ(out.submergenceCaption, std::string("k=  3.25%  ;Y2=h+Yw"));

    // Grid: Fr 8.502, V1 9.606, Q exactly 3 (SAF neither feasible nor given a cause).
    ASSERT_TRUE(out.grid.has_value());
    const BasinGridContents& g = *out.grid;
    const std::vector<std::vector<std::string>> verdicts = {
        {"Factible", "Fr= 8.502; Y1= 0.13 m"},
        {"No Factible", "Fr > 4.5"},
        {"Factible", "F= 8.502;  V= 9.606 m/s"},
        {"No Factible", "V < 15.24 m/s"},
        {"No Factible", ""},
        {"No Factible", "Tanque Rectangular"},
    };
    for (int row = 1; row <= 6; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(g.text(row, 2), verdicts[static_cast<size_t>(row - 1)][0]);
        EXPECT_EQ(g.text(row, 3), verdicts[static_cast<size_t>(row - 1)][1]);
    }
    EXPECT_EQ(g.text(1, 0), "TANQUE RECTANG. SIN OBSTACULOS"); // the fixed columns stay

    EXPECT_TRUE(out.resultMenusEnabled);
    EXPECT_FALSE(out.tableMenuEnabled);
    EXPECT_TRUE(out.failureMessage.empty());
}

struct ChosenType {
    int basinType; // the grid's row
    double length; // basin.Length
    bool tableMenu;
    const char* typeNotice = nullptr; // the notice of a chosen type the grid finds not feasible
};

// SAF is not feasible at Q exactly 3 m³/s, and its row gives no cause.
const char* const kSafNotFeasible = "El tipo de tanque elegido, TANQUE SAF (1.7 <= Fr <= 17 y Q < 3 m³/s), es No "
                                    "Factible para este diseño. Elija un tipo Factible en la tabla de tipos de tanque.";

class ChuteCalculationChosenType : public ChuteCalculationTest,
                                   public ::testing::WithParamInterface<ChosenType> {};

TEST_P(ChuteCalculationChosenType, BasinLengthAndTableMenu)
{
    // y1 = 0.1301327, y2 = 1.5008621, Fr = 8.501504: type 1 5·(y2 − y1) = 6.85365, type 3
    // 2.8·y2 = 4.20241, type 5 4.5·y2/Fr^0.76 = 1.32781. The chosen row stays highlighted.
    const ChosenType& c = GetParam();
    state.basin.Type.grid = gridBasinAtRow(c.basinType);
    highlightBasinRow(shown.grid, c.basinType);
    const ChuteOutcome out = calculate(oneReachChute());
    EXPECT_TRUE(out.completed());
    const std::string notices =
        kExampleChuteInletMessage + (c.typeNotice ? "\n\n" + std::string(c.typeNotice) : std::string());
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Ancho de poza debe ser menor de: 2.052", notices}));
    EXPECT_NEAR(state.basin.Length, c.length, 2e-4);
    EXPECT_TRUE(out.resultMenusEnabled);
    EXPECT_EQ(out.tableMenuEnabled, c.tableMenu);
    ASSERT_TRUE(out.grid.has_value());
    EXPECT_EQ(out.grid->background(static_cast<int>(c.basinType), 0), kCyan);
}

INSTANTIATE_TEST_SUITE_P(OneReach, ChuteCalculationChosenType,
                         ::testing::Values(ChosenType{1, 6.853647, false}, ChosenType{3, 4.202414, true},
                                           ChosenType{5, 1.327812, true, kSafNotFeasible}));

// A design with a chosen type (USBR II), then a new window's design with none: its
// calculation leaves no basin length of the first; a row click gives the type's
// length (2.8·y2 = 4.2024, rounded to 4.20 m in the chute window).
TEST_F(ChuteCalculationTest, NoTypeChosenLeavesNoBasinLength)
{
    state.basin.Type.grid = GridBasin::UsbrII;
    ASSERT_TRUE(calculate(oneReachChute()).completed());
    EXPECT_NEAR(state.basin.Length, 4.202414, 2e-4);

    state.basin.Type.grid = std::nullopt; // as the chute window's load leaves it
    messages.log.clear();
    const ChuteOutcome out = calculate(oneReachChute());
    EXPECT_TRUE(out.completed());
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{"Ancho de poza debe ser menor de: 2.052",
                                                          kChooseBasinTypeMessage, kExampleChuteInletMessage}));
    EXPECT_EQ(state.basin.Length, 0.0f);

    ASSERT_TRUE(out.grid.has_value());
    BasinGridContents grid = *out.grid;
    basinGridClick(grid, state.basin, state.jump, basinDesignParameters, 3, Structure::Chute);
    EXPECT_FLOAT_EQ(state.basin.Length, 4.2f);
}

struct MultiReach {
    const char* name;
    std::function<ChuteBoxes()> boxes;
    std::vector<double> lengths;
    double structureLength, lastSlope;
    double reach1End, reach2End; // reach2End < 0: not written
    double dropStartDepth, station101, floor;
    const char* width;   // the basin-width message
    const char* submergenceCaption;
    const std::string* wall; // what it says of its wall, if anything
};

class ChuteCalculationReaches : public ChuteCalculationTest, public ::testing::WithParamInterface<MultiReach> {};

TEST_P(ChuteCalculationReaches, ProfileCarriesOnAcrossReaches)
{
    const MultiReach& c = GetParam();
    state.chute.Reach2EndDepth = -1; // not written by a two-reach chute
    const ChuteOutcome out = calculate(c.boxes());
    EXPECT_TRUE(out.completed());
    // The notices of the completed design in one box, after the messages of its steps.
    std::vector<std::string> notices = {kExampleChuteInletMessage};
    if (c.wall)
        notices.push_back(*c.wall);
    EXPECT_EQ(messages.texts(),
              (std::vector<std::string>{c.width, kChooseBasinTypeMessage, Messages::paragraphText(notices)}));
    const float* lengths[] = {&state.profile.SegmentLength1, &state.profile.SegmentLength2, &state.profile.SegmentLength3};
    for (size_t i = 0; i < c.lengths.size(); ++i)
        EXPECT_FLOAT_EQ(*lengths[i], static_cast<float>(c.lengths[i]));
    EXPECT_FLOAT_EQ(state.profile.StructureLength, static_cast<float>(c.structureLength));
    EXPECT_FLOAT_EQ(state.chute.LastReachSlope, static_cast<float>(c.lastSlope));
    ASSERT_EQ(state.chute.Profile.rows(), 100 * static_cast<int>(c.lengths.size()));
    EXPECT_NEAR(state.chute.Profile(101, 1), c.station101, 1e-4);
    EXPECT_NEAR(state.chute.Profile(100, 3), 116, 1e-4);
    EXPECT_NEAR(state.chute.Reach1EndDepth, c.reach1End, 1e-5);
    EXPECT_NEAR(state.chute.Reach2EndDepth, c.reach2End, 1e-5);
    EXPECT_NEAR(state.control.DropStartDepth, c.dropStartDepth, 1e-5);
    EXPECT_NEAR(state.basin.FloorElevation, c.floor, 1e-4);
    EXPECT_EQ(out.submergenceCaption, std::string(c.submergenceCaption));
}

INSTANTIATE_TEST_SUITE_P(
    HandCalculated, ChuteCalculationReaches,
    ::testing::Values(MultiReach{"TwoReaches", twoReachChute, {50, 20}, 70, 0.2, 0.3576031, -1, 0.2746847, 50.2,
                                 109.61285, "Ancho de poza debe ser menor de: 1.842", "k=  3.33%  ;Y2=h+Yw",
                                 &torlena::testing::kTwoReachChuteWallMessage},
                      MultiReach{"ThreeReaches", threeReachChute, {50, 20, 20}, 90, 0.05, 0.3576031, 0.2982301,
                                 0.3463595, 50.2, 109.73933, "Ancho de poza debe ser menor de: 2.061",
                                 // V2 of the sequent depth shown, 3/(2.4·1.4974953) = 0.834727:
                                 // (1.2932² − 0.8347²)/(0.8347² + 19.62·1.4975) = 3.2435 %.
                                 "k=  3.24%  ;Y2=h+Yw", nullptr}),
    [](const ::testing::TestParamInfo<MultiReach>& info) { return std::string(info.param.name); });

// The upstream canal at S = 0.02 runs supercritical (normal depth 0.35728, Froude 2.476).
ChuteBoxes supercriticalApproach()
{
    ChuteBoxes b = oneReachChute();
    b.upstreamBedSlope = "0.02";
    return b;
}

TEST_F(ChuteCalculationTest, SupercriticalApproachYesStartsFromTheNormalDepth)
{
    state.control.Rise = 0.5f;
    messages.answers = {true};
    const ChuteOutcome out = calculate(supercriticalApproach());
    EXPECT_TRUE(out.completed());
    EXPECT_EQ(messages.texts(), (std::vector<std::string>{kSupercriticalApproachQuestion,
                                                          "Ancho de poza debe ser menor de: 2.048",
                                                          kChooseBasinTypeMessage}));
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Ask);
    EXPECT_NEAR(state.upstream.NormalDepth, 0.3572802, 1e-6);
    EXPECT_FLOAT_EQ(state.control.Depth, state.upstream.NormalDepth);
    EXPECT_FLOAT_EQ(state.control.Rise, 0);
    EXPECT_NEAR(state.control.DropStartDepth, 0.3423751, 1e-5);
    EXPECT_FLOAT_EQ(state.upstream.WallHeight, 0.55f);
    EXPECT_FLOAT_EQ(state.transitions.InletLength, 4.4f);
    EXPECT_FALSE(out.controlSection.controlSectionShown);
    EXPECT_EQ(out.controlSection.supercriticalWarning, "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA");
    EXPECT_TRUE(out.resultMenusEnabled);
}

TEST_F(ChuteCalculationTest, SupercriticalApproachNoStopsBeforeTheProfile)
{
    state.control.Depth = 7;
    messages.answers = {false};
    const ChuteOutcome out = calculate(supercriticalApproach());
    EXPECT_EQ(out.end, ChuteCalculationEnd::SupercriticalDeclined);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{kSupercriticalApproachQuestion});
    EXPECT_FLOAT_EQ(state.control.Depth, 7);
    EXPECT_FALSE(state.chute.Profile.allocated());
    EXPECT_FALSE(out.resultMenusEnabled);
    EXPECT_FALSE(out.grid.has_value());
    EXPECT_FALSE(out.submergenceCaption.has_value());
}

TEST_F(ChuteCalculationTest, TooFlatEntryRampIsCorrected)
{
    // With Z1 = 1.5 the least slope is 1.6176: corrected to 1.65; the width check keeps
    // the typed 1.5 (Bmax 1.8873); P.T. with 1.65 at 6.3393 m, elevation 109.8254 m.
    ChuteBoxes boxes = oneReachChute();
    boxes.entryRampSlope = "1.5";
    const ChuteOutcome out = calculate(boxes);
    EXPECT_TRUE(out.completed());
    const std::vector<std::string> expected = {"Ancho de poza debe ser menor de: 1.887",
                                               "El Talud(Z) de la rampa de ingreso a la poza debe ser >=1.65",
                                               kChooseBasinTypeMessage, kExampleChuteInletMessage};
    EXPECT_EQ(messages.texts(), expected);
    EXPECT_EQ(out.correctedEntryRampSlope, std::string("1.65"));
    EXPECT_FLOAT_EQ(state.profile.EntryRampSlope, 1.65f);
    EXPECT_NEAR(state.profile.CurveHorizontalLength, 6.3393, 1e-3);
    EXPECT_NEAR(state.profile.RampTopElevation, 109.8254, 1e-3);
}

TEST_F(ChuteCalculationTest, RampNoSteeperThanTheLastReachStops)
{
    // 12.5 · 0.08 = 1: the ramp falls as slowly as the reach. (So flat a ramp lets the jet
    // spread wider than the basin, hence no width message.)
    ChuteBoxes boxes = oneReachChute();
    boxes.entryRampSlope = "12.5";
    const DesignState before = state;
    const ChuteOutcome out = calculate(boxes);
    EXPECT_EQ(out.end, ChuteCalculationEnd::RampNotSteeper);
    EXPECT_EQ(firstDifference(state, before), ""); // the profile and jump reach no reader
    EXPECT_EQ(messages.texts(), std::vector<std::string>{std::string(kRampNotSteeperMessage) + "12.5"});
    EXPECT_FALSE(out.grid.has_value());
    EXPECT_FALSE(out.resultMenusEnabled);
}

struct Stop {
    const char* name;
    std::function<void(ChuteBoxes&)> edit;
    std::string message;
    ChuteCalculationEnd end;
};

class ChuteCalculationStops : public ChuteCalculationTest, public ::testing::WithParamInterface<Stop> {};

TEST_P(ChuteCalculationStops, StopBeforeTheProfileWithItsMessage)
{
    const Stop& c = GetParam();
    ChuteBoxes boxes = oneReachChute();
    c.edit(boxes);
    const DesignState before = state;
    const ChuteOutcome out = calculate(boxes);
    EXPECT_EQ(out.end, c.end);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{c.message});
    EXPECT_EQ(firstDifference(state, before), ""); // not even the inputs read
    EXPECT_FALSE(out.grid.has_value());
    EXPECT_FALSE(out.resultMenusEnabled);
    EXPECT_FALSE(out.tableMenuEnabled);
    EXPECT_TRUE(out.failureMessage.empty());
}

INSTANTIATE_TEST_SUITE_P(Inputs, ChuteCalculationStops,
                         ::testing::Values(
                             Stop{"NoReaches", [](ChuteBoxes& b) { b.reachCount = "0"; }, kReachCountMessage,
                                  ChuteCalculationEnd::ReachCount},
                             Stop{"FourReaches", [](ChuteBoxes& b) { b.reachCount = "4"; }, kReachCountMessage,
                                  ChuteCalculationEnd::ReachCount},
                             // A count no 16-bit number holds, from a design file: the same
                             // message, not an overflow.
                             Stop{"CountBeyondAnyNumberOfReaches", [](ChuteBoxes& b) { b.reachCount = "999999"; },
                                  kReachCountMessage, ChuteCalculationEnd::ReachCount},
                             Stop{"NegativeCount", [](ChuteBoxes& b) { b.reachCount = "-70000"; },
                                  kReachCountMessage, ChuteCalculationEnd::ReachCount},
                             // An empty box of a reach in use is named, the first in the
                             // window's order (elevation, then slope, reach by reach).
                             Stop{"TwoReachesWithoutSlope2",
                                  [](ChuteBoxes& b) { b = twoReachChute(), b.slopeReach2.clear(); },
                                  "Ingrese datos 2do tramo canal de la rápida: falta el valor de Pendiente tramo "
                                  "2(S2)",
                                  ChuteCalculationEnd::MissingReachData},
                             Stop{"TwoReachesWithoutEitherBox",
                                  [](ChuteBoxes& b) {
                                      b = twoReachChute(), b.slopeReach2.clear(), b.reach2StartElevation.clear();
                                  },
                                  "Ingrese datos 2do tramo canal de la rápida: falta el valor de Elev. inicio 2do "
                                  "tramo(m)",
                                  ChuteCalculationEnd::MissingReachData},
                             Stop{"ThreeReachesWithoutElevation3",
                                  [](ChuteBoxes& b) { b = threeReachChute(), b.reach3StartElevation.clear(); },
                                  "Ingrese cotas y pendientes de los tramos del canal de la rápida: falta el valor "
                                  "de Elev. inicio 3er tramo(m)",
                                  ChuteCalculationEnd::MissingReachData},
                             Stop{"ThreeReachesWithoutSlope3",
                                  [](ChuteBoxes& b) { b = threeReachChute(), b.slopeReach3.clear(); },
                                  "Ingrese cotas y pendientes de los tramos del canal de la rápida: falta el valor "
                                  "de Pendiente tramo 3(S3)",
                                  ChuteCalculationEnd::MissingReachData},
                             Stop{"ThreeReachesAllEmpty",
                                  [](ChuteBoxes& b) {
                                      b = threeReachChute();
                                      b.reach2StartElevation.clear(), b.slopeReach2.clear();
                                      b.reach3StartElevation.clear(), b.slopeReach3.clear();
                                  },
                                  "Ingrese cotas y pendientes de los tramos del canal de la rápida: falta el valor "
                                  "de Elev. inicio 2do tramo(m)",
                                  ChuteCalculationEnd::MissingReachData}),
                         [](const ::testing::TestParamInfo<Stop>& info) { return std::string(info.param.name); });

// --- A first reach too gentle for supercritical flow ------------------------------------

// An independent reference in double precision: the critical slope of a rectangular
// chute, at which Manning's normal depth is the critical depth (q = Q/b, yc = (q²/g)^⅓,
// Sc = n²·V²/R^(4/3) at yc). Below it the normal flow is subcritical.
double criticalSlope(double Q, double b, double n)
{
    const double yc = std::cbrt(Q * Q / (b * b) / 9.81);
    const double V = Q / (b * yc);
    const double R = b * yc / (b + 2 * yc);
    return n * n * V * V / std::pow(R, 4.0 / 3.0);
}

// The slope the stop names, read back from its text.
double namedValue(const std::string& text, const std::string& before)
{
    const size_t at = text.find(before);
    return at == std::string::npos ? -1 : std::stod(text.substr(at + before.size()));
}

struct MildReach {
    const char* name;
    const char* slope;     // Pendiente tramo 1(S1)
    const char* roughness; // Rugosidad(n) del canal de la rápida
    const char* box;       // what the stop asks: "subir la Pendiente …" or "bajar la Rugosidad …"
    double reference;      // the value from the reference above
    double tolerance;      // the reference against the calculation's single-precision depths
};

class ChuteMildFirstReach : public ChuteCalculationTest, public ::testing::WithParamInterface<MildReach> {};

// The stop keeps its text, names the box and the value from which the reach runs
// supercritical; typed, that value gets past the stop, and one step short does not.
TEST_P(ChuteMildFirstReach, NamesTheBoxAndTheValueThatGetsPast)
{
    const MildReach& c = GetParam();
    ChuteBoxes boxes = oneReachChute();
    boxes.slopeReach1 = c.slope;
    boxes.chuteRoughness = c.roughness;
    const DesignState before = state;
    const ChuteOutcome out = calculate(boxes);
    EXPECT_EQ(out.end, ChuteCalculationEnd::SubcriticalChute);
    EXPECT_EQ(firstDifference(state, before), "");
    EXPECT_FALSE(out.resultMenusEnabled);
    ASSERT_EQ(messages.texts().size(), 1u);
    const std::string text = messages.texts()[0];
    const std::string prefix = std::string("FLUJO SUB CRITICO EN EL CANAL DE LA RÁPIDA!!!, VERIFIQUE SUS DATOS: ");
    ASSERT_EQ(text.rfind(prefix, 0), 0u) << text;
    const std::string ask = std::string(c.box) + " a ";
    const double value = namedValue(text, ask);
    ASSERT_GT(value, 0) << text;
    EXPECT_NEAR(value, c.reference, c.tolerance) << text;

    const bool slope = std::string(c.box).find("Pendiente") != std::string::npos;
    const auto stopsThere = [&](double typed) {
        ChuteBoxes changed = boxes;
        (slope ? changed.slopeReach1 : changed.chuteRoughness) = numText(typed);
        FakeMessages said;
        DesignState scratch;
        calculateChute(changed, basinDesignParameters, scratch, said, shown);
        return !said.texts().empty() && said.texts()[0].rfind(prefix, 0) == 0;
    };
    EXPECT_FALSE(stopsThere(value)) << text;
    EXPECT_TRUE(stopsThere(slope ? value - 0.000001 : value + 0.001)) << text;
}

INSTANTIATE_TEST_SUITE_P(
    Reaches, ChuteMildFirstReach,
    ::testing::Values(
        // The example chute (Q 3, 1.2 m rectangular, n 0.014): Sc = 0.0066192 by the
        // reference; its depths to the millimetre move it by some hundred-thousandths.
        MildReach{"GentleChute", "0.002", "0.014", "subir la Pendiente tramo 1(S1)", criticalSlope(3, 1.2, 0.014),
                  0.00005},
        MildReach{"AlmostSteep", "0.006", "0.014", "subir la Pendiente tramo 1(S1)", criticalSlope(3, 1.2, 0.014),
                  0.00005},
        // At the least slope the box takes.
        MildReach{"LeastSlope", "0.000001", "0.014", "subir la Pendiente tramo 1(S1)", criticalSlope(3, 1.2, 0.014),
                  0.00005},
        // n = 1: Sc = 33.8 lies beyond the steepest slope the box takes (1), so the stop
        // names the roughness at the typed slope 0.08: Sc grows with n², so n = √(0.08/Sc(1)),
        // 0.04867, named in thousandths at or below it.
        MildReach{"RoughestChute", "0.08", "1", "bajar la Rugosidad(n) del canal de la rápida",
                  std::sqrt(0.08 / criticalSlope(3, 1.2, 1)) - 0.0005, 0.0006}),
    [](const ::testing::TestParamInfo<MildReach>& info) { return std::string(info.param.name); });

// A chute so narrow for its discharge that the water stands deep in it, its hydraulic
// radius near half the width: no slope up to 1 and no roughness down to 0.005 makes its
// first reach supercritical (the reference's Sc at n 0.005 is above 1). The stop says so
// and names what does help at the typed slope 0.08 and roughness 0.014: the width at
// which Sc falls to 0.08, in centimetres at or above the reference's, or the least
// discharge the box takes (the reference's 0.000152 at 0.01 m lies below 0.0002).
struct NarrowChute {
    const char* name;
    const char* discharge;
    double width; // the reference's width at which Sc = 0.08
};

class ChuteTooNarrow : public ChuteCalculationTest, public ::testing::WithParamInterface<NarrowChute> {};

TEST_P(ChuteTooNarrow, NamesTheWidthOrTheDischargeThatHelps)
{
    const NarrowChute& c = GetParam();
    ASSERT_GT(criticalSlope(std::stod(c.discharge), 0.01, 0.005), 1);
    ChuteBoxes boxes = oneReachChute();
    boxes.discharge = c.discharge;
    boxes.chuteBottomWidth = "0.01";
    const ChuteOutcome out = calculate(boxes);
    EXPECT_EQ(out.end, ChuteCalculationEnd::SubcriticalChute);
    ASSERT_EQ(messages.texts().size(), 1u);
    const std::string text = messages.texts()[0];
    const std::string prefix = "FLUJO SUB CRITICO EN EL CANAL DE LA RÁPIDA!!!, VERIFIQUE SUS DATOS: ";
    const std::string widthAsked = prefix +
                                   "con ninguna Pendiente tramo 1(S1) hasta 1 ni Rugosidad(n) del canal de la "
                                   "rápida desde 0.005 el flujo es supercrítico; aumentar el Ancho de base(b) del "
                                   "canal de la rápida a ";
    ASSERT_EQ(text.rfind(widthAsked, 0), 0u) << text;
    const double width = namedValue(text, widthAsked);
    EXPECT_NEAR(width, std::ceil(c.width * 100) / 100, 0.011) << text;
    const std::string tail = " o más, o reducir el Caudal (Q) a 0.0001 o menos";
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail) << text;

    // Typed, each named value gets past the stop; a centimetre narrower does not.
    const auto stopsThere = [&](std::string ChuteBoxes::*box, const std::string& typed) {
        ChuteBoxes changed = boxes;
        changed.*box = typed;
        FakeMessages said;
        // A canal this full runs supercritical: declining to start from its normal depth
        // stops there, past the reach's check.
        said.answers = {false};
        DesignState scratch;
        calculateChute(changed, basinDesignParameters, scratch, said, shown);
        return !said.texts().empty() && said.texts()[0].rfind(prefix, 0) == 0;
    };
    EXPECT_FALSE(stopsThere(&ChuteBoxes::chuteBottomWidth, numText(width)));
    EXPECT_TRUE(stopsThere(&ChuteBoxes::chuteBottomWidth, numText(width - 0.01)));
    EXPECT_FALSE(stopsThere(&ChuteBoxes::discharge, "0.0001"));
}

INSTANTIATE_TEST_SUITE_P(Chutes, ChuteTooNarrow,
                         ::testing::Values(NarrowChute{"ExampleDischarge", "3", 0.2508184},
                                           NarrowChute{"LargestDischarge", "100000", 7.8877654}),
                         [](const ::testing::TestParamInfo<NarrowChute>& info) {
                             return std::string(info.param.name);
                         });

// A chosen type whose basin would be shorter than a centimetre stops the design with the
// grid's verdicts to choose from, and, as in the inclined drop, nothing of the stopped
// design beside them: no submergence label (USBR III with a factor of 0.01: 0.01·y2 is
// 0.015 m, 0 after the chute's 0.05-m rounding).
TEST_F(ChuteCalculationTest, ShortBasinStopShowsNoSubmergence)
{
    basinDesignParameters.lengthFactorUsbrIII = "0.01";
    state.basin.Type.grid = GridBasin::UsbrIII;
    const ChuteOutcome out = calculate(oneReachChute());
    EXPECT_EQ(out.end, ChuteCalculationEnd::ShortBasin);
    EXPECT_TRUE(out.grid.has_value());
    EXPECT_FALSE(out.submergenceCaption.has_value());
    // Chosen otherwise, the same design completes with its label.
    state.basin.Type.grid = GridBasin::UsbrII;
    const ChuteOutcome completed = calculate(oneReachChute());
    EXPECT_EQ(completed.end, ChuteCalculationEnd::Completed);
    EXPECT_TRUE(completed.submergenceCaption.has_value());
}

struct Failure {
    const char* name;
    std::function<void(ChuteBoxes&, BasinDesignParameters&)> edit;
    std::vector<std::string> messages;
    bool gridShown; // the verdicts were written before the failure
};

class ChuteCalculationFailures : public ChuteCalculationTest, public ::testing::WithParamInterface<Failure> {};

TEST_P(ChuteCalculationFailures, EndWithTheFailureMessage)
{
    const Failure& c = GetParam();
    ChuteBoxes boxes = oneReachChute();
    c.edit(boxes, basinDesignParameters);
    const DesignState before = state;
    const ChuteOutcome out = calculate(boxes);
    EXPECT_EQ(out.end, ChuteCalculationEnd::Failed);
    EXPECT_EQ(firstDifference(state, before), "");
    EXPECT_EQ(messages.texts(), c.messages);
    EXPECT_EQ(out.failureMessage, c.messages.back());
    EXPECT_EQ(out.grid.has_value(), c.gridShown);
    EXPECT_FALSE(out.submergenceCaption.has_value());
    EXPECT_FALSE(out.resultMenusEnabled);
    EXPECT_FALSE(out.tableMenuEnabled);
}

const std::string kDivisionByZeroFailure = "División por cero: Ingresar datos correctamente, verificar";

// (A level reach 1, whose normal depth once divided by √0, and a flare angle of 0, which
// once failed in the inlet transition after the grid was filled, are refused by name
// before the calculation runs: see the input checks and the test below.)
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(ChuteCalculationFailures);

// The parameter window's values are checked again by the calculation, as a design file
// fills them too: a flare angle of 0 once ended in "División por cero", a basin freeboard
// of 1e30 in an overflow.
TEST_F(ChuteCalculationTest, ParameterValuesOutsideTheirRangesStopByName)
{
    for (const auto& [edit, message] :
         {std::pair<std::function<void(BasinDesignParameters&)>, std::string>{
              [](BasinDesignParameters& f) { f.transitionAngle = "0"; },
              "Ingrese un ángulo mayor que 0 y menor que 90 en Ángulo de la transición (Ø)"},
          {[](BasinDesignParameters& f) { f.freeboardBasin = "1e30"; },
           "Ingrese un valor menor o igual a 100 en Bordo libre en poza de disipación"}}) {
        basinDesignParameters = BasinDesignParameters{};
        edit(basinDesignParameters);
        messages = FakeMessages{};
        const DesignState before = state;
        const ChuteOutcome out = calculate(oneReachChute());
        EXPECT_EQ(out.end, ChuteCalculationEnd::InvalidInput);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{message});
        EXPECT_EQ(firstDifference(state, before), "");
        InclinedDropBoxes drop = torlena::testing::subcriticalInclinedDrop();
        messages = FakeMessages{};
        EXPECT_FALSE(inclined::calculateInclinedDrop(drop, basinDesignParameters, false, state, messages, inclined::InclinedDropDisplay{})
                         .completed);
        EXPECT_EQ(messages.texts(), std::vector<std::string>{message});
    }
}

TEST_F(ChuteCalculationTest, NegativeLevelMatchingSubmergenceClearsLabel35)
{
    // A slow downstream canal (b = 3, S = 0.0001: Vd 0.5828 < V2 0.8430) gives k < 0.
    ChuteBoxes boxes = oneReachChute();
    boxes.downstreamBottomWidth = "3";
    boxes.downstreamBedSlope = "0.0001";
    const ChuteOutcome out = calculate(boxes);
    EXPECT_TRUE(out.completed());
    EXPECT_EQ(out.submergenceCaption, std::string());
    EXPECT_FLOAT_EQ(state.downstream.WallHeight, 1.3f);
    EXPECT_FLOAT_EQ(state.transitions.OutletLength, 10.15f);
}

TEST_F(ChuteCalculationTest, EmptyChuteSideSlopeIsRefusedByName)
{
    // An empty box once read as 0 and designed a rectangular chute without a word.
    state.control.Rise = 9;
    ChuteBoxes boxes = oneReachChute();
    boxes.chuteBottomWidth = "3";
    boxes.chuteSideSlope.clear();
    const ChuteOutcome out = calculate(boxes);
    EXPECT_EQ(out.end, ChuteCalculationEnd::InvalidInput);
    EXPECT_EQ(messages.texts(), std::vector<std::string>{"Ingrese un valor numérico en Talud(Z) del canal de la rápida"});
    EXPECT_EQ(state.control.Rise, 9.0f);
}

TEST_F(ChuteCalculationTest, ZeroChuteSideSlopeIsARectangularChute)
{
    // A chute 3 m wide needs less energy than the canal brings: E1 − Ec = 0.225 m.
    state.control.Rise = 9;
    ChuteBoxes boxes = oneReachChute();
    boxes.chuteBottomWidth = "3";
    boxes.chuteSideSlope = "0";
    const ChuteOutcome out = calculate(boxes);
    EXPECT_TRUE(out.completed());
    EXPECT_FLOAT_EQ(state.control.Rise, 0.225f);
    EXPECT_NEAR(state.control.Depth, 0.4671364, 1e-6);
    EXPECT_EQ(out.controlSection.riseText, "0.225");
    EXPECT_NEAR(state.control.DropStartDepth, 0.1722351, 1e-5);
    EXPECT_FLOAT_EQ(state.transitions.InletLength, 3.7f);
}

} // namespace

namespace {

TEST_F(ChuteCalculationTest, UpstreamFroudeExactlyOneStartsAtCriticalDepthWithAFreshRise)
{
    // The canal of the preview's Froude-1 case (Q = 1, b = 2, Z = 0, n = 0.015, this slope:
    // yn = 0.2942775, V = 1.6990768, F stored as exactly 1) leads into a chute 3 m wide.
    // The preview runs neither branch, so the design works the rise out itself: E1 = 0.441416,
    // yc = 0.2245757, Ec = 0.336864, Round(0.104553, 3) = 0.105 (hand, python3 as calculator),
    // never the rise of an earlier design.
    state.control.Rise = 9;
    state.control.Depth = 9;
    ChuteBoxes boxes = oneReachChute();
    boxes.discharge = "1";
    boxes.upstreamBottomWidth = "2";
    boxes.upstreamSideSlope = "0";
    boxes.upstreamRoughness = "0.015";
    boxes.upstreamBedSlope = "0.00468060886";
    boxes.chuteBottomWidth = "3";
    const ChuteOutcome out = calculate(boxes);
    EXPECT_TRUE(out.completed());
    EXPECT_EQ(state.upstream.Froude, 1.0f);
    EXPECT_FLOAT_EQ(state.control.Rise, 0.105f);
    EXPECT_NEAR(state.control.Depth, 0.2245757, 1e-6);
    // The preview left its captions alone.
    EXPECT_EQ(out.controlSection.riseText, "");
    EXPECT_EQ(out.controlSection.supercriticalWarning, "");
}

TEST_F(ChuteCalculationTest, ChuteFreeboardChangesOnlyTheChuteWall)
{
    // The one-reach chute with sloping sides (Z = 0.5): the end-of-chute depth 0.304832 plus
    // 0.30 gives a wall of 0.60 and a top width 1.2 + 2·0.5·0.60 = 1.8; with a freeboard of
    // 0.5 the wall is 0.80 and the top width 2.0, so the inlet transition 0.5·|4.65 − 1.8|/
    // tan(12.5°) = 6.428 → 6.45 becomes 5.977 → 6.0 (hand). The downstream canal wall (1.05),
    // the basin wall (1.8) and the outlet transition (5.05) stay.
    ChuteBoxes boxes = oneReachChute();
    boxes.chuteSideSlope = "0.5";
    struct Case {
        const char* freeboard;
        float wall, topWidth, inlet;
    };
    for (const Case& c : {Case{"0.30", 0.6f, 1.8f, 6.45f}, Case{"0.5", 0.8f, 2.0f, 6.0f}}) {
        SCOPED_TRACE(c.freeboard);
        state = DesignState{};
        basinDesignParameters.freeboardSlopingChannel = c.freeboard;
        EXPECT_TRUE(calculate(boxes).completed());
        EXPECT_NEAR(state.control.DropStartDepth, 0.304832, 1e-5);
        EXPECT_FLOAT_EQ(state.chute.WallHeight, c.wall);
        EXPECT_FLOAT_EQ(state.control.TopWidth, c.topWidth);
        EXPECT_FLOAT_EQ(state.transitions.InletLength, c.inlet);
        EXPECT_FLOAT_EQ(state.downstream.WallHeight, 1.05f);
        EXPECT_FLOAT_EQ(state.basin.WallHeight, 1.8f);
        EXPECT_FLOAT_EQ(state.transitions.OutletLength, 5.05f);
    }
}

} // namespace

// A chosen type that the narrowed basin leaves outside its Froude range is said in the
// design's notices, named with its range, and stays chosen: USBR II in a 0.3-m basin
// (the jet enters below Fr 4.5).
TEST_F(ChuteCalculationTest, AChosenTypeThatStopsFittingIsSaid)
{
    ChuteBoxes boxes = oneReachChute();
    boxes.basinWidth = "0.3";
    state.basin.Type.grid = GridBasin::UsbrII;
    const ChuteOutcome out = calculate(boxes);
    ASSERT_TRUE(out.completed());
    EXPECT_LT(state.jump.Froude1, 4.5f);
    EXPECT_EQ(state.basin.Type.grid, std::optional(GridBasin::UsbrII));
    ASSERT_FALSE(messages.noticeBoxes.empty());
    EXPECT_EQ(messages.noticeBoxes.back().back(),
              "El tipo de tanque elegido, USBR - II (Fr >= 4.5 y V < 15.24 m/s), es No Factible para este diseño: "
              "Fr < 4.5. Elija un tipo Factible en la tabla de tipos de tanque.");
}

// What the basin-width button writes, the next OK accepts, or the button names the limit
// that OK will state: 18.78·√3/(10.11 + 3) = 2.481 m for 3 m³/s (hand), wider than the
// jet spreads from the 1.2-m chute. The limit named is the one the check states, from the
// entry ramp typed, also where the trajectory then corrects a ramp too flat for the jet
// (0.5 to 1.7), whose spread the check does not see.
TEST_F(ChuteCalculationTest, TheSuggestedWidthNamesTheLimitTheNextOkStates)
{
    for (const char* ramp : {"2", "0.5"}) {
        SCOPED_TRACE(ramp);
        ChuteBoxes boxes = oneReachChute();
        boxes.entryRampSlope = ramp;
        DesignState preview;
        const std::optional<std::string> width = suggestBasinWidth(boxes, preview.Discharge);
        ASSERT_EQ(width, std::optional<std::string>("2.481"));
        boxes.basinWidth = *width;
        const std::optional<std::string> note = suggestedBasinWidthNote(boxes, basinDesignParameters, shown, DesignState{});
        messages = FakeMessages{};
        state = DesignState{};
        ASSERT_TRUE(calculate(boxes).completed());
        const std::string said = messages.texts().front();
        ASSERT_EQ(said.rfind(kBasinWidthMessage, 0), 0u) << said;
        const std::string limit = said.substr(std::string(kBasinWidthMessage).size());
        ASSERT_TRUE(note.has_value());
        EXPECT_NE(note->find("2.481 m: el cálculo pide un ancho menor de " + limit + " m"), std::string::npos) << *note;
    }
}
