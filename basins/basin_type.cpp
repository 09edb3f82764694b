#include "basins/basin_type.h"

#include "app/checked.h"
#include "app/numtext.h"

namespace torlena {

namespace {

// Whether the pool ends kPoolBasins. Its switch names a pool added to the enum, which
// then becomes the last here and in the list; the check below holds the list to it.
constexpr bool isLastPoolBasin(PoolBasin basin)
{
    switch (basin) {
    case PoolBasin::FloorBlocks: return false;
    case PoolBasin::Plain: return true;
    }
    return false;
}

constexpr bool poolBasinsListedByCode()
{
    for (int i = 0; i < kPoolBasinTypes; ++i)
        if (static_cast<int>(kPoolBasins[i]) != i)
            return false;
    return isLastPoolBasin(kPoolBasins[kPoolBasinTypes - 1]);
}
static_assert(poolBasinsListedByCode(), "kPoolBasins lists every pool once, by code from 0");

} // namespace

std::optional<GridBasin> gridBasinOf(float basinType)
{
    for (GridBasin basin : kGridBasins)
        if (basinType == basinTypeCode(basin))
            return basin;
    return std::nullopt;
}

std::optional<PoolBasin> poolBasinOf(float basinType)
{
    for (PoolBasin basin : kPoolBasins)
        if (basinType == basinTypeCode(basin))
            return basin;
    return std::nullopt;
}

bool basinChosen(Structure structure, float basinType)
{
    switch (structureDescription(structure).basin) {
    case BasinKind::Pool: return poolBasinOf(basinType).has_value();
    case BasinKind::TypeGrid: break;
    }
    return gridBasinOf(basinType).has_value();
}

float basinTypeCode(GridBasin basin)
{
    return static_cast<float>(basin);
}

float basinTypeCode(PoolBasin basin)
{
    return static_cast<float>(basin);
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

BasinBlocks basinBlocksOf(Structure structure, float basinType)
{
    BasinBlocks blocks;
    switch (structureDescription(structure).basin) {
    case BasinKind::Pool:
        if (const std::optional<PoolBasin> pool = poolBasinOf(basinType))
            blocks.floorBlocks = hasFloorBlocks(*pool);
        return blocks;
    case BasinKind::TypeGrid:
        break;
    }
    if (const std::optional<GridBasin> basin = gridBasinOf(basinType))
        blocks.appurtenances = appurtenancesOf(*basin);
    return blocks;
}

BasinLengthRule basinLengthRule(GridBasin basin)
{
    switch (basin) {
    case GridBasin::Rectangular:
    case GridBasin::Trapezoidal: return BasinLengthRule::JumpHeight;
    case GridBasin::UsbrI:
    case GridBasin::UsbrII:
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
    return 0;
}

double trapezoidalLengthFactorOfSideSlope(double Z)
{
    return Round(2.249 * Z * Z * Z - 3.594 * Z * Z + 7.007 * Z + 5.002, 2);
}

double basinLength(BasinLengthRule rule, double K, double y1, double y2, double F1)
{
    switch (rule) {
    case BasinLengthRule::JumpHeight: return finite(K * (y2 - y1));
    case BasinLengthRule::SequentDepth: return finite(K * y2);
    case BasinLengthRule::Saf: break;
    }
    return cdiv(4.5 * y2, cpow(F1, 0.76));
}

} // namespace torlena
