#include "app/checked.h"
#include "app/design_state.h"
#include "design/vertical_drop/vertical_basin.h"
#include "design/vertical_drop/vertical_drop_stages.h"
#include "hydraulics/hydraulics.h"
#include "sheets/basin_check_sheets.h"
#include "tests/support/expect_close.h"
#include "tests/support/vertical_drop_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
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
    s.basin.Width = 1;
    s.verticalDrop.LateralContraction = 0;
    s.profile.DropStartElevation = 102;
    s.profile.OutletElevation = 100;
    s.upstream.NormalDepth = 0.595f;
    s.upstream.Velocity = static_cast<float>(1 / ((1 + 0.595f) * static_cast<double>(0.595f)));
    s.upstream.BedSlope = 0.001f;
    s.control.Depth = 0.467f;
    s.control.DropStartDepth = 0.467f;
    s.control.DropStartVelocity = static_cast<float>(1 / static_cast<double>(0.467f));
    s.basin.LengthFactor = 5;
    s.downstream.BottomWidth = 1;
    s.downstream.SideSlope = 1;
    s.downstream.ManningN = 0.015f;
    s.downstream.BedSlope = 0.001f;
    return s;
}

using BasinProcedure = std::function<void(DesignState&, VerticalBasinDisplay&)>;

// The calculation sets the pool before the basin, and the basin check reads it.
const BasinProcedure kWithout = [](DesignState& s, VerticalBasinDisplay& d) {
    s.basin.Type.pool = PoolBasin::Plain;
    sizePlainBasin(s, d);
};
const BasinProcedure kWith = [](DesignState& s, VerticalBasinDisplay& d) {
    s.basin.Type.pool = PoolBasin::FloorBlocks;
    sizeFloorBlockBasin(s, d);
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
    EXPECT_FLOAT_EQ(s.basin.Depth, 0.5f);
    EXPECT_FLOAT_EQ(s.basin.Depth, static_cast<float>(ref::roundedUpDepth(balance)));
    EXPECT_FLOAT_EQ(s.basin.FloorElevation, 99.5f);

    const ref::Nappe n = ref::nappe(1, 2.5);
    expectClose(s.verticalDrop.PoolDepth, n.Yp);
    expectClose(s.jump.Depth1, n.y1);
    expectClose(s.jump.Velocity1, 1 / n.y1);
    expectClose(s.jump.Depth2, n.y2);
    expectClose(s.basin.Length, 5 * (n.y2 - n.y1));
    expectClose(s.profile.StructureLength, n.Ld + 5 * (n.y2 - n.y1));
    expectClose(s.jump.Velocity2, 1 / n.y2);
    // Downstream canal at normal depth 0.5948 (the solver example 0.595).
    expectClose(s.downstream.NormalDepth, ref::normalDepth(1, 1, 1, 0.015, 0.001));
    expectClose(s.downstream.Velocity, 1.0542480);
    // Nappe: a = −9.81·(1 + S²)/(2·Vc²) with Vc = 1/0.467, b = −S.
    expectClose(s.profile.TrajectoryCoefA, -1.0697277);
    EXPECT_FLOAT_EQ(s.profile.TrajectoryCoefB, -0.001f);
    // E = 0.595 + 1.05371²/19.62 = 0.65158; qs = 1.48·E^1.5 = 0.77844; Q/qs = 1.2846.
    ASSERT_TRUE(display.statusPanel1.has_value());
    EXPECT_EQ(*display.statusPanel1, "Ancho de poza calculado(B): 1.285");
    // The basin check at the design discharge passes; 0.05 m shallower it would not.
    EXPECT_TRUE(VerticalDropCheckRows(s).passes(1, s.basin.FloorElevation));
    s.basin.FloorElevation = 99.55f;
    EXPECT_FALSE(VerticalDropCheckRows(s).passes(1, s.basin.FloorElevation));
}

