// The vertical drop's pool against its own check sheet: the floor is the first 0.05-m step
// at which every one of the sheet's ten discharges passes, each row judged with the width
// its relations are written for, and with floor blocks everything of the nappe takes the
// fall to that floor, so the design's length is the sheet's. Expected values come from the
// independent reference (tests/support/vertical_drop_reference.h) and the reported designs.
#include "app/numtext.h"
#include "app/parameters.h"
#include "design/vertical_drop/vertical_drop_calculation.h"
#include "app/masks.h"
#include "sheets/basin_check_sheets.h"
#include "tests/support/example_designs.h"
#include "tests/support/expect_close.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

using namespace torlena;
using namespace torlena::vertical;
using torlena::testing::expectClose;
namespace ref = torlena::testing::reference;

namespace {

const std::string kAccepted = "EL DISEÑO ES ACEPTABLE,\r\nEL RESALTO HIDRAULICO ES CONTENIDO DENTRO DE LA POZA";

class AnswersYes : public Messages {
public:
    void inform(const std::string& text) override { shown = text; }
    void warn(const std::string&) override {}
    bool askYesNo(const std::string&) override { return true; }
    Answer askYesNoCancel(const std::string&) override { return Answer::Yes; }
    std::string shown;
};

using Canal = std::array<double, 4>; // b, Z, n, S

// A vertical drop as typed.
struct Typed {
    const char* name;
    double Q;
    Canal up, down;
    double B;
    double top, outlet;
    bool floorBlocks;
    bool pipes;
    double contraction; // with lateral contraction
};

std::string text(double value)
{
    return numText(value);
}

VerticalDropBoxes boxesOf(const Typed& t)
{
    VerticalDropBoxes b = torlena::testing::verticalDropExample();
    b.discharge = text(t.Q);
    b.upstreamBottomWidth = text(t.up[0]);
    b.upstreamSideSlope = text(t.up[1]);
    b.upstreamRoughness = text(t.up[2]);
    b.upstreamBedSlope = text(t.up[3]);
    b.downstreamBottomWidth = text(t.down[0]);
    b.downstreamSideSlope = text(t.down[1]);
    b.downstreamRoughness = text(t.down[2]);
    b.downstreamBedSlope = text(t.down[3]);
    b.basinWidth = text(t.B);
    b.dropStartElevation = text(t.top);
    b.outletElevation = text(t.outlet);
    b.pool = t.floorBlocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
    return b;
}

VerticalDropParameters verticalDropParametersOf(const Typed& t)
{
    VerticalDropParameters f;
    if (t.pipes)
        f.selectPipes();
    else
        f.lateralContraction = text(t.contraction);
    return f;
}

// The design as the reference sees it, the elevations as stored in single precision.
ref::Drop referenceDrop(const Typed& t)
{
    const double c = t.pipes ? 0 : t.contraction;
    return {t.Q,
            {t.up[0], t.up[1], t.up[2], t.up[3]},
            {t.down[0], t.down[1], t.down[2], t.down[3]},
            t.B,
            t.B + 2 * c,
            static_cast<float>(t.top),
            static_cast<float>(t.outlet),
            t.floorBlocks};
}

// Calculates the design; completed.
DesignState calculated(const Typed& t)
{
    DesignState state;
    AnswersYes messages;
    const CalculationEnd end = CalculateVerticalDrop(boxesOf(t), verticalDropParametersOf(t), state, messages).end;
    EXPECT_EQ(end, CalculationEnd::Completed) << t.name << ": " << messages.shown;
    return state;
}

// The floor is the reference's, the sheet passes the design at every discharge (and
// accepts it unless its nappe is drowned, outside the method), and with the floor a step
// higher some row would not pass.
void expectTheSheetsFloor(const Typed& t, const DesignState& s, double referenceDepth)
{
    EXPECT_NEAR(s.basin.Depth, referenceDepth, 1e-6) << t.name;
    const BasinCheckSheet sheet = verticalDropBasinCheck(s);
    for (int r = 3; r <= 12; ++r)
        EXPECT_EQ(sheet.cell(r, 9), "OK") << t.name << ", row " << r - 2;
    const std::string drowned = std::string("EL DISEÑO NO ES ACEPTABLE.\r\n\r\n") + kDrownedNappeNote + "\r\n";
    EXPECT_EQ(sheet.verdict, s.verticalDrop.NappeDrowned ? drowned : kAccepted) << t.name;
    if (s.basin.Depth > 0) {
        const VerticalDropCheckRows rows(s);
        EXPECT_FALSE(rows.allPass(single(static_cast<double>(s.basin.FloorElevation) + 0.05))) << t.name;
    }
}

// --- Lower discharges set the depth ------------------------------------------------------

class LowerDischarges : public ::testing::TestWithParam<Typed> {};

// Designs whose floor some discharge below the design one sets: the floor goes down until
// that row passes too, deeper than the design discharge alone would ask, and the sheet that
// once advised a deeper pool right after the calculation accepts the design.
TEST_P(LowerDischarges, SetTheDepthTheSheetAccepts)
{
    const Typed& t = GetParam();
    const ref::Drop drop = referenceDrop(t);
    const ref::Balance balance = ref::floorBalance(drop);
    ASSERT_GT(balance.row, 1) << t.name;
    const double depth = ref::roundedUpDepth(balance.depth);
    ASSERT_GT(depth, ref::roundedUpDepth(ref::rowBalanceDepth(drop, 1))) << t.name;
    expectTheSheetsFloor(t, calculated(t), depth);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, LowerDischarges,
    ::testing::Values(
        // Reported: depth 0.00 with rows 7 to 10 swept out (at Q 0.158 the pool's energy
        // 3841.884 stood above the downstream 3841.871); 0.10 holds all ten.
        Typed{"ReportedWithoutObstacles", 0.395, {1.222, 1.5, 0.025, 0.000887799}, {1.036, 0, 0.02, 0.00021201},
              0.765, 3846.71, 3841.35, false, true, 0},
        // Reported with floor blocks: depth 0.10 with rows 2 to 10 swept out; 0.20 holds all.
        Typed{"ReportedFloorBlocks", 18.568, {3.163, 0.5, 0.014, 0.00105584}, {3.025, 0, 0.012, 0.000498046}, 3.089,
              227.19, 226.20, true, true, 0},
        Typed{"SetByRowEight", 8.333, {1.694, 1, 0.016, 0.000885904}, {2.981, 0, 0.019, 0.000465085}, 1.459, 3954.95,
              3953.47, false, false, 0.2},
        Typed{"SetByRowSeven", 0.478, {1.033, 0, 0.018, 0.000184011}, {1.033, 0, 0.018, 0.000184011}, 0.239, 664.44,
              663.71, false, false, 0.2},
        Typed{"SetByRowTen", 11.249, {3.354, 0, 0.02, 0.000101588}, {3.354, 0, 0.02, 0.000101588}, 1.046, 1797.02,
              1794.05, false, true, 0},
        Typed{"BlocksSetByRowSeven", 12.676, {4.018, 0, 0.016, 0.000148664}, {4.018, 0, 0.016, 0.000148664}, 1.939,
              3289.44, 3286.43, true, false, 0.2},
        Typed{"BlocksSetByRowSix", 17.779, {5.165, 1.5, 0.017, 0.000143291}, {4.019, 0, 0.018, 0.000131046}, 1.382,
              3347.58, 3344.12, true, false, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

// The two reported designs build the depths reported to hold every row.
TEST(LowerDischarges, ReportedDesignsBuildTheReportedDepths)
{
    EXPECT_FLOAT_EQ(calculated(
                        {"", 0.395, {1.222, 1.5, 0.025, 0.000887799}, {1.036, 0, 0.02, 0.00021201}, 0.765, 3846.71,
                         3841.35, false, true, 0})
                        .basin.Depth,
                    0.10f);
    EXPECT_FLOAT_EQ(calculated(
                        {"", 18.568, {3.163, 0.5, 0.014, 0.00105584}, {3.025, 0, 0.012, 0.000498046}, 3.089, 227.19,
                         226.20, true, true, 0})
                        .basin.Depth,
                    0.20f);
}

// --- One width for a row's jump and its test -------------------------------------------------

// The nappe's relations give y1 and y2 for the unit discharge of the drop width B, and a
// jump forms where the toe lies below and the sequent depth above the critical depth of that
// same discharge, however wide the walls stand. Judged against the wider basin's critical
// depth, a lateral contraction drove the floor down: 2.90 m for a contraction of 0.5 where
// the energy needs 1.40, 14.50 m for 1.0, 36.15 m for 1.5, none within 50 m for 2.0.
class OneWidth : public ::testing::TestWithParam<double> {};

TEST_P(OneWidth, TheEnergyAloneSetsTheFloor)
{
    const double c = GetParam();
    const Typed t{"", 1, {1, 1, 0.015, 0.001}, {1, 1, 0.015, 0.001}, 0.3, 102, 101, false, false, c};
    const double depth = ref::roundedUpDepth(ref::floorBalance(referenceDrop(t)).depth);
    EXPECT_NEAR(depth, c == 0 ? 1.55 : 1.40, 1e-9);
    const DesignState s = calculated(t);
    expectTheSheetsFloor(t, s, depth);
    // The toe enters the pool supercritical for the nappe's unit discharge.
    EXPECT_LT(s.jump.Depth1, std::cbrt((1 / 0.3) * (1 / 0.3) / 9.81));
}

INSTANTIATE_TEST_SUITE_P(Contractions, OneWidth, ::testing::Values(0.0, 0.5, 1.0, 1.5, 2.0));

// Reported: a 0.081-m pool under the default contraction was lowered 7.15 m where the
// energy needs 2.95 m.
TEST(OneWidth, ReportedNarrowPool)
{
    const Typed t{"NarrowPool", 0.44, {0.964, 0, 0.025, 0.00065957}, {1.321, 0, 0.015, 0.00255944}, 0.081, 1586.46,
                  1582.04, false, false, 0.2};
    const double depth = ref::roundedUpDepth(ref::floorBalance(referenceDrop(t)).depth);
    EXPECT_NEAR(depth, 2.95, 1e-9);
    expectTheSheetsFloor(t, calculated(t), depth);
}

// --- Floor blocks take the fall to the floor ------------------------------------------------

class BlocksOnALoweredFloor : public ::testing::TestWithParam<Typed> {};

// The distance to the blocks, the pool under the nappe (which sizes the pipes) and the
// basin's length are those of the fall from the crest to the floor that is built: the
// design's length is the one its sheet shows at the design discharge.
TEST_P(BlocksOnALoweredFloor, TakeTheFallToTheFloor)
{
    const Typed& t = GetParam();
    const ref::Drop drop = referenceDrop(t);
    const double depth = ref::roundedUpDepth(ref::floorBalance(drop).depth);
    ASSERT_GT(depth, 0) << t.name;
    const DesignState s = calculated(t);
    expectTheSheetsFloor(t, s, depth);

    const double fall = static_cast<double>(s.profile.DropStartElevation) - s.basin.FloorElevation;
    EXPECT_NEAR(fall, drop.top - drop.outlet + depth, 1e-3);
    // The critical and normal depths as the design stores them (their own tests hold them);
    // the relation and the fall are the reference's.
    const double yc = s.control.Depth;
    const double L1 = ref::blocksDistance(yc, s.upstream.NormalDepth, fall);
    expectClose(s.profile.SegmentLength1, L1) << t.name;
    expectClose(s.profile.StructureLength, L1 + 2.55 * yc) << t.name;
    const double E = ref::normalEnergy(t.Q, t.up[0], t.up[1], t.up[2], t.up[3]);
    const double qs = 1.48 * std::pow(E, 1.5);
    EXPECT_NEAR(s.verticalDrop.PoolDepth, fall * std::pow(qs * qs / (9.81 * fall * fall * fall), 0.22), 1e-4) << t.name;
    EXPECT_EQ(verticalDropBasinCheck(s).cell(3, 6), maskText(Round(s.profile.StructureLength, 3), "0.0000")) << t.name;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, BlocksOnALoweredFloor,
    ::testing::Values(
        // Reported: floor 1.00 m down; the blocks stood at L1 4.239 with a length of 6.965 and
        // Yp 1.560 for the fall to the outlet bed, where the sheet measured 7.394.
        Typed{"Reported", 15.029, {4.409, 0.5, 0.015, 0.000566155}, {5.411, 1.5, 0.015, 0.000570593}, 4.342, 1653.82,
              1650.85, true, false, 0.2},
        Typed{"ReportedWithPipes", 15.029, {4.409, 0.5, 0.015, 0.000566155}, {5.411, 1.5, 0.015, 0.000570593}, 4.342,
              1653.82, 1650.85, true, true, 0},
        Typed{"Example", 1, {1, 1, 0.015, 0.001}, {1, 1, 0.015, 0.001}, 1, 102, 100, true, false, 0.2},
        Typed{"SetByRowSix", 17.779, {5.165, 1.5, 0.017, 0.000143291}, {4.019, 0, 0.018, 0.000131046}, 1.382, 3347.58,
              3344.12, true, false, 0.2}),
    [](const auto& info) { return std::string(info.param.name); });

// The reported design with the fall to its floor, 3.97 m: L1 4.668, length 7.394, Yp 1.722
// (1.7215, the report's last digit rounded the other way).
TEST(BlocksOnALoweredFloor, ReportedDesignsValues)
{
    const DesignState s = calculated({"", 15.029, {4.409, 0.5, 0.015, 0.000566155}, {5.411, 1.5, 0.015, 0.000570593},
                                      4.342, 1653.82, 1650.85, true, false, 0.2});
    EXPECT_FLOAT_EQ(s.basin.Depth, 1.0f);
    EXPECT_NEAR(s.profile.SegmentLength1, 4.668, 5e-4);
    EXPECT_NEAR(s.profile.StructureLength, 7.394, 5e-4);
    EXPECT_NEAR(s.verticalDrop.PoolDepth, 1.722, 6e-4);
}

// --- Either side of the floor blocks' limit --------------------------------------------------

// Under a deep tailwater (downstream n 0.03, S 0.00005) the example's floor is the outlet
// bed, so the outlet decides the fall: the relations hold to a fall of yn − 0.693718·yc,
// 0.2707 m with the reference's depths. A centimetre within it the design completes with
// the blocks a few critical depths from the wall; a centimetre beyond it stops, saying so.
struct LimitCase {
    double byMore; // metres of fall beyond the least
    bool completes;
};

class BlocksLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(BlocksLimit, ItsOwnStopBeyondIt)
{
    const double yc = ref::criticalDepth(1, 1, 0);
    const double yn = ref::normalDepth(1, 1, 1, 0.015, 0.001);
    const double least = ref::blocksLeastFall(yc, yn);
    EXPECT_NEAR(least, 0.2707, 1e-4);
    Typed t{"", 1, {1, 1, 0.015, 0.001}, {1, 1, 0.03, 0.00005}, 1, 102, 0, true, false, 0.2};
    t.outlet = std::round((102 - least - GetParam().byMore) * 1000) / 1000;
    DesignState state;
    AnswersYes messages;
    const CalculationEnd end = CalculateVerticalDrop(boxesOf(t), verticalDropParametersOf(t), state, messages).end;
    if (GetParam().completes) {
        ASSERT_EQ(end, CalculationEnd::Completed) << messages.shown;
        EXPECT_EQ(state.basin.Depth, 0.0f);
        EXPECT_LT(state.profile.SegmentLength1, ref::blocksDistance(yc, yn, least));
        EXPECT_GT(state.profile.SegmentLength1, 0);
    } else {
        EXPECT_EQ(end, CalculationEnd::OutsideMethod);
        EXPECT_EQ(messages.shown.rfind("La caída con obstáculos no es posible con estos datos", 0), 0u)
            << messages.shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Falls, BlocksLimit,
                         ::testing::Values(LimitCase{0.01, true}, LimitCase{-0.01, false}, LimitCase{-0.1, false}));

} // namespace
