#include "app/checked.h"
#include "app/design_state.h"
#include "app/numtext.h"
#include "app/parameters.h"
#include "design/vertical_drop/vertical_drop_advice.h"
#include "design/vertical_drop/vertical_drop_boxes.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "sheets/basin_check_sheets.h"
#include "tests/support/case_names.h"
#include "tests/support/design_state_compare.h"
#include "tests/support/example_designs.h"
#include "tests/support/expect_close.h"
#include "tests/support/fake_messages.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

using torlena::testing::expectClose;
using torlena::testing::expectWithin;
using namespace torlena;
using namespace torlena::vertical;
using namespace torlena::testing;
namespace ref = torlena::testing::reference;

namespace {

// Expected numbers come from a hand calculation with python3 of the written
// design rules (solvers, basin, transitions, pipes), with every stored value
// rounded to single precision, independently of the code under test.
//
// The design: verticalDropExample(), Q = 1 m³/s; both canals b = 1 m, z = 1,
// n = 0.015, S = 0.001 (normal depth 0.5947801); basin B = 1 m; a 2 m drop from
// 102 to 100; the parameter window at its defaults. Its basin without obstacles is the worked
// example of the basin rules; its floor now lies 0.50 m below the outlet bed (0.40 m when
// the nappe's fall was taken to the outlet bed and the depth rounded to the nearest
// 0.05 m), so its nappe values are those of the 2.5-m fall to the floor, from the
// independent reference.

constexpr float kUntouched = 9.5f; // a value no step of these designs produces

// A pool other than the one the boxes show, which no step of their design sets.
PoolBasin poolNotShown(PoolBasin shown)
{
    return shown == PoolBasin::Plain ? PoolBasin::FloorBlocks : PoolBasin::Plain;
}

const std::string kAccepted = "EL DISEÑO ES ACEPTABLE,\r\nEL RESALTO HIDRAULICO ES CONTENIDO DENTRO DE LA POZA";
// Results of a few metres, stored in single precision, to two of a float's last steps at
// 8 m; the relative default holds those below 2 m tighter still.
constexpr double kFewMetresTolerance = 2e-6;

struct VerticalDropCalculation : ::testing::Test {
    VerticalDropBoxes boxes = verticalDropExample();
    VerticalDropParameters verticalDropParameters;
    DesignState state;
    FakeMessages messages;

