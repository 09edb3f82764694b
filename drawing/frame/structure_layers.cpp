/*
 * Builds the drawing layers for a structure kind, with one concrete layer class for each
 * enumerator, and gives the caller sole ownership of them.
 */
#include "drawing/frame/structure_layers.h"

#include "drawing/chute/chute_layers.h"
#include "drawing/drops/inclined_drop_layers.h"
#include "drawing/drops/vertical_drop_layers.h"

namespace torlena {

std::unique_ptr<DrawingLayers> makeDrawingLayers(DrawingStructure structure)
{
    switch (structure) {
    case DrawingStructure::Chute: return std::make_unique<ChuteLayers>();
    case DrawingStructure::InclinedDrop: return std::make_unique<InclinedDropLayers>();
    case DrawingStructure::VerticalDrop: return std::make_unique<VerticalDropLayers>();
    }
    // Reached only by a value outside the listed enumerators; the caller then gets no layers.
    return nullptr;
}

} // namespace torlena
