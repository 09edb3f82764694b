#pragma once
// Stilling basin at the foot of a vertical drop: the basin without obstacles
// (free nappe, sized by the drop number) and the basin with floor blocks and an
// end sill (sized in units of the critical depth). Both read the values that the
// vertical-drop calculation has already put into the design state (discharge,
// basin width, lateral contraction, elevations, upstream flow, control section,
// basin-length factor, downstream canal) and write the basin back into it.
#include "app/design_state.h"

#include <optional>
#include <string>

namespace torlena {

// What the design window shows from the basin procedures. It is filled while the
// procedure runs, so a failure part-way still leaves what was shown before it.
struct VerticalBasinDisplay {
    // Text of status panel 1 (the suggested basin width); empty optional = unchanged.
    std::optional<std::string> statusPanel1;
};

extern const char* const kSuggestedBasinWidthPrefix; // "Ancho de poza calculado(B): "

// Basin without obstacles (BasinType 1). Writes PoolDepth, JumpDepth1/2,
// JumpVelocity1/2, BasinLength, StructureLength, DownstreamNormalDepth,
// DownstreamVelocity, BasinDepth, BasinFloorElevation, TrajectoryCoefA/B;
// leaves SegmentLength1..3 alone. Throws CalcError at the first failing step.
void SINOBSTACULOS(DesignState& state, VerticalBasinDisplay& display);

// Basin with floor blocks and end sill (BasinType 0). Writes the same values and
// also SegmentLength1..3 (drop wall to blocks, L2, L3). Throws CalcError at the
// first failing step.
void CONOBSTACULOS(DesignState& state, VerticalBasinDisplay& display);

} // namespace torlena