    CalculationOutcome run() { return CalculateVerticalDrop(boxes, verticalDropParameters, state, messages); }
};

// Every approach depth is positive and subcritical in the section its step was
// computed in (Froude Q/A / √(9.81·A/T) at most 1, that is at or above the
// section's critical depth).
void expectSoundApproachProfile(const DesignState& s, const ProfileRun& profile)
{
    ASSERT_EQ(profile.sections.size(), static_cast<size_t>(s.verticalDrop.ApproachProfile.rows()));
    const double Q = s.Discharge;
    for (int r = 1; r <= s.verticalDrop.ApproachProfile.rows(); ++r) {
        const double y = s.verticalDrop.ApproachProfile(r, 2);
        const double b = profile.sections[r - 1].bottomWidth;
        const double z = profile.sections[r - 1].sideSlope;
        ASSERT_GT(y, 0) << "row " << r;
        const double A = (b + z * y) * y;
        const double T = b + 2 * z * y;
        EXPECT_LE(Q / A / std::sqrt(9.81 * A / T), 1 + 1e-9) << "row " << r;
    }
}

// --- Whole designs: both basins, both kinds of aeration ------------------------

struct WholeDesignCase {
    const char* name;
    bool option1;         // basin without obstacles
    bool pipes;           // Form25's "Agujeros de Ventilación:"
    const char* material; // Form25.ventPipeMaterial
    const char* length;   // Form25 pipe length (m)
    const char* inches;   // Form25.ventPipeDiameter
    // expected
    float contraction, y1, y2, pool, basinLength, structureLength, V2, basinTopWidth, outletLength;
    float L1, L2, L3; // with obstacles; kUntouched without
    float pipeCount;
};

// The nappe values come from the reference at the fall to the floor (kFromNappe), the pipe
// counts from the reference's air demand and diameter.
constexpr float kFromNappe = -1;

const WholeDesignCase kWholeDesigns[] = {
    // Contraction 0.2 m per side; 2-inch PVC pipes.
    {"WithoutObstaclesContraction", true, false, "Tubería de PVC", "2", "2", 0.2f, kFromNappe, kFromNappe,
     kFromNappe, kFromNappe, kFromNappe, kFromNappe, 1.4f, 1.8f, kUntouched, kUntouched, kUntouched, kFromNappe},
    // Pipes: no contraction whatever the contraction box holds; 6-inch pipes.
    {"WithoutObstaclesPipes", true, true, "Tubería de PVC", "2", "6", 0, kFromNappe, kFromNappe, kFromNappe,
     kFromNappe, kFromNappe, kFromNappe, 1.0f, 2.7f, kUntouched, kUntouched, kUntouched, kFromNappe},
    // Floor blocks: y2 = 2.15·yc, y1 the rectangular conjugate of y2 at Q/(B + 2c); the
    // distance to the blocks, the pool under the nappe and the length at the fall to the
    // floor (kFromNappe); 3 m iron pipes, 2.5-inch PVC pipes.
    {"WithObstaclesContraction", false, false, "Tubería de Fierro", "3", "2", 0.2f, 0.094270878f, 1.0043433f,
     kFromNappe, 1.1911979f, kFromNappe, 0.71119678f, 1.4f, 1.8f, kFromNappe, 0.37370914f, 0.81748873f, kFromNappe},
    {"WithObstaclesPipes", false, true, "Tubería de PVC", "2", "2.5", 0, 0.17248999f, 1.0043433f, kFromNappe,
     1.1911979f, kFromNappe, 0.99567550f, 1.0f, 2.7f, kFromNappe, 0.37370914f, 0.81748873f, kFromNappe},
};

// The example's basin depth by the reference, the deepest balance of the check's ten
// discharges rounded up: without obstacles the floor where the jump's end energy, the nappe
// falling 2 m + depth, meets the downstream canal's (0.457 m for the wall width W = 1,
// 0.433 m for W = 1 + 2·0.2); with floor blocks the sequent depth 2.15·yc does not depend on
// the fall, E2 − En being 0.403 m for W = 1 and 0.378 m for W = 1.4. In each the design
// discharge sets it (the lower ones ask for less): 0.50, 0.45, 0.45, 0.40, as when only
// that discharge was checked.
ref::Drop exampleDrop(const WholeDesignCase& c)
{
    const ref::Canal canal{1, 1, 0.015, 0.001};
    return {1, canal, canal, 1, 1 + 2.0 * c.contraction, 102, 100, !c.option1};
}

double referenceDepth(const WholeDesignCase& c)
{
    const ref::Balance balance = ref::floorBalance(exampleDrop(c));
    EXPECT_EQ(balance.row, 1) << c.name;
    return ref::roundedUpDepth(balance.depth);
}

// The expected nappe values at the fall to the floor, and without obstacles the pipe count
// from the reference's air demand and diameter.
WholeDesignCase withNappeValues(WholeDesignCase c)
{
    const double fall = 2 + referenceDepth(c);
    const double yn = ref::normalDepth(1, 1, 1, 0.015, 0.001);
    const double En = ref::normalEnergy(1, 1, 1, 0.015, 0.001);
    if (c.option1) {
        const double W = 1 + 2.0 * c.contraction;
        const ref::Nappe n = ref::nappe(1, fall);
        c.y1 = static_cast<float>(n.y1);
        c.y2 = static_cast<float>(n.y2);
        c.pool = static_cast<float>(n.Yp);
        c.basinLength = static_cast<float>(5 * (n.y2 - n.y1));
        c.structureLength = static_cast<float>(n.Ld + 5 * (n.y2 - n.y1));
        c.V2 = static_cast<float>(1 / (W * n.y2));
    } else {
        // The control section's critical depth and the canal's normal depth as the design
        // stores them (their own test holds them to the reference); the drop number of the
        // control section's unit discharge qs = 1.48·E^1.5.
        const double yc = 0.46713641f;
        const double L1 = ref::blocksDistance(yc, 0.59478009f, fall);
        c.L1 = static_cast<float>(L1);
        c.structureLength = static_cast<float>(L1 + 2.55 * yc);
        const double qs = 1.48 * std::pow(En, 1.5);
        c.pool = static_cast<float>(fall * std::pow(qs * qs / (9.81 * fall * fall * fall), 0.22));
    }
    const double Qa = ref::airDemand(1, En, c.pool, yn);
    const double D = ref::ventPipeDiameter(Qa, 0.02, std::stod(c.length));
    const double pipe = std::stod(c.inches) * 0.0254;
    c.pipeCount = static_cast<float>(std::nearbyint(D * D / (pipe * pipe)) + 1);
    return c;
}

class VerticalDropWholeDesign : public VerticalDropCalculation,
                                public ::testing::WithParamInterface<WholeDesignCase> {};

TEST_P(VerticalDropWholeDesign, MatchesHandCalculation)
{
    const WholeDesignCase c = withNappeValues(GetParam());
    boxes.pool = c.option1 ? PoolBasin::Plain : PoolBasin::FloorBlocks;
    if (c.pipes)
        verticalDropParameters.selectPipes();
    verticalDropParameters.lateralContraction = c.pipes ? "0.35" : "0.20";
    verticalDropParameters.ventPipeMaterial = c.material;
    verticalDropParameters.ventPipeLength = c.length;
    verticalDropParameters.ventPipeDiameter = c.inches;
    state.profile.SegmentLength1 = state.profile.SegmentLength2 = state.profile.SegmentLength3 = kUntouched;

    const CalculationOutcome out = run();

    EXPECT_EQ(out.end, CalculationEnd::Completed);
    EXPECT_TRUE(out.resultMenusEnabled);
    EXPECT_TRUE(messages.log.empty());
    EXPECT_EQ(state.basin.Type.pool, c.option1 ? PoolBasin::Plain : PoolBasin::FloorBlocks);
    EXPECT_EQ(state.verticalDrop.AerationMode, c.pipes ? Aeration::VentilationPipes : Aeration::LateralContraction);
    EXPECT_EQ(state.verticalDrop.VentPipeDiameterText, c.inches);
    expectClose(state.verticalDrop.LateralContraction, c.contraction);
    expectClose(state.jump.Depth1, c.y1);
    expectClose(state.jump.Depth2, c.y2);
    expectClose(state.verticalDrop.PoolDepth, c.pool);
    expectClose(state.basin.Length, c.basinLength);
    expectClose(state.profile.StructureLength, c.structureLength);
    expectClose(state.jump.Velocity2, c.V2);
    expectClose(state.basin.TopWidth, c.basinTopWidth);
    expectWithin(state.transitions.OutletLength, c.outletLength, kFewMetresTolerance);
    expectWithin(state.profile.SegmentLength1, c.L1, 4 * kFewMetresTolerance);
    expectWithin(state.profile.SegmentLength2, c.L2, kFewMetresTolerance);
    expectWithin(state.profile.SegmentLength3, c.L3, kFewMetresTolerance);
    const double depth = referenceDepth(c);
    expectClose(state.basin.Depth, depth);
    EXPECT_NEAR(state.basin.FloorElevation, 100 - depth, 1e-4);
    EXPECT_EQ(state.verticalDrop.VentPipeCount, c.pipeCount);
    EXPECT_EQ(state.verticalDrop.VentPipeMaterial, c.material);
}

INSTANTIATE_TEST_SUITE_P(BasinAndAeration, VerticalDropWholeDesign, ::testing::ValuesIn(kWholeDesigns),
                         [](const auto& info) { return std::string(info.param.name); });

// What every design of the example shares: inputs, canals, control section,
// transitions, top widths at wall height, nappe, status hint and approach profile.
TEST_F(VerticalDropCalculation, CanalsControlSectionAndProfileOfTheExample)
{
    const CalculationOutcome out = run();
    ASSERT_EQ(out.end, CalculationEnd::Completed);

    EXPECT_EQ(state.profile.StartStation, 1000.0f);
    EXPECT_EQ(state.profile.ExitRampSlope, 0.0f);
    EXPECT_EQ(state.transitions.Angle, 12.5f);
    EXPECT_EQ(state.basin.LengthFactor, 5.0f);
    expectClose(state.upstream.NormalDepth, 0.59478009);
    // Wall heights: normal depth plus freeboard, not rounded to 0.05 m.
    expectClose(state.upstream.WallHeight, 0.79478008);
    expectClose(state.downstream.WallHeight, 0.79478008);
    expectClose(state.upstream.Velocity, 1.0542480);
    expectClose(state.upstream.Froude, 0.51139688);
    EXPECT_EQ(state.control.Width, 1.0f);
    expectClose(state.control.Depth, 0.46713641);
    EXPECT_EQ(state.control.DropStartDepth, state.control.Depth);
    expectWithin(state.control.DropStartVelocity, 2.1407022, kFewMetresTolerance);
    // Canal top width at normal depth 2.19 against B = 1: 0.5·1.19/tan 12.5° = 2.68 → 2.70.
    expectWithin(state.transitions.InletLength, 2.7, kFewMetresTolerance);
    // 3.5·yc = 1.635 → 1.65.
    expectClose(state.control.Length, 1.65);
    expectClose(state.downstream.NormalDepth, 0.59478009);
    expectClose(state.downstream.Velocity, 1.0542480);
    expectWithin(state.upstream.TopWidth, 2.5895600, kFewMetresTolerance);
    expectWithin(state.downstream.TopWidth, 2.5895600, kFewMetresTolerance);
    EXPECT_EQ(state.control.TopWidth, 1.0f);
    expectClose(state.profile.TrajectoryCoefA, -1.0703527);
    EXPECT_NEAR(state.profile.TrajectoryCoefB, -0.001, 1e-9);
    EXPECT_NEAR(state.verticalDrop.VentPipeDiameter, 0.0508, 1e-7);
    EXPECT_EQ(state.verticalDrop.VentPipeLength, 2.0f);
    ASSERT_TRUE(out.statusPanel1.has_value());
    EXPECT_EQ(*out.statusPanel1, "Ancho de poza calculado(B): 1.285");

    // Control section, inlet transition (width 1 throughout, sides from vertical to
    // z = 1 in fifths), 5 m of canal.
    ASSERT_EQ(state.verticalDrop.ApproachProfile.rows(), 15);
    ASSERT_EQ(out.profile.sections.size(), 15u);
    EXPECT_EQ(out.profile.ProfileRow, 15);
    for (int k = 0; k < 5; ++k) {
        EXPECT_NEAR(out.profile.sections[5 + k].bottomWidth, 1.0, 1e-12);
        EXPECT_NEAR(out.profile.sections[5 + k].sideSlope, 0.2 * (k + 1), 1e-12);
    }
    EXPECT_NEAR(state.verticalDrop.ApproachProfile(5, 1), -1.65, 1e-5);
    EXPECT_NEAR(state.verticalDrop.ApproachProfile(10, 1), -4.35, 1e-5);
    EXPECT_NEAR(state.verticalDrop.ApproachProfile(15, 1), -9.35, 1e-5);
}

// A basin as wide as the canal's top width at normal depth (2.1895602 m) needs no
// inlet transition: ten profile rows, control section 3.5·0.2770015 → 0.95 m. The
// control section ends at 0.3007 m with 0.4182 m of specific energy, short of the
// 0.5624 m the canal's own section needs at its critical depth 0.405168 m: the water
// passes through that depth where the rectangle meets the canal, and the canal's five
// steps rise from it (bracketed roots in double precision of each step's energy
// equation, Manning friction averaged over the step; the program's Newton stops within
// 1e-4 and takes its next head at the last pass, hence the tolerance of the canal rows).
// The design completes with the notice of the critical approach.
TEST_F(VerticalDropCalculation, BasinAsWideAsTheCanalGivesTenProfileRows)
{
    boxes.basinWidth = "2.19";
    const CalculationOutcome out = run();
    ASSERT_EQ(out.end, CalculationEnd::Completed);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].text.rfind(kApproachThroughCriticalMessage, 0), 0u) << messages.log[0].text;
    EXPECT_EQ(state.transitions.InletLength, 0.0f);
    EXPECT_EQ(state.verticalDrop.ApproachProfile.rows(), 10);
    EXPECT_NEAR(state.verticalDrop.ApproachProfile(10, 1), -5.95, 1e-5);
    const double depths[10] = {0.288070738, 0.292365778, 0.295566639, 0.298285512, 0.300655404,
                               0.431437619, 0.440952683, 0.448001005, 0.453763018, 0.458701680};
    for (int r = 1; r <= 10; ++r)
        EXPECT_NEAR(state.verticalDrop.ApproachProfile(r, 2), depths[r - 1], r <= 5 ? 1e-6 : 1e-4) << "row " << r;
    EXPECT_TRUE(out.profile.tookCriticalDepth);
    expectSoundApproachProfile(state, out.profile);
}

