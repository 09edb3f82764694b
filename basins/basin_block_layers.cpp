#include "basins/basin_block_layers.h"

namespace torlena {

// Not drawn yet: the basin blocks come with their own geometry.
void TIPOI(LayerContext&, DrawingStructure) {}
void TIPOII(LayerContext&, DrawingStructure) {}
void TIPOIII(LayerContext&, DrawingStructure) {}
void SAF(LayerContext&, DrawingStructure) {}

} // namespace torlena
