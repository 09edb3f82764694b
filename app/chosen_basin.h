#pragma once
// The basin a design chooses, typed from the window to the design file, which alone
// stores it as a number (basins/basin_type.h converts at that edge).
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

// The vertical drop's pool, by its code.
enum class PoolBasin { FloorBlocks = 0, Plain = 1 };
// Every one, in the order of their codes, which run from 0; each switch over PoolBasin
// names a pool added to the enum.
inline constexpr PoolBasin kPoolBasins[] = {PoolBasin::FloorBlocks, PoolBasin::Plain};
constexpr int kPoolBasinTypes = static_cast<int>(std::size(kPoolBasins));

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

// The basin a design has chosen; which of the two its structure reads, its
// description says (BasinKind of app/structure.h).
struct ChosenBasin {
    // The chute's and the inclined drop's type, a row of their grid: none until one is chosen.
    std::optional<GridBasin> grid;
    // The vertical drop's pool.
    PoolBasin pool = PoolBasin::FloorBlocks;
};

} // namespace torlena
