#pragma once
// The stations of the inclined drop's plan outline, from 5 m upstream of the inlet to
// 5 m past the outlet, each with the half top width that holds there.
#include "app/design_state.h"
#include "drawing/drops/inclined_drop_geometry.h"

#include <vector>

namespace torlena::drops {

struct PlanStationWidth {
    double x = 0;
    double halfWidth = 0;
};

// Nine stations: one straight flare from the crest to the ramp toe, the basin width kept
// over the exit ramp.
std::vector<PlanStationWidth> inclinedPlanStations(const UpstreamCanalState& upstream,
                                                   const ControlSectionState& control, const BasinState& basin,
                                                   const DownstreamCanalState& downstream,
                                                   const InclinedDropGeometry& g);

} // namespace torlena::drops
