#pragma once
// What the stored basin-type code (basin.Type) means, read here once for every structure,
// and the length each basin type of the chute and the inclined drop takes from its jump.
//
// The chute and the inclined drop keep the row of their basin grid that was chosen:
// 1 the rectangular basin without obstacles, 2 "USBR - I", 3 "USBR - II", 4 "USBR - III",
// 5 SAF and 6 the trapezoidal basin; 2 to 5 are basins with appurtenances (chute blocks,
// baffle blocks, sills), 0 is no basin chosen. The vertical drop keeps 0 for its basin
// with a row of floor blocks and 1 for the plain basin; any other value has no blocks.
// The code is a single and compared exactly, so 2.5 names no type.
#include "app/parameters.h"
#include "app/structure.h"

#include <iterator>
#include <optional>

namespace torlena {

// The basin types of the chute's and the inclined drop's grid, by their code.
enum class GridBasin { Rectangular = 1, UsbrI = 2, UsbrII = 3, UsbrIII = 4, Saf = 5, Trapezoidal = 6 };
// Every one, in the order of their codes, which run from 1: the grid and the design
// files keep each in the row and under the number of its code.
inline constexpr GridBasin kGridBasins[] = {GridBasin::Rectangular, GridBasin::UsbrI,   GridBasin::UsbrII,
                                            GridBasin::UsbrIII,     GridBasin::Saf,     GridBasin::Trapezoidal};
constexpr int kGridBasinTypes = static_cast<int>(std::size(kGridBasins));

// Whether the type ends kGridBasins. Its switch names a type added to the enum, which
// then becomes the last here and in the list; the checks below hold the list to it.
constexpr bool isLastGridBasin(GridBasin basin)
{
    switch (basin) {
    case GridBasin::Rectangular:
    case GridBasin::UsbrI:
    case GridBasin::UsbrII:
    case GridBasin::UsbrIII:
    case GridBasin::Saf: return false;
    case GridBasin::Trapezoidal: return true;
    }
    return false;
}

constexpr bool gridBasinsListedByCode()
{
    for (int i = 0; i < kGridBasinTypes; ++i)
        if (static_cast<int>(kGridBasins[i]) != i + 1)
            return false;
    return isLastGridBasin(kGridBasins[kGridBasinTypes - 1]);
}
static_assert(gridBasinsListedByCode(), "kGridBasins lists every grid basin type once, by code from 1");

// The vertical drop's pool, by its code; the window's option, the calculation and the
// design file carry it as it is.
enum class PoolBasin { FloorBlocks = 0, Plain = 1 };
// Every one, in the order of their codes, which run from 0; each switch over PoolBasin
// names a pool added to the enum.
inline constexpr PoolBasin kPoolBasins[] = {PoolBasin::FloorBlocks, PoolBasin::Plain};
constexpr int kPoolBasinTypes = static_cast<int>(std::size(kPoolBasins));

// Whether the pool has its row of floor blocks.
constexpr bool hasFloorBlocks(PoolBasin basin)
{
    switch (basin) {
    case PoolBasin::FloorBlocks: return true;
    case PoolBasin::Plain: return false;
    }
    return false;
}

// The grid's basin type that a code names; none for 0 (no type chosen) or any other value.
std::optional<GridBasin> gridBasinOf(float basinType);
// The vertical drop's pool that a code names; none for any other value.
std::optional<PoolBasin> poolBasinOf(float basinType);
// Whether a code names a basin of the structure: a type of its grid (the chute and the
// inclined drop, whose design may complete before one is chosen) or one of its pools.
bool basinChosen(Structure structure, float basinType);
// The code stored for a basin.
float basinTypeCode(GridBasin basin);
float basinTypeCode(PoolBasin basin);

// Basin types with appurtenances, by their code in basin.Type.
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

BasinBlocks basinBlocksOf(Structure structure, float basinType);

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
