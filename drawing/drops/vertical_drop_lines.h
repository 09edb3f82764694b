#pragma once
// The vertical drop's profile lines: wall tops (red), the exit ramp's symbol, the plan's
// cross lines and bottom edges and the energy line (grey), 28 lines in all.
#include "drawing/drops/vertical_drop_geometry.h"

#include <array>
#include <vector>

namespace torlena::drops {

// Wall tops: the upstream end, the drop wall, the exit-ramp top, the downstream end.
std::vector<WorldPoint> verticalWallTop(const UpstreamCanalState& upstream, const DownstreamCanalState& downstream,
                                        const VerticalDropGeometry& g);
// The exit ramp's symbol in the plan, W the basin's width between the walls: on the axis
// to the ramp's mid-length, at ±W/6 from the ramp top to its foot, at ±W/3 from the
// mid-length back to the top.
std::array<WorldSegment, 5> verticalExitRampSymbol(const BasinState& basin, const VerticalDropState& verticalDrop,
                                                   const VerticalDropGeometry& g, double planAxisY);
// Seven cross lines of the plan, two of them at the drop wall.
std::vector<WorldSegment> verticalCrossLines(const UpstreamCanalState& upstream, const ControlSectionState& control,
                                             const BasinState& basin, const DownstreamCanalState& downstream,
                                             const VerticalDropGeometry& g, double planAxisY);
// Eight bottom edges of the transitions and canals, each pair below the axis first.
std::vector<WorldSegment> verticalBottomEdges(const DesignState& s, const VerticalDropGeometry& g, double planAxisY);
// The energy line from the approach profile's upstream depth: six points, with a vertical
// step at the exit-ramp top. Fails for an approach profile without rows.
std::vector<WorldPoint> verticalEnergyLine(const DesignState& s, const VerticalDropGeometry& g);

} // namespace torlena::drops