// A tiny discharge makes the control section 0 m long (3.5·0.0049 rounds to 0):
// its five profile points stay at the drop with the brink depth, and the
// calculation goes on to the end.
TEST_F(VerticalDropCalculation, ZeroControlSectionLengthKeepsBrinkDepthAtTheDrop)
{
    boxes.discharge = "0.001";
    const CalculationOutcome out = run();
    ASSERT_EQ(out.end, CalculationEnd::Completed);
    EXPECT_EQ(state.control.Length, 0.0f);
    for (int row = 1; row <= 5; ++row) {
        EXPECT_EQ(state.verticalDrop.ApproachProfile(row, 1), 0.0) << row;
        EXPECT_NEAR(state.verticalDrop.ApproachProfile(row, 2), state.control.Depth, 1e-6) << row;
    }
}

// --- The drop-height question ------------------------------------------------------

struct DropHeightCase {
    const char* start;
    const char* outlet;
    bool asks; // the fall, in single precision, is above 4.6
};

class VerticalDropHeight : public VerticalDropCalculation, public ::testing::WithParamInterface<DropHeightCase> {};

TEST_P(VerticalDropHeight, AsksOnlyAbove4Point6)
{
    boxes.dropStartElevation = GetParam().start;
    boxes.outletElevation = GetParam().outlet;
    if (GetParam().asks)
        messages.answers.push_back(true);
    const CalculationOutcome out = run();
    EXPECT_EQ(out.end, CalculationEnd::Completed);
    if (GetParam().asks) {
        ASSERT_EQ(messages.log.size(), 1u);
        EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Ask);
        EXPECT_EQ(messages.log[0].text,
                  "DESNIVEL > 4.6 M; SE RECOMIENDA DISEÑAR COMO RAPIDA, DESEA CONTINUAR EL CALCULO?");
    } else {
        EXPECT_TRUE(messages.log.empty());
    }
}

// 104.6 − 100 is 4.5999985 in single precision, below 4.6; 4.6 − 0 equals it.
INSTANTIATE_TEST_SUITE_P(Falls, VerticalDropHeight,
                         ::testing::Values(DropHeightCase{"104.5", "100", false}, DropHeightCase{"104.7", "100", true},
                                           DropHeightCase{"104.6", "100", false}, DropHeightCase{"4.6", "0", false}));

TEST_F(VerticalDropCalculation, NoToTheHeightQuestionStopsBeforeTheCanal)
{
    boxes.dropStartElevation = "104.7";
    messages.answers.push_back(false);
    state.upstream.NormalDepth = kUntouched;
    state.basin.Type.pool = poolNotShown(boxes.pool);
    const DesignState before = state;

    const CalculationOutcome out = run();

    EXPECT_EQ(out.end, CalculationEnd::Declined);
    EXPECT_FALSE(out.resultMenusEnabled);
    EXPECT_EQ(messages.log.size(), 1u);
    // Not even the inputs read before the question reach the state.
    EXPECT_EQ(firstDifference(state, before), "");
}

// --- Supercritical approach -----------------------------------------------------------

// A steep canal (n = 0.013, S = 0.05): normal depth 0.1812406, V = 4.670961,
// Froude 3.762185. The calculation stops after the upstream canal, naming what makes the
// canal's flow no longer supercritical: by a double-precision reference (critical depth
// by halving, Sc = n²·V²/R^(4/3) there) the critical slope is 0.0030585 (named in
// millionths at or below it, 0.003058), and at 5 % the roughness 0.013·√(0.05/Sc) =
// 0.05256 (named in thousandths at or above it, 0.053). The previous design stays whole
// in the state.
TEST_F(VerticalDropCalculation, SupercriticalApproachStopsAfterTheUpstreamCanal)
{
    ASSERT_EQ(run().end, CalculationEnd::Completed);
    const DesignState completed = state;

    boxes.upstreamRoughness = "0.013";
    boxes.upstreamBedSlope = "0.05";
    const CalculationOutcome out = run();

    EXPECT_EQ(out.end, CalculationEnd::Supercritical);
    EXPECT_FALSE(out.resultMenusEnabled);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Inform);
    EXPECT_EQ(messages.log[0].text, "FLUJO SUPER CRITICO, EN CANAL AGUAS ARRIBA, SE RECOMIENDA DISEÑAR COMO CAIDA "
                                    "INCLINADA EN REGIMEN SUPER CRITICO; para diseñarla aquí: bajar la Pendiente(S) "
                                    "aguas arriba a 0.003058 o menos, o subir la Rugosidad(n) aguas arriba a 0.053 o "
                                    "más");
    EXPECT_EQ(firstDifference(state, completed), "");
}

// --- Failures ------------------------------------------------------------------------

// --- Basins wider than the brink can control ------------------------------------------

// With the sections of the inlet transition moving linearly from the basin to the
// canal, a basin much wider than the canal (B = 2 against b = 1, z = 1.5) leaves no
// subcritical depth in the transition: the flow there passes through the critical
// depth of each section, the profile goes on upstream from it, and the design
// completes with one message. Depths: hand calculation with python3 (the transition
// rows are the critical depths of their sections). A basin near the suggested width
// (1.469 m for this canal) designs through without it.
TEST_F(VerticalDropCalculation, BasinMuchWiderThanTheCanalPassesThroughCriticalDepth)
{
    boxes.upstreamSideSlope = "1.5";
    boxes.downstreamSideSlope = "1.5";
    boxes.basinWidth = "2";

    CalculationOutcome out = run();

    EXPECT_EQ(out.end, CalculationEnd::Completed);
    EXPECT_TRUE(out.resultMenusEnabled);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Notices);
    // The notice names the pool width at which the approach no longer passes critical depth
    // (the advice test types it): at or above the 1.47 m that designs through without it.
    const std::string head = "El perfil de aproximación pasa por el tirante crítico antes de la caída: la poza es "
                             "más ancha que la sección que controla el flujo. Reduzca el Ancho poza(B) a ";
    ASSERT_EQ(messages.log[0].text.rfind(head, 0), 0u) << messages.log[0].text;
    const double named = Val(messages.log[0].text.substr(head.size()));
    EXPECT_GE(named, 1.47);
    EXPECT_LT(named, 2);
    EXPECT_EQ(messages.log[0].text.substr(head.size() + 5), " m o menos.");
    EXPECT_EQ(state.basin.Type.pool, PoolBasin::Plain);
    ASSERT_TRUE(out.statusPanel1.has_value());
    EXPECT_EQ(*out.statusPanel1, "Ancho de poza calculado(B): 1.469");
    ASSERT_EQ(state.verticalDrop.ApproachProfile.rows(), 15);
    const double depths[15] = {0.306454647, 0.311183203, 0.314705409, 0.317694834, 0.320300600,
                               0.310180812, 0.327240631, 0.345262850, 0.363941713, 0.382886827,
                               0.406976504, 0.415584013, 0.421932297, 0.427140435, 0.431594844};
    for (int r = 1; r <= 15; ++r)
        EXPECT_NEAR(state.verticalDrop.ApproachProfile(r, 2), depths[r - 1], 1e-6) << "row " << r;
    EXPECT_TRUE(out.profile.tookCriticalDepth);
    expectSoundApproachProfile(state, out.profile);
    EXPECT_GT(state.verticalDrop.VentPipeCount, 0.0f); // the aeration pipes ran after the profile

    messages.log.clear();
    boxes.basinWidth = "1.47";
    out = run();
    EXPECT_EQ(out.end, CalculationEnd::Completed);
    EXPECT_TRUE(messages.log.empty());
    EXPECT_EQ(state.verticalDrop.ApproachProfile.rows(), 15);
    EXPECT_FALSE(out.profile.tookCriticalDepth);
}

