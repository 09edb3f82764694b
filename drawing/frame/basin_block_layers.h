#pragma once
// The blocks and sills of the USBR I, II, III and SAF basins in the chute's and the
// inclined drop's drawing windows: the longitudinal section and, about the window's
// PlanAxisY, the plan. Each structure's layers hand in where their basin starts.
#include "app/chosen_basin.h"
#include "basins/appurtenance_geometry.h"
#include "drawing/frame/layers.h"
#include "drawing/frame/shapes.h"
#include "drawing/frame/structure_drawing.h"

#include <string>

namespace torlena {

// The layer's elements: fill colour palette 7, solid, set first and left in force;
// then the profiles as filled polygons outlined with the picture's pen; then each
// footprint as a box in palette colour 7 from (xa, yHi) to (xb, yLo). A row that is not
// drawn (basinBlocksNotDrawn says why) adds no shape.
LayerElements basinBlocksLayer(const ProfileState& profile, const JumpState& jump, const BasinState& basin,
                               const BasinDesignParameters& basinDesignParameters, Structure structure,
                               const BasinPlacement& at);

// What the drawing says under it while the design has no basin type chosen (a chute or
// an inclined drop may complete before one is): no basin is drawn; empty otherwise.
std::string basinNotChosenText(Structure structure, const ChosenBasin& basin);

// basinBlocks of the chute or the inclined drop: USBR I, II, III or SAF blocks, as
// basinBlocksOf reads the type, in the basin that starts at the drawing's basinStartX;
// that is asked only when there are blocks to draw. `leftOut` says which rows were left
// out and why, in the words of the basin-type sheet, one row to a line, or that no basin
// type is chosen (basinNotChosenText).
void paintBasinBlocks(LayerContext& c, const StructureDrawing& drawing, std::string& leftOut);

} // namespace torlena
