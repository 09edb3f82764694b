#include "basins/basin_type.h"

namespace torlena {

BasinBlocks basinBlocksOf(Structure structure, float basinType)
{
    BasinBlocks blocks;
    switch (structureDescription(structure).basin) {
    case BasinKind::Pool:
        blocks.floorBlocks = basinType == 0.0f;
        return blocks;
    case BasinKind::TypeGrid:
        break;
    }
    for (AppurtenanceType type :
         {AppurtenanceType::UsbrI, AppurtenanceType::UsbrII, AppurtenanceType::UsbrIII, AppurtenanceType::Saf}) {
        if (basinType == static_cast<float>(type))
            blocks.appurtenances = type;
    }
    return blocks;
}

} // namespace torlena