// Designs whose approach steps Newton's method ended at absurd depths or failed in:
// a 2.15-m basin for 2.5 m³/s from a canal b = 1, z = 1.5 (depths of some 3.5·10⁹ m),
// and 2 m³/s into canals b = 1, z = 1 for basins from 1.7 to 2.6 m ("Argumento no
// válido"). Each completes with sound depths and the message once; the depth of the
// last canal row is a hand calculation with python3.
struct WideBasinCase {
    const char* name;
    const char* Q;
    const char* z;   // side slope of both canals
    const char* B;   // basin width
    double lastDepth; // row 15
};

class VerticalDropWideBasin : public VerticalDropCalculation, public ::testing::WithParamInterface<WideBasinCase> {};

TEST_P(VerticalDropWideBasin, CompletesWithSoundApproachDepths)
{
    const WideBasinCase& c = GetParam();
    boxes.discharge = c.Q;
    boxes.upstreamSideSlope = boxes.downstreamSideSlope = c.z;
    boxes.basinWidth = c.B;

    const CalculationOutcome out = run();

    EXPECT_EQ(out.end, CalculationEnd::Completed);
    EXPECT_TRUE(out.resultMenusEnabled);
    // A notice of the completed design, in its one box.
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Notices);
    EXPECT_EQ(messages.log[0].text.rfind(std::string(kApproachThroughCriticalMessage) + ". Reduzca el Ancho poza(B) a ",
                                         0),
              0u)
        << messages.log[0].text;
    EXPECT_TRUE(out.profile.tookCriticalDepth);
    ASSERT_EQ(state.verticalDrop.ApproachProfile.rows(), 15);
    expectSoundApproachProfile(state, out.profile);
    EXPECT_NEAR(state.verticalDrop.ApproachProfile(15, 2), c.lastDepth, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Basins, VerticalDropWideBasin,
                         ::testing::Values(WideBasinCase{"Q2p5_B2p15", "2.5", "1.5", "2.15", 0.687308550},
                                           WideBasinCase{"Q2_B1p7", "2", "1", "1.7", 0.664214155},
                                           WideBasinCase{"Q2_B2p6", "2", "1", "2.6", 0.664214155}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- The design's basin and aeration choices -----------------------------------------------

// The choices the calculation used stay the design's until the next calculation,
// which takes those shown then: the basin option, Form25's aeration option and the
// pipe diameter as typed.
TEST_F(VerticalDropCalculation, NextCalculationTakesTheChoicesShown)
{
    verticalDropParameters.ventPipeDiameter = "3";
    ASSERT_EQ(run().end, CalculationEnd::Completed);
    EXPECT_EQ(state.basin.Type.pool, PoolBasin::Plain);
    EXPECT_EQ(state.verticalDrop.AerationMode, Aeration::LateralContraction);
    EXPECT_EQ(state.verticalDrop.VentPipeDiameterText, "3");

    boxes.pool = PoolBasin::FloorBlocks;
    verticalDropParameters.selectPipes();
    verticalDropParameters.ventPipeDiameter = "3.5";
    EXPECT_EQ(state.verticalDrop.AerationMode, Aeration::LateralContraction); // the option alone changes nothing of the design

    ASSERT_EQ(run().end, CalculationEnd::Completed);
    EXPECT_EQ(state.basin.Type.pool, PoolBasin::FloorBlocks);
    EXPECT_EQ(state.verticalDrop.AerationMode, Aeration::VentilationPipes);
    EXPECT_EQ(state.verticalDrop.LateralContraction, 0.0f);
    EXPECT_EQ(state.verticalDrop.VentPipeDiameterText, "3.5");
}

struct FailureCase {
    const char* name;
    void (*change)(VerticalDropBoxes&, VerticalDropParameters&);
    CalculationEnd end;
    const char* message;
    bool basinReached; // the basin procedure ran (its suggested width shown), failing or not
};

const FailureCase kFailures[] = {
    // A pool of no width and an outlet not below the top, once a division by zero and an
    // invalid argument, are refused by name before anything is computed.
    {"BasinWidthZero", [](VerticalDropBoxes& b, VerticalDropParameters&) { b.basinWidth = "0"; },
     CalculationEnd::InvalidInput, "Ingrese un valor mayor que cero en Ancho poza(B)", false},
    {"NoFall", [](VerticalDropBoxes& b, VerticalDropParameters&) { b.outletElevation = "102"; },
     CalculationEnd::InvalidInput, "Ingrese un valor mayor que Elev. Salida(m) en Elev. Inicio de Caída(m)", false},
    {"OutletAboveTheDrop", [](VerticalDropBoxes& b, VerticalDropParameters&) { b.outletElevation = "103"; },
     CalculationEnd::InvalidInput, "Ingrese un valor mayor que Elev. Salida(m) en Elev. Inicio de Caída(m)", false},
    // The parameter window's boxes are checked as the window's are, whether typed or
    // brought by a design file: a transition angle of 0 once divided by zero, a pipe length
    // of 3.4e38 overflowed the pipes' sizing.
    {"TransitionAngleZero", [](VerticalDropBoxes&, VerticalDropParameters& f) { f.transitionAngle = "0"; },
     CalculationEnd::InvalidInput,
     "Ingrese un ángulo mayor que 0 y menor que 90 en Ángulo de la transición (Ø)", false},
    {"PipeLengthHuge",
     [](VerticalDropBoxes&, VerticalDropParameters& f) {
         f.selectPipes();
         f.ventPipeLength = "3.4e38";
     },
     CalculationEnd::InvalidInput, "Ingrese un valor menor o igual a 1000000 en Long. Tubería", false},
    {"ContractionHuge", [](VerticalDropBoxes&, VerticalDropParameters& f) { f.lateralContraction = "2e6"; },
     CalculationEnd::InvalidInput, "Ingrese un valor menor o igual a 1000000 en Contracción Lateral", false},
    // The contraction widens the pool: -0.1 m once completed with walls 0.8 m apart under a
    // 1-m crest.
    {"ContractionNegative", [](VerticalDropBoxes&, VerticalDropParameters& f) { f.lateralContraction = "-0.1"; },
     CalculationEnd::InvalidInput, "Ingrese un valor mayor o igual a cero en Contracción Lateral", false},
    // With pipes chosen, a diameter reading 0 or less is named before anything is computed
    // (a negative one once counted pipes of its size).
    {"PipesDiameterWordy",
     [](VerticalDropBoxes&, VerticalDropParameters& f) {
         f.selectPipes();
         f.ventPipeDiameter = "x";
     },
     CalculationEnd::InvalidInput, "Ingrese un valor numérico en Diámetro de Tubería", false},
    {"PipesDiameterZero",
     [](VerticalDropBoxes&, VerticalDropParameters& f) {
         f.selectPipes();
         f.ventPipeDiameter = "0";
     },
     CalculationEnd::InvalidInput, "Ingrese un valor mayor que cero en Diámetro de Tubería", false},
    {"PipesDiameterNegative",
     [](VerticalDropBoxes&, VerticalDropParameters& f) {
         f.selectPipes();
         f.ventPipeDiameter = "-2";
     },
     CalculationEnd::InvalidInput, "Ingrese un valor mayor que cero en Diámetro de Tubería", false},
};

class VerticalDropFailure : public VerticalDropCalculation, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(VerticalDropFailure, EndsWithItsMessage)
{
    GetParam().change(boxes, verticalDropParameters);
    state.basin.Type.pool = poolNotShown(boxes.pool);
    const DesignState before = state;

    const CalculationOutcome out = run();

    EXPECT_EQ(out.end, GetParam().end);
    EXPECT_FALSE(out.resultMenusEnabled);
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind, FakeMessages::Kind::Inform);
    EXPECT_EQ(messages.log[0].text, GetParam().message);
    EXPECT_EQ(out.statusPanel1.has_value(), GetParam().basinReached);
    // Nothing of the failed design reaches the state.
    EXPECT_EQ(firstDifference(state, before), "");
}

// With a pipe length and a contraction at the boxes' limit the design still completes.
TEST_F(VerticalDropCalculation, PipeLengthAndContractionAtTheirLimitComplete)
{
    verticalDropParameters.ventPipeLength = "1000000";
    verticalDropParameters.lateralContraction = "1000000";
    EXPECT_EQ(run().end, CalculationEnd::Completed);
    EXPECT_GE(state.verticalDrop.VentPipeCount, 1.0f);
    verticalDropParameters.selectPipes();
    EXPECT_EQ(run().end, CalculationEnd::Completed);
}

INSTANTIATE_TEST_SUITE_P(Inputs, VerticalDropFailure, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// With pipes chosen, the listed diameters still complete, with the count the reference's
// air demand and diameter give for them.
TEST_F(VerticalDropCalculation, PipesOfListedDiametersComplete)
{
    for (const char* inches : {"2", "2.5"}) {
        WholeDesignCase c = kWholeDesigns[1]; // without obstacles, 2 m PVC pipes
        c.inches = inches;
        c = withNappeValues(c);
        verticalDropParameters.selectPipes();
        verticalDropParameters.ventPipeDiameter = inches;
        messages.log.clear();

        EXPECT_EQ(run().end, CalculationEnd::Completed) << inches;
        EXPECT_TRUE(messages.log.empty()) << inches;
        EXPECT_EQ(state.verticalDrop.VentPipeCount, c.pipeCount) << inches;
    }
}

// The boxes of the aeration not chosen are greyed: with the lateral contraction the pipes
// are neither shown nor drawn, and a greyed diameter that reads 0 or less (typed under the
// other option, or from a file) changes nothing of the design, which once stopped with
// "División por cero"; nor does a greyed pipe length or contraction out of its range, which
// once was refused though unused.
TEST_F(VerticalDropCalculation, GreyedAerationBoxesChangeNothing)
{
    struct Greyed {
        bool pipes; // the aeration chosen
        std::string VerticalDropParameters::*box;
        const char* text;
    };
    const Greyed cases[] = {
        {false, &VerticalDropParameters::ventPipeDiameter, "x"},
        {false, &VerticalDropParameters::ventPipeDiameter, "0"},
        {false, &VerticalDropParameters::ventPipeDiameter, "-2"},
        {false, &VerticalDropParameters::ventPipeDiameter, "1e39"},
        {false, &VerticalDropParameters::ventPipeLength, "3.4e38"},
        {false, &VerticalDropParameters::ventPipeLength, "-1"},
        {true, &VerticalDropParameters::lateralContraction, "2e6"},
        {true, &VerticalDropParameters::lateralContraction, "-0.1"},
    };
    for (const Greyed& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.pipes ? " with pipes" : " with the contraction"));
        verticalDropParameters = VerticalDropParameters{};
        if (c.pipes)
            verticalDropParameters.selectPipes();
        messages.log.clear();
        ASSERT_EQ(run().end, CalculationEnd::Completed);
        const DesignState listed = state;
        verticalDropParameters.*c.box = c.text;
        ASSERT_EQ(run().end, CalculationEnd::Completed);
        EXPECT_TRUE(messages.log.empty());
        EXPECT_EQ(state.verticalDrop.PoolDepth, listed.verticalDrop.PoolDepth);
        EXPECT_EQ(state.verticalDrop.LateralContraction, listed.verticalDrop.LateralContraction);
        EXPECT_EQ(state.jump.Depth2, listed.jump.Depth2);
        EXPECT_EQ(state.basin.Length, listed.basin.Length);
        EXPECT_EQ(state.basin.FloorElevation, listed.basin.FloorElevation);
    }
}

