#pragma once
// What the chosen basin (basin.Type) means for every structure, the code its design file
// stores for it, and the length each basin type of the chute and the inclined drop takes
// from its jump.
//
// The chute's and the inclined drop's files store the row of their basin grid that was
// chosen: 1 the rectangular basin without obstacles, 2 "USBR - I", 3 "USBR - II",
// 4 "USBR - III", 5 SAF and 6 the trapezoidal basin; 2 to 5 are basins with appurtenances
// (chute blocks, baffle blocks, sills), 0 is no basin chosen. The vertical drop's stores
// 0 for its basin with a row of floor blocks and 1 for the plain basin. A code is read
// exactly, so 2.5 names no type.
#include "app/chosen_basin.h"
#include "app/parameters.h"
#include "app/structure.h"

#include <optional>

namespace torlena {

// Whether the pool has its row of floor blocks.
constexpr bool hasFloorBlocks(PoolBasin basin)
{
    switch (basin) {
    case PoolBasin::FloorBlocks: return true;
    case PoolBasin::Plain: return false;
    }
    return false;
}

// The code a design file stores for a grid type (0 for none chosen) and for a pool, and
// the basin a stored code names: the grid's none for 0 or any other value, no pool for
// any other value. Only the design files convert.
float basinTypeCode(std::optional<GridBasin> basin);
float basinTypeCode(PoolBasin basin);
std::optional<GridBasin> gridBasinOf(float code);
std::optional<PoolBasin> poolBasinOf(float code);
// Whether the structure's basin is chosen: a type of its grid (the chute and the
// inclined drop, whose design may complete before one is chosen); its pool always is.
bool basinChosen(Structure structure, const ChosenBasin& basin);

// Basin types with appurtenances, by the code of their grid type.
enum class AppurtenanceType { UsbrI = 2, UsbrII = 3, UsbrIII = 4, Saf = 5 };

// The appurtenances of a grid basin, none for the two basins without obstacles.
std::optional<AppurtenanceType> appurtenancesOf(GridBasin basin);

struct BasinBlocks {
    // Chute and inclined drop: the type whose appurtenances the basin has, if any.
    std::optional<AppurtenanceType> appurtenances;
    // Vertical drop: the basin has its row of floor blocks.
    bool floorBlocks = false;

    bool any() const { return appurtenances || floorBlocks; }
};

BasinBlocks basinBlocksOf(Structure structure, const ChosenBasin& basin);

// How a basin type's length comes from its jump (toe depth y1, sequent depth y2, Froude
// number F1 at the toe) and its factor K.
enum class BasinLengthRule {
    JumpHeight,   // K·(y2 − y1): the basins without obstacles
    SequentDepth, // K·y2: the three USBR basins
    Saf,          // 4.5·y2/F1^0.76, without a factor
};
BasinLengthRule basinLengthRule(GridBasin basin);
// The factor K of the parameter window for the basin; not read for SAF.
double basinLengthFactor(const BasinDesignParameters& basinDesignParameters, GridBasin basin);
// The trapezoidal basin's factor K from its side slope Z, as the inclined drop's basin
// check takes it: Round(2.249·Z³ − 3.594·Z² + 7.007·Z + 5.002, 2); 5 for a rectangle.
// A fit of its own, not the calculator's of degree 5 (JumpLengthFactorPolynomial): the
// two part beyond small slopes, and the check's lengths have always come from this one.
double trapezoidalLengthFactorOfSideSlope(double Z);
// The length by the rule, in double precision. Arithmetic failures throw.
double basinLength(BasinLengthRule rule, double K, double y1, double y2, double F1);

} // namespace torlena
