#pragma once
// The vertical drop's filled shapes: the water body of the longitudinal section (approach
// flow, nappe, pool, jump and tailwater), the concrete body, the two canal linings and the
// plan's stations.
#include "drawing/drops/vertical_drop_geometry.h"

#include <vector>

namespace torlena::drops {

// N + 47 vertices, N the approach profile's rows: the water surface from the upstream end
// of the drawn canal over the nappe and the jump to the downstream end, then back along
// the bed, the basin floor, the pool surface, the nappe's underside and the upstream bed.
// Not closed: the polygon call closes it. When the jump reaches beyond the exit-ramp
// top the outline crosses itself (the fill is odd-even).
std::vector<WorldPoint> verticalDropWater(const DesignState& s, const VerticalDropGeometry& g,
                                          const NappeReaches& reaches);

// The water body's two open lines: its surface from the upstream end of the drawn canal
// over the nappe and the jump to the downstream end (vertices 0 to N + 26), and the pool
// surface at the drop wall with the nappe's underside up to the crest (N + 32 to N + 43).
struct VerticalWaterLines {
    std::vector<WorldPoint> surface;
    std::vector<WorldPoint> underside;
};
VerticalWaterLines verticalWaterLines(const std::vector<WorldPoint>& water);

// The concrete body (17 points), the upstream lining (6) and the downstream lining (5),
// each closed by repeating its first point.
std::vector<WorldPoint> verticalDropBody(const VerticalDropGeometry& g);
std::vector<WorldPoint> verticalUpstreamLining(const VerticalDropGeometry& g);
std::vector<WorldPoint> verticalDownstreamLining(const VerticalDropGeometry& g);

// The plan's eight stations: the water steps out by verticalDrop.LateralContraction at the drop wall,
// the walls' outer edge at x = −0.15.
std::vector<PlanStation> verticalPlanStations(const UpstreamCanalState& upstream, const BasinState& basin,
                                              const VerticalDropState& verticalDrop,
                                              const DownstreamCanalState& downstream, const VerticalDropGeometry& g);

// The three break-point marks: crest, foot and top of the exit ramp.
std::vector<WorldPoint> verticalBreakPoints(const VerticalDropGeometry& g);

} // namespace torlena::drops