TEST(VerticalBasinWithout, LeavesBlockDistancesOfAnEarlierBasinWithObstacles)
{
    DesignState s = basinInputs();
    s.profile.SegmentLength1 = 7;
    s.profile.SegmentLength2 = 8;
    s.profile.SegmentLength3 = 9;
    VerticalBasinDisplay display;
    kWithout(s, display);
    EXPECT_EQ(s.profile.SegmentLength1, 7);
    EXPECT_EQ(s.profile.SegmentLength2, 8);
    EXPECT_EQ(s.profile.SegmentLength3, 9);
}

// Basin with floor blocks, same data with a lateral contraction of 0.2 m (walls 1.4 m
// apart). The sequent depth 2.15·yc and its energy do not depend on the fall: E2 − En =
// 0.378 m (reference), so the floor lies 0.40 m down and the nappe falls 2.4 m to it. The
// distance to the blocks, the pool under the nappe and the basin's length take that fall
// (L1 from the reference's relation; D from qs = 1.48·0.65158^1.5 = 0.778438 by hand), as
// the basin check of the design discharge does.
TEST(VerticalBasinWith, TakesTheFallToTheFloorItBuilds)
{
    DesignState s = basinInputs();
    s.verticalDrop.LateralContraction = 0.2f;
    VerticalBasinDisplay display;
    kWith(s, display);

    EXPECT_FLOAT_EQ(s.basin.Depth, 0.4f);
    EXPECT_FLOAT_EQ(s.basin.FloorElevation, 99.6f);
    const double fall = 2.4;
    const double yc = 0.467f;
    const double yn = 0.595f;
    const double L1 = ref::blocksDistance(yc, yn, fall);
    expectClose(s.jump.Depth2, 2.15 * yc);
    expectClose(s.profile.SegmentLength1, L1);
    expectClose(s.profile.SegmentLength2, 0.8 * yc);
    expectClose(s.profile.SegmentLength3, 1.75 * yc);
    expectClose(s.profile.StructureLength, L1 + 2.55 * yc);
    expectClose(s.basin.Length, 2.55 * yc);
    const double qs = 0.778438;
    const double D = qs * qs / (9.81 * fall * fall * fall);
    EXPECT_NEAR(s.verticalDrop.PoolDepth, fall * std::pow(D, 0.22), 2e-6);
    // y1 from the rectangular jump with qb = 1/1.4.
    const double y2 = 2.15 * yc;
    const double y1 = -y2 / 2 + std::sqrt(y2 * y2 / 4 + 2 * (1 / 1.4) * (1 / 1.4) / (9.81 * y2));
    expectClose(s.jump.Depth1, y1);
    EXPECT_NEAR(s.jump.Velocity1, 1 / (1.4 * y1), 1e-4);
    expectClose(s.jump.Velocity2, 1 / (1.4 * y2));
    expectClose(s.profile.TrajectoryCoefA, -1.0697277);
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
        s.downstream.ManningN = 0.03f;
        s.downstream.BedSlope = 0.00005f;
        VerticalBasinDisplay display;
        procedure(s, display);
        EXPECT_EQ(s.basin.Depth, 0.0f);
        EXPECT_FALSE(std::signbit(s.basin.Depth));
        EXPECT_EQ(s.basin.FloorElevation, 100.0f);
    }
}

