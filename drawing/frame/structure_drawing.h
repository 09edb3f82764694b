#pragma once
// What tells one structure's drawing from another's. Each structure writes its own
// beside its geometry (drawing/chute, drawing/drops); the frame, the drawing window
// and the export read it instead of asking which structure they serve.
#include "app/structure.h"
#include "drawing/frame/layers.h"

#include <memory>

namespace torlena {

struct StructureDrawing {
    Structure structure;
    // The drawing window's load values, in extended precision, stored in single: the
    // end station, the plan's largest top width and the ordinate of the plan's axis.
    float (*endStation)(const DesignState& s);
    float (*planMaxWidth)(const DesignState& s);
    float (*planAxisY)(const DesignState& s, float planMaxWidth);
    // The export's plan axis, computed once when its window opens.
    float (*exportPlanAxisY)(const DesignState& s);
    // Where the basin of the chosen appurtenances starts in the drawing, which the
    // basin-block layer asks only when there are blocks to draw; nullptr where the
    // structure draws its own blocks (the vertical drop's floor blocks).
    double (*basinStartX)(const DesignState& s);
    std::unique_ptr<DrawingLayers> (*makeLayers)();
};

// The layer factory of a structure whose layers are `Layers`.
template <typename Layers>
std::unique_ptr<DrawingLayers> makeLayers()
{
    return std::make_unique<Layers>();
}

// The largest of the canals', the control section's and the basin's top widths, the
// basin's as the structure counts it.
float drawingPlanMaxWidth(const DesignState& s, double basinTopWidth);
// The velocity head v²/(2·9.81) in double, as the drawing's view formulas write it.
double drawingVelocityHead(float v);

} // namespace torlena