// --- The pool holds the fall it builds --------------------------------------------------

// A design as typed: discharge, both canals (b, Z, n, S), basin width, elevations.
using CanalBoxes = std::array<const char*, 4>; // b, Z, n, S

struct PoolDesign {
    const char* name;
    const char* Q;
    CanalBoxes up;
    CanalBoxes down;
    const char* B;
    const char* top;
    const char* outlet;
    bool pipes;
};

// A design whose downstream canal is the upstream one.
PoolDesign oneCanal(const char* name, const char* Q, const CanalBoxes& canal, const char* B, const char* top,
                    const char* outlet, bool pipes)
{
    return {name, Q, canal, canal, B, top, outlet, pipes};
}

VerticalDropBoxes typed(const PoolDesign& d)
{
    VerticalDropBoxes b = verticalDropExample();
    b.discharge = d.Q;
    b.upstreamBottomWidth = d.up[0];
    b.upstreamSideSlope = d.up[1];
    b.upstreamRoughness = d.up[2];
    b.upstreamBedSlope = d.up[3];
    b.downstreamBottomWidth = d.down[0];
    b.downstreamSideSlope = d.down[1];
    b.downstreamRoughness = d.down[2];
    b.downstreamBedSlope = d.down[3];
    b.basinWidth = d.B;
    b.dropStartElevation = d.top;
    b.outletElevation = d.outlet;
    return b;
}

double typedNumber(const char* text)
{
    return std::stod(text);
}

// The design as the reference sees it: the elevations as stored, in single precision.
ref::Drop referenceDrop(const PoolDesign& d, double contraction, bool blocks)
{
    const auto canal = [](const CanalBoxes& c) {
        return ref::Canal{typedNumber(c[0]), typedNumber(c[1]), typedNumber(c[2]), typedNumber(c[3])};
    };
    const double B = typedNumber(d.B);
    return {typedNumber(d.Q),
            canal(d.up),
            canal(d.down),
            B,
            B + 2 * contraction,
            static_cast<float>(typedNumber(d.top)),
            static_cast<float>(typedNumber(d.outlet)),
            blocks};
}

// The floor by the reference: the deepest balance of the ten discharges, rounded up.
double referencePoolDepth(const PoolDesign& d, double contraction, bool blocks = false)
{
    return ref::roundedUpDepth(ref::floorBalance(referenceDrop(d, contraction, blocks)).depth);
}

class VerticalDropPoolDepth : public VerticalDropCalculation, public ::testing::WithParamInterface<PoolDesign> {};

