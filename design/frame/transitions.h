#pragma once
// Lengths of the inlet and outlet transitions: each side wall flares at the transition
// angle, so the length is half the difference of the two top widths over the tangent
// of that angle, rounded to 0.05 m. The three design windows differ only in the widths
// they compare and in the outlet's minimum length.
#include "app/design_state.h"
#include "app/structure.h"

namespace torlena {

// The shared rule: 0.5·|width2 − width1| / tan(angle·3.1415/180), stored in single;
// with `outletMinimum` a length below 0.15 becomes 0.5; then the 0.05-m rounding of
// the stored value. An angle of 0 fails (division by zero).
float transitionLength(float width1, float width2, double angleDegrees, bool outletMinimum);

// The last two steps of the rule on a stored length: the minimum (when asked for) and
// the 0.05-m rounding.
float finishTransitionLength(float length, bool outletMinimum);

// ComputeInletTransitionLength of each window: upstream.TopWidth, control.TopWidth and
// transitions.InletLength, with transitions.Angle.
//   chute:          upstream canal at upstream.WallHeight; chute channel at chute.WallHeight
//   inclined drop:  upstream canal at upstream.WallHeight; control.Width with the basin's
//                   side slope at upstream.WallHeight
//   vertical drop:  upstream canal at upstream.NormalDepth; control.TopWidth = basin.Width
void ComputeInletTransitionLength(DesignState& state, Structure structure);

// ComputeOutletTransitionLength of each window: basin.TopWidth, downstream.TopWidth and
// transitions.OutletLength, with transitions.Angle.
//   chute:          basin.ChuteWidth/basin.ChuteSideSlope at basin.WallHeight; downstream
//                   canal at downstream.WallHeight; minimum 0.5 below 0.15
//   inclined drop:  basin.Width/basin.SideSlope at basin.WallHeight; downstream canal at
//                   downstream.WallHeight; minimum 0.5 below 0.15
//   vertical drop:  basin.Width + 2·verticalDrop.LateralContraction; downstream canal at
//                   downstream.NormalDepth; no minimum
void ComputeOutletTransitionLength(DesignState& state, Structure structure);

} // namespace torlena