// A floor-block pool completes exactly where its basin, sized in full, neither stops nor
// faults the jump, whichever part decides: the floor, the length past the blocks (2.55·yc,
// under 1 cm from about 1300 m wide at 1 m³/s, yc = (Q²/gB²)^(1/3) by hand) or the two
// depths (1.68·yc apart, under 1 mm from about 22000 m). A pool whose length past the
// blocks faults the jump fails whatever floor holds it.
TEST(VerticalBasin, FloorBlockPoolCompletesWhereItsSizedBasinHasNoFault)
{
    int faultedWithAFloor = 0;
    int completed = 0;
    for (double width : {1.0, 100.0, 1290.0, 1310.0, 5000.0, 21000.0, 23000.0}) {
        DesignState s = basinInputs();
        s.basin.Width = static_cast<float>(width);
        vertical::controlSection(s.control, s.Discharge, s.basin);
        const vertical::BasinChoice choice{PoolBasin::FloorBlocks, verticalCheckDownstream(s.Discharge, s.downstream)};
        const bool completes = vertical::basinCompletesPastInlet(s, choice);

        DesignState sized = s;
        sized.basin.Type.pool = PoolBasin::FloorBlocks;
        VerticalBasinDisplay display;
        display.shown = false;
        bool expected = false;
        try {
            const SizedBasin basin = sizeFloorBlockBasinOrStop(sized, display);
            const vertical::JumpFault fault = vertical::jumpFault(sized.jump, sized.basin, sized.profile);
            expected = !basin.stop && fault == vertical::JumpFault::None;
            if (!basin.stop && fault != vertical::JumpFault::None)
                ++faultedWithAFloor;
        } catch (const CalcError&) {
        }
        EXPECT_EQ(completes, expected) << "B " << width;
        completed += completes ? 1 : 0;
    }
    EXPECT_GE(faultedWithAFloor, 2);
    EXPECT_GE(completed, 2);
}

struct BasinFailure {
    const char* what;
    BasinProcedure procedure;
    std::function<void(DesignState&)> change;
};

class VerticalBasinFailure : public ::testing::TestWithParam<BasinFailure> {};

// Every failing datum stops the procedure, with a CalcError or, where no floor can be
// built at all, with the basin's own stop (never inf or NaN in the state); the status
// text was already shown by then.
TEST_P(VerticalBasinFailure, Stops)
{
    const auto& c = GetParam();
    DesignState s = basinInputs();
    c.change(s);
    VerticalBasinDisplay display;
    bool stopped = false;
    try {
        c.procedure(s, display);
    } catch (const CalcError&) {
        stopped = true;
    } catch (const VerticalBasinStop& stop) {
        stopped = stop.kind == VerticalBasinStop::Kind::NoFloorHoldsTheJump;
    }
    EXPECT_TRUE(stopped) << c.what;
    EXPECT_TRUE(display.statusPanel1.has_value()) << c.what;
    for (float v : {s.verticalDrop.PoolDepth, s.jump.Depth1, s.jump.Depth2, s.jump.Velocity1, s.basin.Length,
                    s.profile.StructureLength, s.profile.SegmentLength1})
        EXPECT_TRUE(std::isfinite(v)) << c.what;
}

// A drop without a fall or with a rising outlet, and a pool of no width, are refused by
// the calculation's input check before the basin.
INSTANTIATE_TEST_SUITE_P(
    Data, VerticalBasinFailure,
    ::testing::Values(
        BasinFailure{"zero basin width, without", kWithout, [](DesignState& s) { s.basin.Width = 0; }},
        BasinFailure{"zero basin width, with", kWith, [](DesignState& s) { s.basin.Width = 0; }},
        BasinFailure{"zero critical depth, with", kWith,
                     [](DesignState& s) { s.control.Depth = s.control.DropStartDepth = 0; }},
        BasinFailure{"zero brink velocity, without", kWithout, [](DesignState& s) { s.control.DropStartVelocity = 0; }},
        BasinFailure{"level downstream canal, without", kWithout,
                     [](DesignState& s) { s.downstream.BedSlope = 0; }}));

