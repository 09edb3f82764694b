#pragma once
// The chute's plan above the section: the channel at its top width at wall height from
// 5 m upstream of the inlet transition to 5 m past the outlet transition, and its two
// 0.15-m side walls, about the window's plan axis.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena {

// The nine stations of the plan outline with their half top widths: the canal ends, the
// inlet start, the control section, P.C., the basin's start and end, the top of the exit
// ramp and the end of the outlet transition. One straight taper runs from P.C. to the
// basin start; neither the reach breaks nor P.T. is a station.
std::vector<PlanStation> chutePlanStations(const DesignState& s);

// planView: the water light cyan and solid, the walls light grey and cross-hatched.
LayerElements chutePlanLayer(const DesignState& s, double planAxisY);

} // namespace torlena
