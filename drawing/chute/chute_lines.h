#pragma once
// The chute's profile lines, drawn over everything else: in the section the wall-top
// line (red) and the energy grade line (grey, dash-dot); in the plan the ramp symbols
// (grey), the cross lines at the break points and the channel's bottom edges (grey,
// dash-dot).
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena {

// Where the wall top parallel to the last reach's bed (ChuteWallHeight above it) meets
// the wall top parallel to the entry ramp through (P.T., RampTopElevation +
// ChuteWallHeight), by the formula of the stored reach count (1, 2 or 3). EntryRampSlope
// 0, or a last reach parallel to the ramp, has no corner and fails.
WorldPoint chuteWallCorner(const DesignState& s);

// DIBUJACANAL: the wall top, the ramp symbols, dash-dot, the cross lines, the bottom
// edges and the energy line, then the solid style again.
LayerElements chuteProfileLinesLayer(const DesignState& s, double planAxisY);

} // namespace torlena
