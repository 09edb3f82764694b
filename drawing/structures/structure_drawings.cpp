/*
 * Picks the drawing for a structure from the chute, inclined-drop and vertical-drop drawings, and
 * builds drawing layers from it.
 */
#include "drawing/structures/structure_drawings.h"

#include "drawing/chute/chute_drawing.h"
#include "drawing/drops/inclined_drop_drawing.h"
#include "drawing/drops/vertical_drop_drawing.h"

namespace torlena {

const StructureDrawing& structureDrawing(Structure structure)
{
    return rowOf(structure, kChuteDrawing, kInclinedDropDrawing, kVerticalDropDrawing);
}

std::unique_ptr<DrawingLayers> makeDrawingLayers(Structure structure)
{
    // Each call makes new layers, owned by the caller.
    return structureDrawing(structure).makeLayers();
}

} // namespace torlena
