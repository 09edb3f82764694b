#pragma once
// The layers of each structure's drawing window.
#include "drawing/frame/layers.h"

#include <memory>

namespace torlena {

std::unique_ptr<DrawingLayers> makeDrawingLayers(DrawingStructure structure);

} // namespace torlena
