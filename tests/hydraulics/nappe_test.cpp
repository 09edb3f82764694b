// The drop number and the nappe of a vertical drop.
#include "hydraulics/nappe.h"

#include "app/checked.h"

#include <gtest/gtest.h>

#include <cmath>

namespace torlena {
namespace {

// --- The free nappe ------------------------------------------------------------------------

// The worked example of the drop-number relations: q = 1 over a 2-m fall gives
// D = 1/(9.81·8) ≈ 0.012742, Ld ≈ 2.648, Yp ≈ 0.766, y1 ≈ 0.169, y2 ≈ 1.022.
TEST(FreeNappe, MatchesWorkedExample)
{
    const FreeNappe n = freeNappe(1, 2);
    EXPECT_NEAR(n.dropNumber, 0.012742, 5e-7);
    EXPECT_NEAR(n.nappeLength, 2.648, 5e-4);
    EXPECT_NEAR(n.poolDepth, 0.766, 5e-4);
    EXPECT_NEAR(n.toeDepth, 0.169, 5e-4);
    EXPECT_NEAR(n.sequentDepth, 1.022, 5e-4);
}

// The basin takes its depths from freeNappe and the check rows from the parts: both must
// give the same doubles, or a row could judge a jump the basin did not size.
TEST(FreeNappe, PartsAreTheWholeBitForBit)
{
    const struct {
        double q, fall;
    } cases[] = {{1, 2}, {0.0004, 6.94}, {25, 0.3}, {3.7, 1e-3}, {1e-6, 40}};
    for (const auto& c : cases) {
        const FreeNappe n = freeNappe(c.q, c.fall);
        const double D = dropNumber(c.q, c.fall);
        EXPECT_EQ(n.dropNumber, D) << c.q << " " << c.fall;
        EXPECT_EQ(n.toeDepth, nappeToeDepth(c.fall, D)) << c.q << " " << c.fall;
        EXPECT_EQ(n.sequentDepth, nappeSequentDepth(c.fall, D)) << c.q << " " << c.fall;
        EXPECT_EQ(n.poolDepth, nappePoolDepth(c.fall, D)) << c.q << " " << c.fall;
    }
}

// The fall at which a unit discharge has a given drop number inverts D = q²/(9.81·fall³);
// at D = 1 it is the critical depth of q, (q²/9.81)^(1/3).
TEST(FreeNappe, FallOfADropNumber)
{
    const double q = 2.5;
    EXPECT_NEAR(fallOfDropNumber(q, 1), std::cbrt(q * q / 9.81), 1e-12);
    for (double D : {0.001, 0.0127, 1.0, 50.0})
        EXPECT_NEAR(dropNumber(q, fallOfDropNumber(q, D)), D, 1e-12 * D) << "D = " << D;
}

// --- The nappe over the floor blocks -------------------------------------------------------

struct BlockNappeCase {
    double yc, yn, y2, fall;
    double Lf1, Lf2, Ls, L1; // by hand
};

class BlockNappeTable : public ::testing::TestWithParam<BlockNappeCase> {};

TEST_P(BlockNappeTable, LengthsInCriticalDepths)
{
    const BlockNappeCase& c = GetParam();
    const BlockNappe n = blockNappe(c.yc, c.yn, c.y2, c.fall);
    EXPECT_NEAR(n.Lf1, c.Lf1, 1e-9);
    EXPECT_NEAR(n.Lf2, c.Lf2, 1e-9);
    EXPECT_NEAR(n.Ls, c.Ls, 1e-9);
    EXPECT_NEAR(n.L1, c.L1, 1e-9);
    // Beyond the blocks the basin runs 0.8·yc and 1.75·yc, whatever the fall.
    EXPECT_NEAR(n.L2, 0.8 * c.yc, 1e-12);
    EXPECT_NEAR(n.L3, 1.75 * c.yc, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Falls, BlockNappeTable,
    ::testing::Values(
        // h = −1, ht = −3: Lf1 = √(3.195 + 13.104) − 0.406, Lf2 = √7.563 − 0.406,
        // Ls = (0.691 + 0.228·Lf2² + 3)/(0.185 + 0.456·Lf2), L1 = (Lf1 + Ls)/2.
        BlockNappeCase{1, 1, 2, 2, 3.6312020013866, 2.3440909075883, 3.9427261142479, 3.7869640578172},
        // yc = 0.5, h = −0.7, ht = −1.9, the same in units of 0.5 m.
        BlockNappeCase{0.5, 0.8, 1.2, 1.5, 2.0214887052984, 1.3226310169894, 2.1874054807916,
                       2.1044470930450}));

// The relations hold down to the fall at which √(3.195 − 4.368·h/yc) − 0.406 is 0:
// h/yc = (3.195 − 0.406²)/4.368 = 0.693722...
TEST(BlockNappeHolds, DownToTheLeastFall)
{
    const double yc = 0.6, yn = 1.1;
    const double least = yn - (3.195 - 0.406 * 0.406) / 4.368 * yc;
    EXPECT_NEAR(blockNappeLeastFall(yc, yn), least, 1e-12);
    EXPECT_TRUE(blockNappeHolds(yc, yn, least + 1e-9));
    EXPECT_TRUE(blockNappeHolds(yc, yn, 5));
    EXPECT_FALSE(blockNappeHolds(yc, yn, least - 1e-6));
    // So far above the floor that the root has no argument at all.
    EXPECT_FALSE(blockNappeHolds(yc, yn, yn - yc));
    EXPECT_THROW(blockNappe(yc, yn, 0.5, yn - yc), CalcError);
}

TEST(FreeNappe, NoFallFails)
{
    EXPECT_THROW(freeNappe(1, 0), CalcError);
    EXPECT_THROW(freeNappe(1, -0.5), CalcError);
}

} // namespace
} // namespace torlena
