#pragma once
// Each structure's drawing by its value, for whoever is told only which structure to draw.
#include "app/structure.h"
#include "drawing/frame/structure_drawing.h"

#include <memory>

namespace torlena {

const StructureDrawing& structureDrawing(Structure structure);
std::unique_ptr<DrawingLayers> makeDrawingLayers(Structure structure);

} // namespace torlena