// A width a remedy only tries shows no suggested width, yet an upstream energy that gives
// the control section no unit discharge stops its basin as it stops the one shown:
// 1.48·0^1.5 = 0 leaves nothing to divide the discharge by, and a negative energy has no
// power 1.5.
TEST(VerticalBasinWithout, TriedWidthStopsWhereTheUnitDischargeFails)
{
    struct Case {
        const char* what;
        float normalDepth, velocity;
    };
    for (const Case& c : {Case{"no energy", 0.0f, 0.0f}, Case{"negative energy", -0.5f, 1.0f}}) {
        for (bool shown : {true, false}) {
            DesignState s = basinInputs();
            s.basin.Type.pool = PoolBasin::Plain;
            s.upstream.NormalDepth = c.normalDepth;
            s.upstream.Velocity = c.velocity;
            VerticalBasinDisplay display;
            display.shown = shown;
            EXPECT_THROW(sizePlainBasinOrStop(s, display), CalcError) << c.what << (shown ? ", shown" : ", tried");
            EXPECT_FALSE(display.statusPanel1.has_value()) << c.what;
        }
    }
}

// The floor blocks' relations need the upstream surface at most (3.195 − 0.406²)/4.368 =
// 0.693718 critical depths above the floor: beyond it the second root term of Lf2 turns
// negative and L1 runs to absurd lengths. With yn = 0.595 and yc = 0.467 the fall to the
// floor must reach 0.595 − 0.693718·0.467 = 0.27103 m. Under a deep tailwater the floor is
// the outlet bed (E2 = 1.0546 m against En = 1.7646 m), so the outlet decides it: a
// centimetre beyond the limit the basin stops with the fall and the least fall, after
// writing y2, the floor and the status text but no distance; a centimetre within it
// completes, its distance to the blocks below the 7.15 critical depths (3.34 m) it reaches
// at the limit, where the relation's second root term is 0.
struct BlocksFall {
    const char* what;
    float outlet;
    bool completes;
};

class VerticalBasinBlocksFall : public ::testing::TestWithParam<BlocksFall> {};

TEST_P(VerticalBasinBlocksFall, StopsWhereTheBlocksRelationsEnd)
{
    const BlocksFall& c = GetParam();
    const double least = ref::blocksLeastFall(0.467f, 0.595f);
    ASSERT_NEAR(least, 0.27103, 1e-5);
    DesignState s = basinInputs();
    s.downstream.ManningN = 0.03f;
    s.downstream.BedSlope = 0.00005f;
    s.profile.OutletElevation = c.outlet;
    s.profile.SegmentLength1 = -1;
    VerticalBasinDisplay display;
    if (c.completes) {
        EXPECT_NO_THROW(kWith(s, display)) << c.what;
        EXPECT_EQ(s.basin.Depth, 0.0f);
        EXPECT_GT(s.profile.SegmentLength1, 0) << c.what;
        EXPECT_LT(s.profile.SegmentLength1, ref::blocksDistance(0.467f, 0.595f, least)) << c.what;
        return;
    }
    try {
        kWith(s, display);
        FAIL() << c.what << ": expected the drop to stop";
    } catch (const VerticalBasinStop& stop) {
        EXPECT_EQ(stop.kind, VerticalBasinStop::Kind::BlocksOutsideMethod);
        EXPECT_NEAR(stop.fall, 102.0 - c.outlet, 1e-5);
        EXPECT_NEAR(stop.least, least, 1e-6);
    }
    expectClose(s.jump.Depth2, 2.15 * 0.467);
    EXPECT_EQ(s.profile.SegmentLength1, -1) << c.what;
    EXPECT_TRUE(display.statusPanel1.has_value()) << c.what;

    // The remedies' trials get the same stop as a value, and nothing shown.
    DesignState tried = basinInputs();
    tried.basin.Type.pool = PoolBasin::FloorBlocks;
    tried.downstream.ManningN = 0.03f;
    tried.downstream.BedSlope = 0.00005f;
    tried.profile.OutletElevation = c.outlet;
    VerticalBasinDisplay hidden;
    hidden.shown = false;
    const SizedBasin sized = sizeFloorBlockBasinOrStop(tried, hidden);
    ASSERT_TRUE(sized.stop.has_value()) << c.what;
    EXPECT_EQ(sized.stop->kind, VerticalBasinStop::Kind::BlocksOutsideMethod);
    EXPECT_NEAR(sized.stop->fall, 102.0 - c.outlet, 1e-5);
    EXPECT_NEAR(sized.stop->least, least, 1e-6);
    EXPECT_FALSE(hidden.statusPanel1.has_value()) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Falls, VerticalBasinBlocksFall,
                         ::testing::Values(BlocksFall{"a centimetre within the limit", 101.719f, true},
                                           BlocksFall{"a centimetre beyond the limit", 101.739f, false},
                                           // The relation's first limit, where the root has no
                                           // argument at all.
                                           BlocksFall{"a fall of 0.2 m", 101.8f, false}));

