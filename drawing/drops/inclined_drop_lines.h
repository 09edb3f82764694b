#pragma once
// The inclined drop's unfilled lines: the wall tops and the energy line of the section,
// and in the plan the ramp symbols, the transverse lines at the break abscissae and the
// bottom edges. Each group is its own function, so a layer draws the groups before a
// failing one.
#include "app/design_state.h"
#include "drawing/drops/inclined_drop_geometry.h"
#include "drawing/frame/shapes.h"
#include "hydraulics/crest_ramp_flow.h"

#include <vector>

namespace torlena::drops {

// The design's values the wall tops over the crest, the ramp and the basin are formed
// from: the drawing, the export and the notices all take them from here.
CrestRampWallInputs crestRampWallInputs(const DesignState& s);

// Wall tops from 5 m upstream of the inlet to 5 m past the outlet: the walls over the
// crest, the ramp and the basin (CrestRampWalls) with their corners, then the outlet's two
// points. Fails for an entry-ramp slope of 0 or a ramp wall top parallel to the canal's
// (1/Z1 = S).
std::vector<WorldPoint> inclinedWallTop(const DesignState& s, const InclinedDropGeometry& g);

// Half bottom width at the end of the crest curve, where the bottom edge flaring from the
// control width at the crest to the basin width at the ramp toe passes. Fails when the
// ramp toe lies at the crest (BasinStartX = 0).
double crestEndHalfBottomWidth(const BasinState& basin, const ControlSectionState& control,
                               const InclinedDropGeometry& g);
// The same held in single precision, as the drawing's plan lines take it.
float crestEndHalfWidth(const BasinState& basin, const ControlSectionState& control, const InclinedDropGeometry& g);

// A ramp in the plan: top edge at xt, foot at xf, bottom half width w.
struct RampInPlan {
    double xt = 0;
    double xf = 0;
    double w = 0;
};
RampInPlan entryRampInPlan(const InclinedDropGeometry& g, float crestEndHalfWidth);
RampInPlan exitRampInPlan(const BasinState& basin, const InclinedDropGeometry& g);

// The 8 transverse lines across the plan, lower end first, upstream to downstream.
std::vector<WorldSegment> inclinedTransverseLines(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                                  const BasinState& basin, const DownstreamCanalState& downstream,
                                                  const InclinedDropGeometry& g, double planAxisY,
                                                  float crestEndHalfWidth);
// The 14 bottom edges of the plan, each reach below the axis first.
std::vector<WorldSegment> inclinedBottomEdges(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                              const BasinState& basin, const DownstreamCanalState& downstream,
                                              const InclinedDropGeometry& g, double planAxisY);
// The energy line: 7 points, 0.9 of the toe's velocity head at the ramp toe.
std::vector<WorldPoint> inclinedEnergyLine(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                           const JumpState& jump, const DownstreamCanalState& downstream,
                                           const InclinedDropGeometry& g);

} // namespace torlena::drops
