#pragma once
// The inclined drop's water body in the longitudinal section: one closed polygon of 52
// vertices, the water surface from the upstream canal over the crest and through the
// jump to the downstream canal (0 to 31), then back along the bed (31 to 51).
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/shapes.h"
#include "hydraulics/crest_ramp_flow.h"

namespace torlena::drops {

struct InclinedDropDepths {
    double yn = 0; // upstream.NormalDepth
    double yc = 0; // control.DropStartDepth, measured vertically over the crest curve
    double yd = 0; // downstream.NormalDepth
};
InclinedDropDepths inclinedDropDepths(const DesignState& state);

// The design's values the water over the crest and the ramp is formed from: the drawing,
// the export and the notices all take them from here.
CrestRampInputs crestRampInputs(const DesignState& state);

// The 15 points of the jump surface in the basin, toe first.
std::vector<WorldPoint> inclinedJumpSurface(const DesignState& state, const InclinedDropGeometry& g);

// The water surface alone, 31 vertices: the upstream canal at normal depth from its
// upstream end, the control section, the crest curve, `jumpSurface` and the tailwater to
// the end of the downstream canal. Fails where the crest circle has no point above a sample.
std::vector<WorldPoint> inclinedWaterSurface(const InclinedDropGeometry& g, const InclinedDropDepths& depths,
                                             const std::vector<WorldPoint>& jumpSurface);

// `jumpSurface`: the 15 points of the jump surface in the basin, toe first. Fails for a
// sill slope of 0 and where the crest circle has no point above a sample.
std::vector<WorldPoint> inclinedDropWater(const InclinedDropGeometry& g, const InclinedDropDepths& depths,
                                const std::vector<WorldPoint>& jumpSurface);

} // namespace torlena::drops