// A design tried on other falls sizes its basin against check rows worked out once, at
// another fall, with the control section's critical depth for the first row: each fall's
// basin is the one sized with rows of its own.
TEST(VerticalBasin, RowsWorkedOutAtAnotherFallSizeTheSameBasin)
{
    int compared = 0;
    for (float B : {0.3f, 1.0f, 3.0f})
        for (PoolBasin pool : kPoolBasins) {
            DesignState design = basinInputs();
            design.basin.Width = B;
            design.basin.Type.pool = pool;
            design.control.Depth = SolveCriticalDepth(design.Discharge, B, 0);
            design.control.DropStartDepth = design.control.Depth;
            const VerticalDropCheckRows rows = VerticalDropCheckRows(design).withAllRowsWorkedOut();
            for (float outlet : {101.98f, 101.6f, 100.0f, 98.5f}) {
                DesignState own = design;
                own.profile.OutletElevation = outlet;
                DesignState shared = own;
                VerticalBasinDisplay display;
                const SizedBasin alone = sizeBasinOrStop(pool, own, display);
                VerticalBasinStart start;
                start.rows = &rows;
                start.designCriticalDepth = design.control.Depth;
                const SizedBasin withRows = sizeBasinOrStop(pool, shared, display, start);
                const std::string where = "B " + std::to_string(B) + ", outlet " + std::to_string(outlet) +
                                          ", basin " + std::to_string(static_cast<int>(pool));
                ASSERT_EQ(alone.stop.has_value(), withRows.stop.has_value()) << where;
                EXPECT_EQ(own.basin.Depth, shared.basin.Depth) << where;
                EXPECT_EQ(own.basin.FloorElevation, shared.basin.FloorElevation) << where;
                EXPECT_EQ(own.basin.Length, shared.basin.Length) << where;
                EXPECT_EQ(own.jump.Depth1, shared.jump.Depth1) << where;
                EXPECT_EQ(alone.nappe.dropNumber, withRows.nappe.dropNumber) << where;
                compared += alone.stop ? 0 : 1;
            }
        }
    EXPECT_GT(compared, 12);
}

// The floor is the first of the 0.05-m steps at which every row of the basin check passes,
// however the search gets there: against every step tried in turn, over falls from a few
// centimetres (drop numbers in the hundreds, where a deeper floor can raise the jump's end
// energy) to metres, narrow and wide pools, both basins.
TEST(VerticalBasin, FloorIsTheFirstStepAtWhichEveryRowPasses)
{
    int designs = 0;
    for (float outlet : {101.98f, 101.9f, 101.6f, 100.0f, 98.5f})
        for (float B : {0.3f, 1.0f, 3.0f})
            for (float Q : {0.2f, 1.0f, 6.0f})
                for (const auto& procedure : {kWithout, kWith}) {
                    DesignState s = basinInputs();
                    s.profile.OutletElevation = outlet;
                    s.basin.Width = B;
                    s.Discharge = Q;
                    VerticalBasinDisplay display;
                    try {
                        procedure(s, display);
                    } catch (const VerticalBasinStop&) {
                        continue; // the blocks' relations end; their own test holds that
                    }
                    ++designs;
                    const VerticalDropCheckRows rows(s);
                    int first = 0;
                    while (!rows.allPass(single(double(outlet) - single(first * 0.05))))
                        ++first;
                    EXPECT_FLOAT_EQ(s.basin.Depth, single(first * 0.05))
                        << "outlet " << outlet << ", B " << B << ", Q " << Q << ", basin " << static_cast<int>(s.basin.Type.pool);
                }
    EXPECT_GT(designs, 70);
}