// The floor is the reference's, the design passes its own basin check at every discharge,
// and a floor 0.05 m higher would not.
TEST_P(VerticalDropPoolDepth, HoldsTheFallItBuildsAndPassesItsOwnCheck)
{
    const PoolDesign& d = GetParam();
    boxes = typed(d);
    if (d.pipes)
        verticalDropParameters.selectPipes();
    const CalculationOutcome out = run();
    ASSERT_EQ(out.end, CalculationEnd::Completed) << (messages.log.empty() ? "" : messages.log.back().text);

    const double depth = referencePoolDepth(d, state.verticalDrop.LateralContraction);
    EXPECT_NEAR(state.basin.Depth, depth, 1e-6);
    const double fall = static_cast<double>(state.profile.DropStartElevation) - state.basin.FloorElevation;
    const ref::Nappe n = ref::nappe(typedNumber(d.Q) / typedNumber(d.B), fall);
    expectClose(state.jump.Depth2, n.y2);
    expectClose(state.verticalDrop.PoolDepth, n.Yp);
    EXPECT_LT(state.jump.Depth1, state.jump.Depth2);

    const BasinCheckSheet sheet = verticalDropBasinCheck(state);
    EXPECT_EQ(sheet.verdict, kAccepted);
    if (state.basin.Depth > 0) {
        DesignState higher = state;
        higher.basin.FloorElevation = single(static_cast<double>(state.basin.FloorElevation) + 0.05);
        EXPECT_FALSE(VerticalDropCheckRows(higher).allPass(higher.basin.FloorElevation));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, VerticalDropPoolDepth,
    ::testing::Values(
        // The worked example aerated by pipes: 0.40 m before, 0.457 m needed, 0.50 m.
        oneCanal("ExampleWithPipes", "1", {"1", "1", "0.015", "0.001"}, "1", "102", "100", true),
        // A high drop site: 2.75 m before, 3.381 m needed, 3.40 m.
        PoolDesign{"HighSite",
                   "19.347",
                   {"3.158", "0", "0.014", "0.000461577"},
                   {"5.04", "0", "0.012", "0.000251885"},
                   "1.2",
                   "3796.86",
                   "3793.53",
                   false},
        // A narrow pool under a large discharge that once ended without a jump (y1 5.566
        // above y2 5.085 at the 0.37-m fall): the floor sinks until the nappe's jump holds.
        oneCanal("NarrowPoolLargeDischarge", "26.601", {"4.446", "1.443", "0.01394", "0.00020686"}, "0.753",
                 "1560.8", "1560.43", true),
        // A deep tailwater: the outlet bed already holds the jump, no floor is lowered.
        PoolDesign{"DeepTailwater", "1", {"1", "1", "0.015", "0.001"}, {"1", "1", "0.03", "0.00005"}, "1", "102",
                   "100", false}),
    [](const auto& info) { return std::string(info.param.name); });

// Over a spread of discharges, widths and drops, both basins: every design that
// completes passes its own check at every discharge, and its sheet accepts it unless the
// design's notice says its nappe is drowned, outside the method.
TEST_F(VerticalDropCalculation, EveryCompletedDesignPassesItsOwnCheck)
{
    const char* const kDrownedNotice = "La lámina vertiente queda ahogada";
    const std::string drownedRefusal =
        std::string("EL DISEÑO NO ES ACEPTABLE.\r\n\r\n") + kDrownedNappeNote + "\r\n";
    for (const char* Q : {"0.3", "2", "9"})
        for (const char* B : {"0.6", "1.5", "3"})
            for (const char* top : {"100.6", "102", "104.2"})
                for (bool withoutObstacles : {true, false}) {
                    boxes = verticalDropExample();
                    boxes.discharge = Q;
                    boxes.basinWidth = B;
                    boxes.dropStartElevation = top;
                    boxes.pool = withoutObstacles ? PoolBasin::Plain : PoolBasin::FloorBlocks;
                    messages.log.clear();
                    const CalculationOutcome out = run();
                    const std::string what = std::string("Q ") + Q + ", B " + B + ", top " + top +
                                             (withoutObstacles ? ", without" : ", with");
                    if (out.end == CalculationEnd::OutsideMethod)
                        continue;
                    ASSERT_EQ(out.end, CalculationEnd::Completed) << what;
                    const BasinCheckSheet sheet = verticalDropBasinCheck(state);
                    for (int r = 3; r <= 12; ++r)
                        EXPECT_EQ(sheet.cell(r, 9), "OK") << what << ", row " << r - 2;
                    const bool drowned = !messages.log.empty() &&
                                         messages.log.back().text.find(kDrownedNotice) != std::string::npos;
                    EXPECT_EQ(sheet.verdict, drowned ? drownedRefusal : kAccepted) << what;
                    EXPECT_NEAR(std::fmod(state.basin.Depth + 1e-6, 0.05), 0, 1e-5) << what;
                }
}

// --- Designs outside the method --------------------------------------------------------

struct OutsideCase {
    const char* name;
    PoolDesign design;
    bool floorBlocks;
    CalculationEnd end;
    std::vector<std::string> fragments; // what the one message says; none: no message
    // A value the message names after this text, above the first bound and at most the second.
    const char* named = nullptr;
    double namedAbove = 0;
    double namedAtMost = 0;
};

class VerticalDropOutside : public VerticalDropCalculation, public ::testing::WithParamInterface<OutsideCase> {};

// A drowned nappe and water over the upstream walls complete with a warning and the
// values as computed; blocks on too small a fall stop with their own message. What each
// names to change is typed in the advice tests; here its value lies where the reference's
// designs either side of the limit put it.
TEST_P(VerticalDropOutside, SaysSo)
{
    const OutsideCase& c = GetParam();
    boxes = typed(c.design);
    boxes.pool = c.floorBlocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
    if (c.design.pipes)
        verticalDropParameters.selectPipes();
    const CalculationOutcome out = run();
    EXPECT_EQ(out.end, c.end);
    EXPECT_EQ(out.resultMenusEnabled, c.end == CalculationEnd::Completed);
    if (c.fragments.empty()) {
        EXPECT_TRUE(messages.log.empty()) << messages.log.front().text;
        return;
    }
    ASSERT_EQ(messages.log.size(), 1u);
    EXPECT_EQ(messages.log[0].kind,
              c.end == CalculationEnd::Completed ? FakeMessages::Kind::Notices : FakeMessages::Kind::Inform);
    const std::string& text = messages.log[0].text;
    for (const std::string& fragment : c.fragments)
        EXPECT_NE(text.find(fragment), std::string::npos) << text;
    if (c.named) {
        const size_t at = text.find(c.named);
        ASSERT_NE(at, std::string::npos) << text;
        const double value = std::stod(text.substr(at + std::string(c.named).size()));
        EXPECT_GT(value, c.namedAbove) << text;
        EXPECT_LE(value, c.namedAtMost) << text;
    }
}

const PoolDesign kDrownedNappe =
    oneCanal("", "22.155", {"2.437", "1", "0.014", "0.000396925"}, "3.739", "1565.12", "1564.28", true);
// The same canals with the crest 1.40 m and 1.45 m above the outlet bed: the floor sinks
// 0.10 m in both, and the drop number at the fall to the floor is 1.060 and 0.961
// (reference, the critical depth of q = 5.925 being 1.529 m).
PoolDesign withCrest(PoolDesign d, const char* top)
{
    d.top = top;
    return d;
}

const PoolDesign kNarrowPool =
    oneCanal("", "16.973", {"2.879", "0", "0.025", "0.00250551"}, "1.222", "340.54", "337.68", false);

PoolDesign withWidth(PoolDesign d, const char* B)
{
    d.B = B;
    return d;
}

// Its nappe falls 1.16 m to the floor, short of the upstream normal depth (2.083 m) less
// 0.694 critical depths (1.32 m, hand calculation with the reference).
const PoolDesign kSmallFallForBlocks =
    oneCanal("", "17.787", {"4.381", "1", "0.018", "0.000548777"}, "7.356", "3080.2", "3079.04", true);

INSTANTIATE_TEST_SUITE_P(
    Designs, VerticalDropOutside,
    ::testing::Values(
        // The pool under the nappe stands 1.248 m deep over a 0.84-m fall (drop number 6.04);
        // a crest between 1565.68 and 1565.73 frees it.
        OutsideCase{"DrownedNappe", kDrownedNappe, false, CalculationEnd::Completed,
                    {"La lámina vertiente queda ahogada", "Yp = 1.248 m", "(0.840 m)", "Baje la Elev. Salida(m) a "},
                    "suba la Elev. Inicio de Caída(m) a ", 1565.68, 1565.73},
        OutsideCase{"JustDrowned", withCrest(kDrownedNappe, "1565.68"), false, CalculationEnd::Completed,
                    {"La lámina vertiente queda ahogada", "(1.500 m)"}},
        OutsideCase{"JustFree", withCrest(kDrownedNappe, "1565.73"), false, CalculationEnd::Completed, {}},
        // The approach water some 4.21 m deep between walls 3.199 m high (normal depth
        // 2.999 m and 0.20 m of freeboard); a pool 2.5 m wide keeps it below them, and so
        // does a freeboard of 4.21 − 2.999 m.
        OutsideCase{"WaterOverTheWalls", kNarrowPool, false, CalculationEnd::Completed,
                    {"sobrepasa los muros del canal aguas arriba", "tirante de 4.2", "3.199 m",
                     "aumente el Ancho poza(B) a ", "o el Bordo libre \"En canal aguas arriba:\" de la ventana "
                                                    "\"Bordo Libre - Transición - Poza - Ventilación\" a 1.2"},
                    "aumente el Ancho poza(B) a ", 1.222, 2.5},
        OutsideCase{"WiderPool", withWidth(kNarrowPool, "2.5"), false, CalculationEnd::Completed, {}},
        OutsideCase{"SmallFallForBlocks", kSmallFallForBlocks, true, CalculationEnd::OutsideMethod,
                    {"La caída con obstáculos no es posible", "la caída de 1.160 m", "Baje la Elev. Salida(m) a ",
                     "suba la Elev. Inicio de Caída(m) a ", "o elija Caída Vertical Sin Obstáculos."}}),
    [](const auto& info) { return std::string(info.param.name); });

// The sheet of a design whose notice says its nappe is drowned passes no check, though
// the floor makes every row hold the jump: its verdict says why. A crest that frees the
// nappe leaves the rows to judge it.
TEST_F(VerticalDropCalculation, ADrownedNappeSheetIsNotAcceptable)
{
    struct Case {
        PoolDesign design;
        bool drowned;
    };
    const std::string refused = std::string("EL DISEÑO NO ES ACEPTABLE.\r\n\r\n") + kDrownedNappeNote + "\r\n";
    for (const Case& c : {Case{kDrownedNappe, true}, Case{withCrest(kDrownedNappe, "1565.68"), true},
                          Case{withCrest(kDrownedNappe, "1565.73"), false}}) {
        boxes = typed(c.design);
        boxes.pool = PoolBasin::Plain;
        if (c.design.pipes)
            verticalDropParameters.selectPipes();
        ASSERT_EQ(run().end, CalculationEnd::Completed) << c.design.top;
        EXPECT_EQ(state.verticalDrop.NappeDrowned, c.drowned) << c.design.top;
        EXPECT_EQ(verticalDropBasinCheck(state).verdict, c.drowned ? refused : kAccepted) << c.design.top;
    }
}

struct RoomCase {
    const char* B;
    bool room;
};

class VerticalDropFloorBlockRoom : public VerticalDropCalculation, public ::testing::WithParamInterface<RoomCase> {};

// Q = 5.155 m³/s falling 5.38 m into a pool of floor blocks, aerated by pipes (no lateral
// contraction). In the pool 0.506 m wide the control section's critical depth is
// (Q²/(g·B²))^(1/3) = 2.195 m, the blocks 0.8·yc = 1.756 m high, and 0.506/1.756 = 0.288
// blocks round to none: the design stops, by name, with the least pool width with room for
// one, where B/(0.8·yc) passes 1/2, that is B^(5/3) = 0.4·(Q²/g)^(1/3), B = 0.7044 m:
// 0.704 m gives 0.4994 blocks, 0.705 m 0.5006 (hand calculation).
TEST_P(VerticalDropFloorBlockRoom, StopsWithTheLeastPoolWidthForOneBlock)
{
    boxes = typed(oneCanal("", "5.155", {"2.698", "0", "0.02", "0.000238423"}, GetParam().B, "399.66", "394.28", true));
    boxes.pool = PoolBasin::FloorBlocks;
    verticalDropParameters.selectPipes();
    verticalDropParameters.ventPipeMaterial = kVentPipeMaterials[0];
    verticalDropParameters.ventPipeLength = "1";
    verticalDropParameters.ventPipeDiameter = "2.5";
    messages.answers = {true}; // a fall above 4.6 m: go on
    const CalculationOutcome out = run();
    const std::vector<std::string> texts = messages.texts();
    const auto noRoom = std::find_if(texts.begin(), texts.end(), [](const std::string& t) {
        return t.find("no tiene lugar para un bloque del piso") != std::string::npos;
    });
    if (GetParam().room) {
        EXPECT_EQ(noRoom, texts.end()) << *noRoom;
        return;
    }
    EXPECT_EQ(out.end, CalculationEnd::OutsideMethod);
    EXPECT_FALSE(out.resultMenusEnabled);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(messages.log[1].kind, FakeMessages::Kind::Inform);
    if (std::string(GetParam().B) == "0.506")
        EXPECT_EQ(texts[1], "La poza con bloques no tiene lugar para un bloque del piso: el ancho entre sus muros, "
                            "0.506 m, no llega a la mitad de la altura de los bloques, 1.756 m, y el número de bloques "
                            "se redondea a 0. Aumente el Ancho poza(B) a 0.705 m o más, o elija Caída Vertical Sin "
                            "Obstáculos.");
    else
        EXPECT_NE(texts[1].find("Aumente el Ancho poza(B) a 0.705 m o más"), std::string::npos) << texts[1];
}

INSTANTIATE_TEST_SUITE_P(Pools, VerticalDropFloorBlockRoom,
                         ::testing::Values(RoomCase{"0.506", false}, RoomCase{"0.704", false},
                                           RoomCase{"0.705", true}),
                         [](const auto& info) { return "B_" + readableName(info.param.B); });

// The same design without obstacles completes.
TEST_F(VerticalDropCalculation, SmallFallCompletesWithoutObstacles)
{
    boxes = typed(kSmallFallForBlocks);
    boxes.pool = PoolBasin::Plain;
    verticalDropParameters.selectPipes();
    EXPECT_EQ(run().end, CalculationEnd::Completed);
}

// --- The jump at the foot of the drop -------------------------------------------------------

struct JumpCase {
    const char* name;
    bool floorBlocks;
    const char* Q;
    const char* K; // Form25's lengthFactorRectangular
    bool completes;
};

class VerticalDropJump : public VerticalDropCalculation, public ::testing::WithParamInterface<JumpCase> {};

// A basin shorter than a centimetre stops the design with its own message: without
// obstacles the factor K is too small, by name, with the least factor that makes it a
// centimetre; with floor blocks the pool is too wide for so small a discharge. Nothing
// reaches the state.
TEST_P(VerticalDropJump, StopsWithoutABasinOfAtLeastACentimetre)
{
    const JumpCase& c = GetParam();
    boxes.pool = c.floorBlocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
    boxes.discharge = c.Q;
    verticalDropParameters.selectPipes();
    verticalDropParameters.lengthFactorRectangular = c.K;
    state.basin.Type.pool = poolNotShown(boxes.pool);
    const DesignState before = state;
    const CalculationOutcome out = run();
    if (c.completes) {
        EXPECT_EQ(out.end, CalculationEnd::Completed);
        EXPECT_GE(state.basin.Length, 0.01f);
        return;
    }
    EXPECT_EQ(out.end, CalculationEnd::OutsideMethod);
    EXPECT_FALSE(out.resultMenusEnabled);
    ASSERT_EQ(messages.log.size(), 1u);
    const std::string& text = messages.log[0].text;
    if (c.floorBlocks) {
        EXPECT_EQ(text.rfind(kNoJumpAtDropPrefix, 0), 0u) << text;
        EXPECT_NE(text.find("la poza tras los bloques, L2 + L3 = "), std::string::npos)
            << text;
        EXPECT_NE(text.find("Reduzca el Ancho poza(B) a "), std::string::npos) << text;
    } else {
        EXPECT_EQ(text.rfind("La longitud de la poza, K (Y2 - Y1) = ", 0), 0u) << text;
        EXPECT_NE(text.find("el factor K de \"LB= K (Y2 - Y1)\" de la ventana \"Bordo Libre - Transición - Poza - "
                            "Ventilación\" es demasiado pequeño. Auméntelo a 0.012 o más."),
                  std::string::npos)
            << text;
    }
    EXPECT_EQ(firstDifference(state, before), "");
}

// Without obstacles y2 − y1 = 0.9075 m (reference, fall 2.5 m): K·0.9075 reaches 1 cm at
// K = 0.01102, the first factor in thousandths 0.012. With floor blocks the basin is
// 2.55·yc long: 1 cm at yc = 0.00392 m, Q = 0.00077 m³/s in the 1-m pool (yc 0.00253 m at
// Q 0.0004, 0.00528 m at Q 0.0012). A factor of 0 is refused by name with the parameter
// window's boxes.
INSTANTIATE_TEST_SUITE_P(Basins, VerticalDropJump,
                         ::testing::Values(JumpCase{"FactorJustShort", false, "1", "0.0105", false},
                                           JumpCase{"FactorJustLong", false, "1", "0.0115", true},
                                           JumpCase{"BlocksTinyDischarge", true, "0.0004", "5", false},
                                           JumpCase{"BlocksSmallDischarge", true, "0.0012", "5", true}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace

namespace {

// So small a discharge into a 14.2-m pool of floor blocks stops without a jump. Aerated by
// contraction or by pipes, the widths that hold the jump are a band below it, whose narrow
// end is a pool too narrow for an inlet transition: its rectangle meets the canal at once,
// with less energy than the canal's critical depth needs. The stop names the band by its
// edge and its way, or, where it is narrow, by both its edges. Either way the widths named
// complete without a notice, and a band named by both edges ends there.
TEST_F(VerticalDropCalculation, NoJumpInAWidePoolNamesAWidthThatHoldsIt)
{
    for (const bool pipes : {false, true}) {
        boxes = verticalDropExample();
        boxes.pool = PoolBasin::FloorBlocks;
        boxes.discharge = "0.0011";
        boxes.basinWidth = "14.2";
        verticalDropParameters = VerticalDropParameters{};
        if (pipes)
            verticalDropParameters.selectPipes();
        messages = FakeMessages{};
        ASSERT_EQ(run().end, CalculationEnd::OutsideMethod) << pipes;
        ASSERT_EQ(messages.log.size(), 1u) << pipes;
        const std::string text = messages.log[0].text;
        EXPECT_EQ(text.rfind(kNoJumpAtDropPrefix, 0), 0u) << text;
        const std::string remedy = "Reduzca el Ancho poza(B) a ";
        const size_t at = text.find(remedy);
        ASSERT_NE(at, std::string::npos) << text;
        const std::string named = text.substr(at + remedy.size());
        const std::string band = "un valor entre ";
        std::vector<std::string> widths;
        if (named.rfind(band, 0) == 0) {
            const size_t y = named.find(" y ");
            const size_t end = named.find(" m.");
            ASSERT_NE(end, std::string::npos) << text;
            widths = {named.substr(band.size(), y - band.size()), named.substr(y + 3, end - y - 3)};
        } else {
            const size_t end = named.find(" m o menos.");
            ASSERT_NE(end, std::string::npos) << text;
            widths = {named.substr(0, end)};
        }
        for (const std::string& width : widths) {
            boxes.basinWidth = width;
            EXPECT_LT(std::stod(boxes.basinWidth), 14.2) << text;
            messages = FakeMessages{};
            EXPECT_EQ(run().end, CalculationEnd::Completed) << boxes.basinWidth;
            EXPECT_TRUE(messages.log.empty()) << (messages.log.empty() ? "" : messages.log[0].text);
        }
        if (widths.size() == 2) {
            for (const double outside : {std::stod(widths[0]) - 0.001, std::stod(widths[1]) + 0.001}) {
                boxes.basinWidth = numText(Round(outside, 3));
                messages = FakeMessages{};
                const CalculationEnd end = run().end;
                EXPECT_TRUE(end != CalculationEnd::Completed || !messages.log.empty()) << boxes.basinWidth;
            }
        }
    }
}

} // namespace

namespace {

// The approach of a design against the reference's fine standard steps from the same brink
// depth over the same reaches: the rows and whether the flow passes through a critical depth.
ref::ApproachRows referenceApproach(const DesignState& s)
{
    return ref::approachProfile(s.Discharge, s.control.Depth, s.basin.Width,
                                {s.upstream.BottomWidth, s.upstream.SideSlope}, s.upstream.ManningN,
                                s.upstream.BedSlope, s.control.Length, s.transitions.InletLength, 64);
}

// The example design with Q and both canals typed alike.
VerticalDropBoxes withCanals(const char* Q, const char* b, const char* z, const char* n, const char* S)
{
    VerticalDropBoxes boxes = verticalDropExample();
    boxes.discharge = Q;
    boxes.upstreamBottomWidth = boxes.downstreamBottomWidth = b;
    boxes.upstreamSideSlope = boxes.downstreamSideSlope = z;
    boxes.upstreamRoughness = boxes.downstreamRoughness = n;
    boxes.upstreamBedSlope = boxes.downstreamBedSlope = S;
    return boxes;
}

// 26.6 l/s from a canal b = 4.143, z = 1.5, n = 0.025, S = 0.00155163 into a pool 46.014 m
// wide: a 3.4-mm brink, a control section of no length and a 94.2-m inlet. The friction
// slope of the shallow water at the brink falls by orders within the inlet's first step: a
// step worked out in one stood 0.318 m deep there, above the canal's walls (0.237 m). The
// canal carries 3.83 cm of specific energy (normal depth 3.680 cm, hand Manning), more than
// any row of an approach that falls towards a wider pool can stand at; the reference's fine
// standard steps give 0.967 cm at the inlet's first row and 3.44 cm at the last canal row.
// Each row lies within the velocity head of the reference's, and the design completes with no
// notice.
TEST_F(VerticalDropCalculation, SmallFlowApproachIsTheWaterItCanBe)
{
    boxes = withCanals("0.0266", "4.143", "1.5", "0.025", "0.00155163");
    boxes.basinWidth = "46.014";
    boxes.dropStartElevation = "1687.85";
    boxes.outletElevation = "1687.51";
    const CalculationOutcome out = run();
    ASSERT_EQ(out.end, CalculationEnd::Completed);
    EXPECT_TRUE(messages.log.empty()) << messages.log.front().text;

    const double canalEnergy = ref::normalEnergy(0.0266, 4.143, 1.5, 0.025, 0.00155163);
    EXPECT_NEAR(canalEnergy, 0.0383, 0.0001);
    const ref::ApproachRows water = referenceApproach(state);
    ASSERT_EQ(state.verticalDrop.ApproachProfile.rows(), 15);
    EXPECT_NEAR(water.depths[5], 0.00967, 0.00001);
    for (int r = 1; r <= 15; ++r) {
        const double y = state.verticalDrop.ApproachProfile(r, 2);
        EXPECT_LT(y, canalEnergy) << "row " << r;
        const double depth = water.depths[static_cast<std::size_t>(r - 1)];
        EXPECT_NEAR(y, depth, water.energies[static_cast<std::size_t>(r - 1)] - depth) << "row " << r;
    }
    EXPECT_FALSE(out.profile.tookCriticalDepth);
    EXPECT_FALSE(water.throughCritical);
}

// 5.4 l/s from a rectangular canal 4.432 m wide into pools of 3.594 to 3.600 m: the brink's
// 6-mm critical depth leaves a control section of no length, over which the water stays as
// it is. Newton's passes on its steps wandered to either side of that depth, and a width a
// millimetre on brought the notice of an approach through its critical depth, or took it
// away; the reference's fine standard steps pass through none at any of these widths.
TEST_F(VerticalDropCalculation, ApproachThroughCriticalDepthFollowsTheWaterAlongTheWidth)
{
    for (const char* width : {"3.594", "3.595", "3.596", "3.597", "3.598", "3.599", "3.600"}) {
        boxes = withCanals("0.0054", "4.432", "0", "0.0172", "0.003159");
        boxes.basinWidth = width;
        messages = FakeMessages{};
        const CalculationOutcome out = run();
        ASSERT_EQ(out.end, CalculationEnd::Completed) << width;
        EXPECT_EQ(state.control.Length, 0.0f) << width;
        const ref::ApproachRows water = referenceApproach(state);
        EXPECT_FALSE(water.throughCritical) << width;
        EXPECT_EQ(out.profile.tookCriticalDepth, water.throughCritical) << width;
        EXPECT_TRUE(messages.log.empty()) << width << ": " << messages.log.front().text;
    }
}

} // namespace
