#pragma once
// The inclined drop's drawing: its load values, the export's plan axis, where its
// basin starts and its layers.
#include "drawing/frame/structure_drawing.h"

namespace torlena {

extern const StructureDrawing kInclinedDropDrawing;

} // namespace torlena
