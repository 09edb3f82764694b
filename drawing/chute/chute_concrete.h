#pragma once
// The chute's concrete in the longitudinal section, three hatched polygons: the
// structure body under the trajectory, the ramps, the basin and the outlet transition
// (0.15 m thick, a 0.25-m tooth at each end), the lining of the upstream canal, the
// control-section hump and the reaches (0.1 m), and the lining of the downstream canal.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena {

// Vertical depth of a lining `thickness` thick measured normal to a bed of slope `slope`.
double liningDepth(double thickness, double slope);
// Horizontal distance from the foot of a ramp of Z horizontal per 1 vertical to the
// mitred corner of the 0.15-m offsets of the floor and of the ramp. Z = 0 fails.
double rampFootMitre(double Z);

// Where the bottom of the tooth under the end of the outlet transition stands: 0.25 m
// below the bed at the tooth's upstream face (the drawing), or 0.25 m below the bed at
// the outlet end (the CAD export), downstream.BedSlope·0.15 lower.
enum class OutletToothBottom { BelowBedAtFace, BelowBedAtEnd };

// structureBody's 36 vertices. profile.EntryRampSlope 0 fails (the entry-ramp mitre).
std::vector<WorldPoint> chuteStructureBody(const DesignState& s,
                                           OutletToothBottom tooth = OutletToothBottom::BelowBedAtFace);
// upstreamCanalLining's 2n + 8 vertices. chute.Slope1 equal to upstream.BedSlope fails; so does a reach
// count other than 1, 2 or 3.
std::vector<WorldPoint> chuteUpstreamLining(const DesignState& s);
// downstreamCanalLining's 5 vertices.
std::vector<WorldPoint> chuteDownstreamLining(const DesignState& s);

// The three layers: each sets the light-grey cross-hatch fill, then fills its polygon
// outlined in the picture's pen.
LayerElements chuteStructureBodyLayer(const DesignState& s);   // structureBody
LayerElements chuteUpstreamLiningLayer(const DesignState& s);  // upstreamCanalLining
LayerElements chuteDownstreamLiningLayer(const DesignState& s); // downstreamCanalLining

} // namespace torlena
