#pragma once
// The chute's profile lines, drawn over everything else: in the section the wall-top
// line (red) and the energy grade line (grey, dash-dot); in the plan the ramp symbols
// (grey), the cross lines at the break points and the channel's bottom edges (grey,
// dash-dot).
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

#include <array>
#include <functional>
#include <vector>

namespace torlena {

// Where the wall top parallel to the last reach's bed (chute.WallHeight above it) meets
// the wall top parallel to the entry ramp through (P.T., profile.RampTopElevation +
// chute.WallHeight), by the formula of the stored reach count (1, 2 or 3). profile.EntryRampSlope
// 0, or a last reach parallel to the ramp, has no corner and fails.
WorldPoint chuteWallCorner(const ProfileState& profile, const ChuteState& chute);

// Receives the vertices of a line one by one, so that a failure further on leaves the
// vertices before it drawn.
using PointVisitor = std::function<void(const WorldPoint&)>;

// The wall-top line of the section, n + 7 vertices for n reaches: the upstream end of the
// drawing, the control section, 5 m into the chute, the reach starts, the wall corner,
// the basin's start and end, the end of the outlet transition and 5 m past it (a count
// other than 1, 2 or 3: no reach starts and no corner).
void chuteWallTop(const DesignState& s, const PointVisitor& visit);
std::vector<WorldPoint> chuteWallTop(const DesignState& s);

// The energy grade line, n + 7 vertices: bed + depth + velocity head at the upstream end,
// the control section (on the hump's crest, the chute section's velocity), the reach
// starts, P.C., the jump toe (0.9 of the head), mid-basin, the basin end, the
// downstream canal's head there and 5 m past the outlet transition. A chute section of
// no area fails.
void chuteEnergyLine(const DesignState& s, const PointVisitor& visit);
std::vector<WorldPoint> chuteEnergyLine(const DesignState& s);

// The half bottom width at P.T., on the straight taper from the chute's bottom width at
// P.C. to the basin's at its start. profile.CurveHorizontalLength plus the ramp's run of 0 fails.
double chuteTangentHalfBottomWidth(const DesignState& s);

// The plan's cross lines at the break points, from the lower edge to the upper: the inlet
// start, the control section, P.C., P.T. (across the bottom width there), the basin's
// start and end, the top of the exit ramp, the end of the outlet transition.
std::array<WorldSegment, 8> chutePlanCrossLines(const DesignState& s, double planAxisY);
// The channel's bottom edges in the plan, each stretch below the axis, then above it:
// upstream canal, inlet transition, chute, P.C. to the basin start, outlet transition,
// downstream canal, and last the basin with the exit ramp.
std::array<WorldSegment, 14> chutePlanBottomEdges(const DesignState& s, double planAxisY);

// profileLines: the wall top, the ramp symbols, dash-dot, the cross lines, the bottom
// edges and the energy line, then the solid style again.
LayerElements chuteProfileLinesLayer(const DesignState& s, double planAxisY);

} // namespace torlena
