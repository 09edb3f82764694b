#pragma once
// The inclined drop's water body in the longitudinal section: one closed polygon, the
// water surface from the upstream canal over the crest and the ramp and through the jump
// to the downstream canal, then back along the bed.
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/shapes.h"
#include "hydraulics/crest_ramp_flow.h"

namespace torlena::drops {

struct InclinedDropDepths {
    double yn = 0; // upstream.NormalDepth
    double yc = 0; // control.DropStartDepth, at the top of the drop
    double yd = 0; // downstream.NormalDepth
};
InclinedDropDepths inclinedDropDepths(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                      const DownstreamCanalState& downstream);

// The design's values the water over the crest and the ramp is formed from: the drawing,
// the export and the notices all take them from here.
CrestRampInputs crestRampInputs(const DesignState& state);

// The 15 points of the jump surface in the basin, toe first.
std::vector<WorldPoint> inclinedJumpSurface(const JumpState& jump, const InclinedDropGeometry& g);

// The water over the crest curve and down the ramp, from the top of the drop to the toe:
// the surface of the flow the notices judge (CrestRampSurface), at its samples and at the
// corners of the wall line there, so that the drawn water stands above the drawn wall only
// where the notices find the water above it. Fails where the flow cannot be formed.
std::vector<WorldPoint> crestRampWater(const DesignState& state);

// The water surface alone: the upstream canal at normal depth from its upstream end, the
// control section, `crestRamp` (crestRampWater), `jumpSurface` and the tailwater to the
// end of the downstream canal.
std::vector<WorldPoint> inclinedWaterSurface(const InclinedDropGeometry& g, const InclinedDropDepths& depths,
                                             const std::vector<WorldPoint>& crestRamp,
                                             const std::vector<WorldPoint>& jumpSurface);

// The water body: the surface, then back along the bed. `jumpSurface`: the 15 points of
// the jump surface in the basin, toe first. Fails for a sill slope of 0 and where the
// crest circle has no point above a sample.
std::vector<WorldPoint> inclinedDropWater(const InclinedDropGeometry& g, const InclinedDropDepths& depths,
                                          const std::vector<WorldPoint>& crestRamp,
                                          const std::vector<WorldPoint>& jumpSurface);

} // namespace torlena::drops