// A search over falls starts each floor search at the floor found last, likely this one's:
// wherever that lies (the floor itself, a step or several above or below it), the floor is
// the first step at which every row passes, found by trying each in turn.
TEST(VerticalBasin, FloorFromALikelyStepIsTheFirstPassingStep)
{
    int compared = 0;
    for (float outlet : {101.9f, 100.0f, 98.5f})
        for (float B : {0.3f, 1.0f, 3.0f})
            for (bool blocks : {false, true}) {
                DesignState design = basinInputs();
                design.profile.OutletElevation = outlet;
                design.basin.Width = B;
                design.basin.Type.pool = blocks ? PoolBasin::FloorBlocks : PoolBasin::Plain;
                const VerticalDropCheckRows rows(design);
                int first = 0;
                while (first <= kDeepestFloorSteps && !rows.allPass(single(double(outlet) - single(first * kFloorStep))))
                    ++first;
                for (int offset : {0, -1, 1, -7, 30}) {
                    if (first + offset < 0)
                        continue;
                    DesignState s = design;
                    VerticalBasinDisplay display;
                    VerticalBasinStart start;
                    start.floorSteps = first + offset;
                    start.floorStepsLikely = true;
                    const SizedBasin sized =
                        blocks ? sizeFloorBlockBasinOrStop(s, display, start) : sizePlainBasinOrStop(s, display, start);
                    if (sized.stop)
                        continue; // the blocks' relations end; their own test holds that
                    EXPECT_FLOAT_EQ(s.basin.Depth, single(first * kFloorStep))
                        << "outlet " << outlet << ", B " << B << ", blocks " << blocks << ", from step " << first + offset;
                    ++compared;
                }
            }
    EXPECT_GT(compared, 60);
}

// Narrow pools carrying up to thousands of m³/s per metre, half a metre above a deep, slow
// canal: drop numbers above 50 down to metres or tens of metres, where the floors are tried
// in turn (but for stretches where a row surely fails), with and without a jump, its end
// above or below the downstream canal's energy. The floor, or none, is the one that trying
// every step down to the deepest finds.
TEST(VerticalBasin, FloorAtLargeDropNumbersIsTheFirstPassingStepOrNone)
{
    int floors = 0;
    int none = 0;
    for (float Q : {3.0f, 30.0f, 300.0f, 3000.0f})
        for (float B : {0.1f, 0.5f, 2.0f})
            for (float canal : {0.3f, 3.0f, 30.0f}) {
                DesignState s = basinInputs();
                s.Discharge = Q;
                s.basin.Width = B;
                s.profile.OutletElevation = 101.5f;
                s.downstream.BottomWidth = canal;
                s.downstream.ManningN = 0.04f;
                s.downstream.BedSlope = 0.00001f;
                s.basin.Type.pool = PoolBasin::Plain;
                const VerticalDropCheckRows rows(s);
                std::optional<int> first;
                for (int k = 0; k <= kDeepestFloorSteps && !first; ++k)
                    if (rows.allPass(single(double(s.profile.OutletElevation) - single(k * kFloorStep))))
                        first = k;
                const std::string design =
                    "Q " + std::to_string(Q) + ", B " + std::to_string(B) + ", canal " + std::to_string(canal);
                VerticalBasinDisplay display;
                try {
                    sizePlainBasin(s, display);
                } catch (const VerticalBasinStop&) {
                    EXPECT_FALSE(first) << design;
                    ++none;
                    continue;
                }
                ASSERT_TRUE(first) << design;
                EXPECT_FLOAT_EQ(s.basin.Depth, single(*first * kFloorStep)) << design;
                ++floors;
            }
    EXPECT_GE(floors, 10);
    EXPECT_GE(none, 5);
}
