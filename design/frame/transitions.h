#pragma once
// Lengths of the inlet and outlet transitions: each side wall flares at the transition
// angle, so the length is half the difference of the two top widths over the tangent
// of that angle, rounded to 0.05 m. The three structures differ only in the widths they
// compare and in the outlet's minimum length.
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

// The inlet transition of `structure`, from the upstream canal to a control section
// `controlTopWidth` wide at the top, at `angleDegrees`: the canal's top width is taken at
// its wall height (the chute and the inclined drop) or at its normal depth (the vertical
// drop).
float inletTransitionLength(Structure structure, const UpstreamCanalState& canal, float controlTopWidth,
                            double angleDegrees);

// The outlet transition of `structure`, from a basin `basinTopWidth` wide at the top to the
// downstream canal, at `angleDegrees`: the canal's top width is taken at its wall height
// with the minimum of 0.5 below 0.15 (the chute and the inclined drop), or at its normal
// depth without a minimum (the vertical drop).
float outletTransitionLength(Structure structure, float basinTopWidth, const DownstreamCanalState& canal,
                             double angleDegrees);

} // namespace torlena
