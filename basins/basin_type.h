#pragma once
// What the stored basin-type code (BasinType) means, read here once for every structure.
//
// The chute and the inclined drop keep the row of their basin grid that was chosen:
// 2 "USBR - I", 3 "USBR - II", 4 "USBR - III" and 5 SAF are basins with appurtenances
// (chute blocks, baffle blocks, sills); 0, 1, 6 and any other value are basins without.
// The vertical drop keeps 0 for its basin with a row of floor blocks and 1 for the plain
// basin; any other value has no blocks. The code is a single and compared exactly, so
// 2.5 names no type.
#include "app/structure.h"

#include <optional>

namespace torlena {

// Basin types with appurtenances, by their code in BasinType.
enum class AppurtenanceType { UsbrI = 2, UsbrII = 3, UsbrIII = 4, Saf = 5 };

struct BasinBlocks {
    // Chute and inclined drop: the type whose appurtenances the basin has, if any.
    std::optional<AppurtenanceType> appurtenances;
    // Vertical drop: the basin has its row of floor blocks.
    bool floorBlocks = false;

    bool any() const { return appurtenances || floorBlocks; }
};

BasinBlocks basinBlocksOf(Structure structure, float basinType);

} // namespace torlena
