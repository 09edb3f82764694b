#pragma once
// The chute's water body in the longitudinal section: one closed polygon whose top edge
// is the water surface from 5 m upstream of the inlet transition to 5 m past the outlet
// transition (over the control-section hump, the computed profile of every reach, the
// trajectory and the hydraulic jump) and whose bottom edge is the bed traced back.
#include "app/design_state.h"
#include "drawing/frame/shapes.h"

namespace torlena {

// The water surface, the polygon's top edge: from 5 m upstream of the inlet transition
// over the control section, one point per profile row, the jet over the trajectory, the
// jump's toe and surface, to 5 m past the outlet transition; R + 31 points for R profile
// rows. The reach of a profile row is fixed by its row number (100 rows per reach); a
// reach count other than 1, 2 or 3 has no water surface.
std::vector<WorldPoint> chuteWaterSurface(const DesignState& s);

// The 101·n + 53 vertices (for 100 profile rows per reach), the last repeating the first.
// The reach of a profile row is fixed by its row number (100 rows per reach); a reach
// count other than 1, 2 or 3 has no water body.
std::vector<WorldPoint> chuteWaterBodyPolygon(const DesignState& s);

// waterBody: light-blue pen and solid light-cyan fill, the picture cleared, the water body,
// then the black pen that every later outline, text and uncoloured line uses.
LayerElements chuteWaterBodyLayer(const DesignState& s);

} // namespace torlena
