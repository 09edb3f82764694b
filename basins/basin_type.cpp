/*
 * Converts basin types to and from the float codes the design stores, decides whether a structure
 * has its basin chosen, maps grid types to their appurtenances and length rules, and forms the
 * basin length. Pool structures are always treated as chosen and get floor blocks instead of
 * appurtenances. The length of the four non-SAF types is a factor K from the parameters times a
 * depth, while SAF's length comes from y2 and F1 alone.
 */
#include "basins/basin_type.h"

#include "app/checked.h"
#include "app/numtext.h"

namespace torlena {

float basinTypeCode(std::optional<GridBasin> basin)
{
    // No type gives the code 0.
    return basin ? static_cast<float>(*basin) : 0.0f;
}

float basinTypeCode(PoolBasin basin)
{
    return static_cast<float>(basin);
}

// Exact float equality against each type's code; any other value, including 0, gives no type.
std::optional<GridBasin> gridBasinOf(float code)
{
    for (GridBasin basin : kGridBasins)
        if (code == basinTypeCode(basin))
            return basin;
    return std::nullopt;
}

std::optional<PoolBasin> poolBasinOf(float code)
{
    for (PoolBasin basin : kPoolBasins)
        if (code == basinTypeCode(basin))
            return basin;
    return std::nullopt;
}

bool basinChosen(Structure structure, const ChosenBasin& basin)
{
    // Pool structures always count as chosen; only grid structures need a grid type.
    switch (structureDescription(structure).basin) {
    case BasinKind::Pool: return true;
    case BasinKind::TypeGrid: break;
    }
    return basin.grid.has_value();
}

std::optional<AppurtenanceType> appurtenancesOf(GridBasin basin)
{
    switch (basin) {
    case GridBasin::UsbrI: return AppurtenanceType::UsbrI;
    case GridBasin::UsbrII: return AppurtenanceType::UsbrII;
    case GridBasin::UsbrIII: return AppurtenanceType::UsbrIII;
    case GridBasin::Saf: return AppurtenanceType::Saf;
    case GridBasin::Rectangular:
    case GridBasin::Trapezoidal: break;
    }
    return std::nullopt;
}

BasinBlocks basinBlocksOf(Structure structure, const ChosenBasin& basin)
{
    BasinBlocks blocks;
    switch (structureDescription(structure).basin) {
    case BasinKind::Pool:
        // Pool structures set only floorBlocks; appurtenances keep their default.
        blocks.floorBlocks = hasFloorBlocks(basin.pool);
        return blocks;
    case BasinKind::TypeGrid:
        break;
    }
    if (basin.grid)
        blocks.appurtenances = appurtenancesOf(*basin.grid);
    return blocks;
}

BasinLengthRule basinLengthRule(GridBasin basin)
{
    switch (basin) {
    case GridBasin::Rectangular:
    // These types multiply the jump height y2 − y1 by K.
    case GridBasin::Trapezoidal: return BasinLengthRule::JumpHeight;
    case GridBasin::UsbrI:
    case GridBasin::UsbrII:
    // These types multiply the sequent depth y2 by K.
    case GridBasin::UsbrIII: return BasinLengthRule::SequentDepth;
    case GridBasin::Saf: break;
    }
    return BasinLengthRule::Saf;
}

double basinLengthFactor(const BasinDesignParameters& basinDesignParameters, GridBasin basin)
{
    switch (basin) {
    case GridBasin::Rectangular: return basinDesignParameters.BasinLengthFactorRectangular();
    case GridBasin::UsbrI: return basinDesignParameters.BasinLengthFactorUsbrI();
    case GridBasin::UsbrII: return basinDesignParameters.BasinLengthFactorUsbrII();
    case GridBasin::UsbrIII: return basinDesignParameters.BasinLengthFactorUsbrIII();
    case GridBasin::Trapezoidal: return basinDesignParameters.BasinLengthFactorTrapezoidal();
    case GridBasin::Saf: break;
    }
    // SAF has no factor because its rule reads none; 0 is returned.
    return 0;
}

double trapezoidalLengthFactorOfSideSlope(double Z)
{
    // A cubic in the side slope, rounded to 2 decimals. Example: Z = 1 gives 10.664, returned as
    // 10.66.
    return Round(2.249 * Z * Z * Z - 3.594 * Z * Z + 7.007 * Z + 5.002, 2);
}

double basinLength(BasinLengthRule rule, double K, double y1, double y2, double F1)
{
    switch (rule) {
    // Example: K = 6, y1 = 0.5, y2 = 2.5 gives 6 × 2.0 = 12.
    case BasinLengthRule::JumpHeight: return finite(K * (y2 - y1));
    case BasinLengthRule::SequentDepth: return finite(K * y2);
    case BasinLengthRule::Saf: break;
    }
    // SAF: 4.5·y2 / F1^0.76, formed with the checked power and division, which ignores K.
    return cdiv(4.5 * y2, cpow(F1, 0.76));
}

} // namespace torlena
