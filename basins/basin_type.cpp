#include "basins/basin_type.h"

namespace torlena {

BasinBlocks basinBlocksOf(Structure structure, float basinType)
{
    BasinBlocks blocks;
    if (structure == Structure::VerticalDrop) {
        blocks.floorBlocks = basinType == 0.0f;
        return blocks;
    }
    for (AppurtenanceType type :
         {AppurtenanceType::UsbrI, AppurtenanceType::UsbrII, AppurtenanceType::UsbrIII, AppurtenanceType::Saf}) {
        if (basinType == static_cast<float>(type))
            blocks.appurtenances = type;
    }
    return blocks;
}

} // namespace torlena
