/*
 * Checks the sizing rules for basin appurtenances. MinBlockHeight raises a height to a typed
 * minimum. basinAppurtenances gives the height, count, width, space and wall gap of each row by
 * AppurtenanceType, and chuteBlockLayout, baffleBlockLayout and dentateLayout place the rows
 * across the basin. Inputs come from inputs() or from a DesignState through appurtenanceInputs.
 * Counts round halves to even (2.5 → 2, 3.5 → 4, 0.5 → 0), so several cases use binary-exact
 * widths that land on a half. A row whose count rounds to 0 is left unsized and undrawn. Laying
 * out a row over kMaxDrawingElements throws CalcError.
 */
#include "basins/appurtenances.h"

#include "app/checked.h"
#include "basins/appurtenance_geometry.h"
#include "tests/support/expect_close.h"

#include <gtest/gtest.h>

using torlena::testing::expectWithin;
using torlena::testing::kRoundingTolerance;
using torlena::testing::kStationTolerance;

namespace torlena {
namespace {


// The defaults are Froude number F1 = 6, basin length LB = 6 and Z1 = 2. F1 enters the USBR II
// baffle height (0.168·F1 + 0.58)·y1, LB gives the SAF baffle position LB/3, and Z1·h is the block
// top length.
AppurtenanceInputs inputs(double y1, double y2, double B, double F1 = 6, double LB = 6, double Z1 = 2)
{
    AppurtenanceInputs in;
    in.y1 = y1;
    in.y2 = y2;
    in.F1 = F1;
    in.B = B;
    in.LB = LB;
    in.Z1 = Z1;
    return in;
}

BasinDesignParameters minimumOff()
{
    return BasinDesignParameters{};
}

// The minimum is kept as typed text and only read as a number when a height is raised.
BasinDesignParameters minimumOn(const char* text)
{
    BasinDesignParameters p;
    p.minBlockHeightLimited = true;
    p.minBlockHeight = text;
    return p;
}

// --- minimum block height -----------------------------------------------------------

struct RaiseCase {
    const char* name;
    bool check;
    const char* text;
    double height;
    double expected;
};

class MinimumHeight : public ::testing::TestWithParam<RaiseCase> {};

TEST_P(MinimumHeight, RaisesOnlyHeightsStrictlyBelowTheTypedMinimum)
{
    BasinDesignParameters p;
    p.minBlockHeightLimited = GetParam().check;
    p.minBlockHeight = GetParam().text;
    // Only heights strictly below the minimum are raised, so a height equal to it stays. Text is
    // read by its leading number: "0.5 m" gives 0.5, and "abc" gives 0, which raises nothing.
    EXPECT_DOUBLE_EQ(MinBlockHeight(p).raise(GetParam().height), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rule, MinimumHeight,
    ::testing::Values(RaiseCase{"LimitOffKeepsTinyHeight", false, "0.20", 0.01, 0.01},
                      RaiseCase{"LimitOnRaisesLowerHeight", true, "0.20", 0.15, 0.20},
                      RaiseCase{"LimitOnKeepsHigherHeight", true, "0.20", 0.30, 0.30},
                      RaiseCase{"EqualHeightStays", true, "0.25", 0.25, 0.25},
                      RaiseCase{"TextWithoutNumberReadsAsZero", true, "abc", 0.15, 0.15},
                      RaiseCase{"LeadingNumberOfText", true, "0.5 m", 0.15, 0.5}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MinimumHeight, ReadsTheBoxesAtEveryRaise)
{
    BasinDesignParameters p = minimumOn("0.20");
    // The rule is built before the parameters change, but every raise sees the new values. It
    // reads p at each call, so p must stay alive while the rule is used.
    const MinBlockHeight rule(p);
    EXPECT_DOUBLE_EQ(rule.raise(0.1), 0.2);
    p.minBlockHeight = "0.40";
    EXPECT_DOUBLE_EQ(rule.raise(0.1), 0.4);
    p.minBlockHeightLimited = false;
    EXPECT_DOUBLE_EQ(rule.raise(0.1), 0.1);
}

// --- dimension sets by type -----------------------------------------------------------

struct RowCase {
    const char* name;
    AppurtenanceType type;
    AppurtenanceInputs in;
    const char* minimum; // nullptr: the limit is off
    double h;
    int n;
    double w, s, e;
};

class ChuteBlockRow : public ::testing::TestWithParam<RowCase> {};

TEST_P(ChuteBlockRow, HeightCountWidthSpaceAndWall)
{
    const RowCase& c = GetParam();
    const BasinDesignParameters p = c.minimum ? minimumOn(c.minimum) : minimumOff();
    // A null minimum picks the default parameters; any text turns the limit on with that text.
    const BasinAppurtenances set = basinAppurtenances(c.type, c.in, MinBlockHeight(p));
    expectWithin(set.chute.height, c.h, kRoundingTolerance);
    EXPECT_EQ(set.chute.count, c.n);
    // Every case here has room for at least one block, so the row is always sized.
    EXPECT_TRUE(set.chute.sized);
    expectWithin(set.chute.width, c.w, kRoundingTolerance);
    expectWithin(set.chute.space, c.s, kRoundingTolerance);
    expectWithin(set.chute.wall, c.e, kRoundingTolerance);
    // The block top length is Z1 times the final height, taken after any raise to the minimum.
    expectWithin(set.topLength, c.in.Z1 * c.h, kRoundingTolerance);
}

// Hand values: USBR I N1 = Round(B / (1.3125·2·y1)), w1 = B / (3.5·N1), s1 = 2.5·w1,
// e1 = 1.25·w1; USBR II/III N1 = Round(B / (2·y1)), w1 = B / (2·N1) = s1, e1 = w1 / 2;
// SAF N1 = Round(B / (1.5·y1)), w1 = B / (2·N1) = s1, e1 = 3·h1 / 8.
INSTANTIATE_TEST_SUITE_P(
    Rules, ChuteBlockRow,
    ::testing::Values(
        // 2.4 / 0.39375 = 6.095 -> 6; w1 = 2.4 / 21
        RowCase{"UsbrIWithLimitOff", AppurtenanceType::UsbrI, inputs(0.15, 2, 2.4), nullptr, 0.3, 6, 2.4 / 21,
                2.5 * 2.4 / 21, 1.25 * 2.4 / 21},
        // 2·y1 = 0.3 is above the minimum 0.20: unchanged
        RowCase{"UsbrIKeepsHeightAboveMinimum", AppurtenanceType::UsbrI, inputs(0.15, 2, 2.4), "0.20", 0.3, 6,
                2.4 / 21, 2.5 * 2.4 / 21, 1.25 * 2.4 / 21},
        // y1 = 0.15 raised to 0.20: N1 = Round(2.4 / 0.4) = 6, w1 = 0.2
        RowCase{"UsbrIIRaisedToMinimum", AppurtenanceType::UsbrII, inputs(0.15, 2, 2.4), "0.20", 0.2, 6, 0.2, 0.2, 0.1},
        RowCase{"UsbrIIIRaisedToMinimum", AppurtenanceType::UsbrIII, inputs(0.15, 2, 2.4), "0.20", 0.2, 6, 0.2, 0.2,
                0.1},
        // SAF raised: N1 = Round(2.4 / 0.3) = 8, w1 = 0.15, e1 = 0.075
        RowCase{"SafRaisedToMinimum", AppurtenanceType::Saf, inputs(0.15, 2, 2.4), "0.20", 0.2, 8, 0.15, 0.15, 0.075},
        // B / (k·h) exactly 2.5 and 3.5 from binary-exact inputs
        RowCase{"UsbrIHalfGoesDownToTwo", AppurtenanceType::UsbrI, inputs(0.5, 2, 3.28125), nullptr, 1, 2,
                3.28125 / 7, 2.5 * 3.28125 / 7, 1.25 * 3.28125 / 7},
        RowCase{"UsbrIHalfGoesUpToFour", AppurtenanceType::UsbrI, inputs(0.5, 2, 4.59375), nullptr, 1, 4,
                4.59375 / 14, 2.5 * 4.59375 / 14, 1.25 * 4.59375 / 14},
        RowCase{"UsbrIIHalfGoesDownToTwo", AppurtenanceType::UsbrII, inputs(0.5, 2, 2.5), nullptr, 0.5, 2, 0.625,
                0.625, 0.3125},
        RowCase{"UsbrIIIHalfGoesUpToFour", AppurtenanceType::UsbrIII, inputs(0.5, 2, 3.5), nullptr, 0.5, 4, 0.4375,
                0.4375, 0.21875},
        // N1 = 1: one block B / 3.5 wide with 1.25·w1 at each side
        RowCase{"UsbrISingleBlock", AppurtenanceType::UsbrI, inputs(0.5, 2, 1.3125), nullptr, 1, 1, 0.375, 0.9375,
                0.46875},
        RowCase{"SafThreeMetres", AppurtenanceType::Saf, inputs(0.5, 2, 3.0), nullptr, 0.5, 4, 0.375, 0.375, 0.1875},
        RowCase{"SafThreePointTwoMetres", AppurtenanceType::Saf, inputs(0.5, 2, 3.2), nullptr, 0.5, 4, 0.4, 0.4,
                0.1875}),
    [](const auto& info) { return std::string(info.param.name); });

// For an inclined drop, appurtenanceInputs takes y1 from Depth1 and B from the float Width. The
// float errors in 1.4 and 0.2 push the quotient just under 3.5, so it rounds to 3 instead of the
// even 4.
TEST(BasinAppurtenances, SingleInputsNearAHalfAreNotAHalf)
{
    // 1.4 / (2·0.2) typed is 3.5, but the stored singles give 3.4999999 -> 3 blocks.
    DesignState s;
    s.jump.Depth1 = 0.2f;
    s.jump.Depth2 = 2.0f;
    s.basin.Width = 1.4f;
    const BasinAppurtenances set = basinAppurtenances(
        AppurtenanceType::UsbrII, appurtenanceInputs(s.profile, s.jump, s.basin, Structure::InclinedDrop), MinBlockHeight(minimumOff()));
    EXPECT_EQ(set.chute.count, 3);
}

TEST(BasinAppurtenances, UsbrIIBaffleBlocks)
{
    // h3 = (0.168·5 + 0.58)·0.5 = 0.71; N3 = Round(3 / 1.065) = 3; w3 = 0.5; x3 = 0.8·y2 = 1.6
    const BasinAppurtenances set = basinAppurtenances(AppurtenanceType::UsbrII, inputs(0.5, 2.0, 3.0, 5),
                                                      MinBlockHeight(minimumOff()));
    // With F1 = 5, h3 = (0.168·5 + 0.58)·0.5 = 0.71. Width and space are B/(2·N3) = 3/6 = 0.5, and
    // the wall gap is half a block, 0.25.
    expectWithin(set.baffle.height, 0.71, kRoundingTolerance);
    EXPECT_EQ(set.baffle.count, 3);
    expectWithin(set.baffle.width, 0.5, kRoundingTolerance);
    expectWithin(set.baffle.space, 0.5, kRoundingTolerance);
    expectWithin(set.baffle.wall, 0.25, kRoundingTolerance);
    expectWithin(set.baffleX, 1.6, kRoundingTolerance);
}

TEST(BasinAppurtenances, SafBaffleBlocksRaisedOnTheirOwnAndEndSillNever)
{
    // y1 = 0.15 raised to 0.25 for both rows; h4 = 0.07·y2 = 0.14 stays below the minimum.
    const BasinAppurtenances set = basinAppurtenances(AppurtenanceType::Saf, inputs(0.15, 2.0, 3.0, 6, 7.5),
                                                      MinBlockHeight(minimumOn("0.25")));
    // With the limit on, y1 = 0.15 is raised to 0.25 before both rows are sized. N3 = Round(3 /
    // (1.5·0.25)) = 8, so the width is 3/16 = 0.1875. The end sill 0.07·y2 is never raised.
    expectWithin(set.baffle.height, 0.25, kRoundingTolerance);
    EXPECT_EQ(set.baffle.count, 8); // 3 / 0.375
    expectWithin(set.baffle.width, 0.1875, kRoundingTolerance);
    expectWithin(set.baffle.wall, 0.09375, kRoundingTolerance); // 3·h3/8
    expectWithin(set.baffleX, 2.5, kRoundingTolerance);         // LB / 3
    expectWithin(set.endSill, 0.14, kRoundingTolerance);
}

TEST(BasinAppurtenances, DentateCountDividesInTheRulesOrder)
{
    // h2 = 0.2·2.5 = 0.5; (0.3·0.5)/0.2 is 0.7499999999999999 in double, so 1.875 over it
    // is just above 2.5 and rounds to 3 (1.875 / 0.75 would give 2).
    const BasinAppurtenances set = basinAppurtenances(AppurtenanceType::UsbrIII, inputs(0.1, 2.5, 1.875),
                                                      MinBlockHeight(minimumOff()));
    expectWithin(set.dentate.height, 0.5, kRoundingTolerance);
    EXPECT_EQ(set.dentate.count, 3);
    // Three dentates and the two spaces between them split the basin into five equal parts, so
    // width = space = 1.875/5 = 0.375. There is no wall gap, and the layout below touches both
    // walls.
    expectWithin(set.dentate.width, 1.875 / 5, kRoundingTolerance);
    expectWithin(set.dentate.space, 1.875 / 5, kRoundingTolerance);
}

TEST(BasinAppurtenances, OneDentateIsAsWideAsTheBasin)
{
    // h2 = 0.4: 0.75 / ((0.3·0.4)/0.2) = 1.25 -> 1
    const BasinAppurtenances set = basinAppurtenances(AppurtenanceType::UsbrIII, inputs(0.1, 2.0, 0.75),
                                                      MinBlockHeight(minimumOff()));
    EXPECT_EQ(set.dentate.count, 1);
    // A single dentate has no spaces, so it runs from wall to wall, 0 to B.
    const auto spans = dentateLayout(set);
    ASSERT_EQ(spans.size(), 1u);
    expectWithin(spans[0].from, 0, kRoundingTolerance);
    expectWithin(spans[0].to, 0.75, kRoundingTolerance);
}

// --- zero counts ---------------------------------------------------------------------

struct ZeroCase {
    const char* name;
    AppurtenanceType type;
    AppurtenanceInputs in;
    bool chuteZero;
    bool baffleZero;
};

class ZeroCountThreshold : public ::testing::TestWithParam<ZeroCase> {};

// A row with no room for one element is left unsized and not drawn; the other row goes on.
TEST_P(ZeroCountThreshold, LeavesTheRowUnsizedAndUndrawn)
{
    const ZeroCase& c = GetParam();
    const BasinDesignParameters p = minimumOff();
    const BasinAppurtenances set = basinAppurtenances(c.type, c.in, MinBlockHeight(p));
    // Count 0, sized and drawn always agree: a row is unsized and undrawn exactly when its count
    // is 0.
    EXPECT_EQ(set.chute.count == 0, c.chuteZero);
    EXPECT_EQ(set.chute.sized, !c.chuteZero);
    EXPECT_EQ(set.chuteRowDrawn(), !c.chuteZero);
    // Only types that have a baffle row are checked for it.
    if (set.hasBaffles()) {
        EXPECT_EQ(set.baffle.count == 0, c.baffleZero);
        EXPECT_EQ(set.baffle.sized, !c.baffleZero);
        EXPECT_EQ(set.baffleRowDrawn(), !c.baffleZero);
    }
}

// Thresholds: USBR I chute blocks B <= 0.65625·h1; USBR II/III chute blocks B <= h1;
// SAF chute blocks and every baffle row B <= 0.75 of its height.
INSTANTIATE_TEST_SUITE_P(
    Rules, ZeroCountThreshold,
    ::testing::Values(ZeroCase{"UsbrIChuteBlocks", AppurtenanceType::UsbrI, inputs(0.5, 2, 0.65625), true, false},
                      // h3 = 0.374: 0.5 / 0.561 = 0.89 -> one baffle block
                      ZeroCase{"UsbrIIChuteBlocks", AppurtenanceType::UsbrII, inputs(0.5, 2, 0.5, 1), true, false},
                      ZeroCase{"UsbrIIIChuteBlocks", AppurtenanceType::UsbrIII, inputs(0.5, 20, 0.5), true, false},
                      ZeroCase{"SafChuteBlocks", AppurtenanceType::Saf, inputs(0.5, 2, 0.375), true, true},
                      // chute N1 = Round(0.8) = 1; h3 = 1.13, 0.8 / 1.695 = 0.47 -> 0
                      ZeroCase{"UsbrIIBaffleBlocksOnly", AppurtenanceType::UsbrII, inputs(0.5, 2, 0.8, 10), false,
                               true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZeroCountThreshold, JustAboveTheThresholdFormsOneBlock)
{
    const BasinDesignParameters p = minimumOff();
    // USBR I: 0.6875 / 1.3125 = 0.524 -> 1
    EXPECT_EQ(basinAppurtenances(AppurtenanceType::UsbrI, inputs(0.5, 2, 0.6875), MinBlockHeight(p)).chute.count, 1);
    // SAF: 0.4 / 0.75 = 0.533 -> 1 (both rows)
    const BasinAppurtenances saf = basinAppurtenances(AppurtenanceType::Saf, inputs(0.5, 2, 0.4), MinBlockHeight(p));
    EXPECT_EQ(saf.chute.count, 1);
    EXPECT_EQ(saf.baffle.count, 1);
}

TEST(ZeroCountThreshold, ZeroDentatesAreNoFailure)
{
    // chute N1 = Round(1 / 0.2) = 5; h2 = 2, 1 / 3 -> 0 dentates
    const BasinAppurtenances set = basinAppurtenances(AppurtenanceType::UsbrIII, inputs(0.1, 10, 1.0),
                                                      MinBlockHeight(minimumOff()));
    EXPECT_EQ(set.chute.count, 5);
    // y2 = 10 makes the dentates 2 m high, too tall for a 1-m basin. The chute row is still sized,
    // and the dentate row is unsized with an empty layout.
    EXPECT_EQ(set.dentate.count, 0);
    EXPECT_FALSE(set.dentate.sized);
    EXPECT_TRUE(dentateLayout(set).empty());
}

// --- layouts across the basin ------------------------------------------------------------

void expectSpans(const std::vector<AcrossSpan>& got, const std::vector<AcrossSpan>& want)
{
    // Spans are compared within kStationTolerance, which is looser than the rounding tolerance
    // used for dimensions.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        expectWithin(got[i].from, want[i].from, kStationTolerance) << "element " << i;
        expectWithin(got[i].to, want[i].to, kStationTolerance) << "element " << i;
    }
}

TEST(Layout, SafThreeMetres)
{
    const auto set = basinAppurtenances(AppurtenanceType::Saf, inputs(0.5, 2, 3.0), MinBlockHeight(minimumOff()));
    // SAF lists its N1 − 1 full blocks first, then the two wall blocks e1 wide at each side. Here
    // 2·0.1875 + 3·0.375 + 4·0.375 = 3.0 fills the basin.
    expectSpans(chuteBlockLayout(set, 3.0),
                {{0.5625, 0.9375}, {1.3125, 1.6875}, {2.0625, 2.4375}, {0, 0.1875}, {2.8125, 3.0}});
}

TEST(Layout, SafThreePointTwoMetresHasUnequalWallBlocks)
{
    const auto set = basinAppurtenances(AppurtenanceType::Saf, inputs(0.5, 2, 3.2), MinBlockHeight(minimumOff()));
    // At 3.2 m, w1 = s1 = 0.4 but e1 stays 0.1875, since it depends only on h1. The wall blocks
    // come out 0.2 and 0.1875 wide.
    expectSpans(chuteBlockLayout(set, 3.2),
                {{0.5875, 0.9875}, {1.3875, 1.7875}, {2.1875, 2.5875}, {0, 0.2}, {3.0125, 3.2}});
}

TEST(Layout, SafSingleChuteBlockLeavesOnlyTheWallBlocks)
{
    // N1 = Round(0.5 / 0.75) = 1: w1 = 0.25, e1 = 0.1875
    const auto set = basinAppurtenances(AppurtenanceType::Saf, inputs(0.5, 2, 0.5), MinBlockHeight(minimumOff()));
    // N1 = 1 leaves no full block, only wall blocks 0.125 and 0.1875 wide.
    expectSpans(chuteBlockLayout(set, 0.5), {{0, 0.125}, {0.3125, 0.5}});
}

TEST(Layout, UsbrIBlocksSpacesAndWallsFillTheBasin)
{
    // N1 = 3 (B = 3.9375 = 3·1.3125): w1 = 0.375, s1 = 0.9375, e1 = 0.46875
    const auto set =
        basinAppurtenances(AppurtenanceType::UsbrI, inputs(0.5, 2, 3.9375), MinBlockHeight(minimumOff()));
    expectSpans(chuteBlockLayout(set, 3.9375), {{0.46875, 0.84375}, {1.78125, 2.15625}, {3.09375, 3.46875}});
}

TEST(Layout, UsbrIIBafflesStartHalfABlockFromTheWall)
{
    const auto set =
        basinAppurtenances(AppurtenanceType::UsbrII, inputs(0.5, 2.0, 3.0, 5), MinBlockHeight(minimumOff()));
    expectSpans(chuteBlockLayout(set, 3.0), {{0.25, 0.75}, {1.25, 1.75}, {2.25, 2.75}});
    // baffleBlockLayout takes no width; here w3 = w1 = 0.5, so both rows start half a block, 0.25,
    // from the wall.
    expectSpans(baffleBlockLayout(set), {{0.25, 0.75}, {1.25, 1.75}, {2.25, 2.75}});
}

TEST(Layout, UsbrIIIDentatesTouchBothWalls)
{
    const auto set =
        basinAppurtenances(AppurtenanceType::UsbrIII, inputs(0.1, 2.5, 1.875), MinBlockHeight(minimumOff()));
    expectSpans(dentateLayout(set), {{0, 0.375}, {0.75, 1.125}, {1.5, 1.875}});
}

// A row of exactly kMaxDrawingElements elements is laid out; a row of one more fails
// before any element is (a 1e8-m basin would otherwise lay out hundreds of millions).
// Counts: USBR II blocks B / (2·y1) with y1 0.5; its baffles B / (1.5·h3) with
// h3 = (0.168·2.5 + 0.58)·0.5 = 0.5; USBR III dentates B / (1.5·0.2·y2) with y2 2.5.
TEST(Layout, RowsLongerThanADrawingHoldsFail)
{
    using Layout = std::vector<AcrossSpan> (*)(const BasinAppurtenances&, double);
    struct Case {
        const char* row;
        AppurtenanceType type;
        double B;
        Layout layout;
        int count;
    };
    // A row that exceeds kMaxDrawingElements is rejected at layout time, not when it is sized, so
    // basinAppurtenances still returns the 50001-element sets.
    const Layout chute = chuteBlockLayout;
    // Captureless lambdas convert to the function-pointer type, which lets the width-free layouts
    // run in the same table.
    const Layout baffles = [](const BasinAppurtenances& set, double) { return baffleBlockLayout(set); };
    const Layout dentates = [](const BasinAppurtenances& set, double) { return dentateLayout(set); };
    const Case cases[] = {
        {"blocks", AppurtenanceType::UsbrII, 50000, chute, 50000},
        {"blocks", AppurtenanceType::UsbrII, 50001, chute, 50001},
        {"baffles", AppurtenanceType::UsbrII, 37500, baffles, 50000},
        {"baffles", AppurtenanceType::UsbrII, 37500.75, baffles, 50001},
        {"dentates", AppurtenanceType::UsbrIII, 37500, dentates, 50000},
        {"dentates", AppurtenanceType::UsbrIII, 37500.75, dentates, 50001},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row) + " " + std::to_string(c.count));
        const auto set = basinAppurtenances(c.type, inputs(0.5, 2.5, c.B, 2.5), MinBlockHeight(minimumOff()));
        if (c.count <= kMaxDrawingElements) {
            // The counts show kMaxDrawingElements is 50000: 50000 elements are laid out in full,
            // 50001 are not.
            EXPECT_EQ(c.layout(set, c.B).size(), static_cast<size_t>(c.count));
        } else {
            try {
                c.layout(set, c.B);
                // Reached only if the layout returned. A CalcError with another fault fails the
                // fault check, and an exception of another type escapes the test.
                ADD_FAILURE() << "laid out";
            } catch (const CalcError& e) {
                EXPECT_EQ(e.fault(), Fault::TooManyElements);
            }
        }
    }
}

} // namespace
} // namespace torlena
