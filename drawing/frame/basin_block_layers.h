#pragma once
// The blocks and sills of the USBR I, II, III and SAF basins in the drawing
// windows: the longitudinal section and, about the window's PlanAxisY, the plan.
// The chute and the inclined drop draw all four; the vertical drop draws its
// floor blocks through TIPOI.
#include "drawing/frame/layers.h"

namespace torlena {

void TIPOI(LayerContext& c, DrawingStructure structure);
void TIPOII(LayerContext& c, DrawingStructure structure);
void TIPOIII(LayerContext& c, DrawingStructure structure);
void SAF(LayerContext& c, DrawingStructure structure);

} // namespace torlena
