#pragma once
// The vertical drop's drawing: its load values, the export's plan axis and its layers;
// its floor blocks are a layer of its own.
#include "drawing/frame/structure_drawing.h"

namespace torlena {

extern const StructureDrawing kVerticalDropDrawing;

} // namespace torlena
