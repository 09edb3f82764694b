/*
 * Tests the mapping from a stored basin choice to what each structure builds, the numeric type
 * codes in both directions, and the basin length rules. ChosenBasin holds an optional grid type,
 * which the chute and the inclined drop read, and a pool type, which the vertical drop reads.
 * basinBlocksOf and basinChosen are checked for each structure over one case table. The code tests
 * fix codes 0 to 7, and the length tests recompute each rule by hand.
 */
#include "basins/basin_type.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>

namespace torlena {
namespace {

using T = AppurtenanceType;

TEST(ChosenBasin, EachStructureReadsItsOwnChoice)
{
    // Each case gives the expected appurtenance type, if any, whether floor blocks are built, and
    // whether a basin counts as chosen.
    struct Case {
        Structure structure;
        ChosenBasin basin;
        std::optional<T> appurtenances;
        bool floorBlocks;
        bool chosen;
    };
    using G = GridBasin;
    using P = PoolBasin;
    // Rectangular and Trapezoidal count as chosen yet give no appurtenances. A missing grid type
    // leaves a chute or inclined drop unchosen, while a vertical drop needs only its pool.
    const Case cases[] = {
        {Structure::Chute, {std::nullopt, P::FloorBlocks}, std::nullopt, false, false}, // the pool means nothing here
        {Structure::Chute, {G::Rectangular, P::Plain}, std::nullopt, false, true},
        {Structure::Chute, {G::UsbrI, P::Plain}, T::UsbrI, false, true},
        {Structure::Chute, {G::UsbrII, P::FloorBlocks}, T::UsbrII, false, true},
        {Structure::InclinedDrop, {G::UsbrIII, P::Plain}, T::UsbrIII, false, true},
        {Structure::InclinedDrop, {G::Saf, P::Plain}, T::Saf, false, true},
        {Structure::InclinedDrop, {G::Trapezoidal, P::Plain}, std::nullopt, false, true},
        {Structure::InclinedDrop, {std::nullopt, P::Plain}, std::nullopt, false, false},
        {Structure::VerticalDrop, {G::UsbrII, P::FloorBlocks}, std::nullopt, true, true}, // a grid type means nothing here
        {Structure::VerticalDrop, {std::nullopt, P::Plain}, std::nullopt, false, true},
    };
    for (const Case& c : cases) {
        // The trace prints an absent grid type as 0, the same code basinTypeCode gives for none.
        const std::string where = std::to_string(int(c.structure)) + " grid " +
                                  std::to_string(c.basin.grid ? int(*c.basin.grid) : 0) + " pool " +
                                  std::to_string(int(c.basin.pool));
        const BasinBlocks blocks = basinBlocksOf(c.structure, c.basin);
        EXPECT_EQ(blocks.appurtenances, c.appurtenances) << where;
        EXPECT_EQ(blocks.floorBlocks, c.floorBlocks) << where;
        EXPECT_EQ(basinChosen(c.structure, c.basin), c.chosen) << where;
    }
}

TEST(BasinTypeCode, NamesEachGridTypeAndPool)
{
    // The array is indexed by code: 0 and 7 give no type, and 1 to 6 give the types in order, so
    // UsbrII is 3, Saf is 5 and Trapezoidal is 6.
    const std::optional<GridBasin> grid[] = {std::nullopt,       GridBasin::Rectangular, GridBasin::UsbrI,
                                             GridBasin::UsbrII,  GridBasin::UsbrIII,     GridBasin::Saf,
                                             GridBasin::Trapezoidal, std::nullopt};
    for (int code = 0; code <= 7; ++code) {
        EXPECT_EQ(gridBasinOf(static_cast<float>(code)), grid[code]) << code;
        if (grid[code]) {
            // Each grid type turns back into its own code.
            EXPECT_EQ(basinTypeCode(*grid[code]), static_cast<float>(code));
        }
    }
    EXPECT_EQ(gridBasinOf(2.5f), std::nullopt); // no type between two rows
    EXPECT_EQ(basinTypeCode(std::nullopt), 0.0f);
    // Pool codes are 0 for FloorBlocks and 1 for Plain. Any other value, including fractions,
    // gives none.
    EXPECT_EQ(poolBasinOf(0), PoolBasin::FloorBlocks);
    EXPECT_EQ(poolBasinOf(1), PoolBasin::Plain);
    EXPECT_EQ(poolBasinOf(2), std::nullopt); // a chute's code means nothing here
    EXPECT_EQ(poolBasinOf(0.5f), std::nullopt);
    EXPECT_EQ(basinTypeCode(PoolBasin::Plain), 1.0f);
}

// Each factor is checked against the default BasinDesignParameters first, then the length for y1 =
// 0.5, y2 = 3 and F1 = 6. For example, USBR II gives 2.8·3 = 8.4. SAF's factor is 0 because its
// rule ignores K.
TEST(BasinLength, EachGridTypeByItsRule)
{
    // A jump from 0.5 m to 3 m entering at F1 = 6, the parameter window's factors as it
    // opens: K·(y2 − y1) without obstacles, K·y2 for the USBR basins, 4.5·y2/F1^0.76 for SAF.
    const BasinDesignParameters basinDesignParameters;
    struct Case {
        GridBasin basin;
        double K;
        double length;
    };
    const Case cases[] = {
        {GridBasin::Rectangular, 5, 5 * 2.5},  {GridBasin::UsbrI, 6.1, 6.1 * 3},
        {GridBasin::UsbrII, 2.8, 2.8 * 3},     {GridBasin::UsbrIII, 4.4, 4.4 * 3},
        {GridBasin::Trapezoidal, 6, 6 * 2.5},  {GridBasin::Saf, 0, 4.5 * 3 / std::pow(6, 0.76)},
    };
    for (const Case& c : cases) {
        const double K = basinLengthFactor(basinDesignParameters, c.basin);
        EXPECT_DOUBLE_EQ(K, c.K) << basinTypeCode(c.basin);
        EXPECT_NEAR(basinLength(basinLengthRule(c.basin), K, 0.5, 3, 6), c.length, 1e-12) << basinTypeCode(c.basin);
    }
}

TEST(BasinLength, TrapezoidalFactorOfTheSideSlope)
{
    // Round(2.249·Z³ − 3.594·Z² + 7.007·Z + 5.002, 2), by hand.
    const std::pair<double, double> cases[] = {
        {0, 5.0},     // 5.002
        {0.5, 7.89},  // 0.281125 − 0.8985 + 3.5035 + 5.002 = 7.888125
        {1, 10.66},   // 2.249 − 3.594 + 7.007 + 5.002 = 10.664
        {1.5, 15.02}, // 7.590375 − 8.0865 + 10.5105 + 5.002 = 15.016375
        {2, 22.63},   // 17.992 − 14.376 + 14.014 + 5.002 = 22.632
    };
    // The result is rounded to two decimals, so the 1e-12 tolerance tests that the rounding is
    // exact, for example 7.888125 becoming 7.89.
    for (const auto& [Z, K] : cases)
        EXPECT_NEAR(trapezoidalLengthFactorOfSideSlope(Z), K, 1e-12) << "Z = " << Z;
}

} // namespace
} // namespace torlena
