#pragma once
// Stilling basin at the foot of a vertical drop: the basin without obstacles
// (free nappe, sized by the drop number) and the basin with floor blocks and an
// end sill (sized in units of the critical depth). Both read the values that the
// vertical-drop calculation has already put into the design state (discharge,
// basin width, lateral contraction, elevations, upstream flow, control section,
// basin-length factor, downstream canal, BasinType) and write the basin back into it.
//
// The basin floor lies BasinDepth below the outlet bed: the smallest multiple of
// 0.05 m at which the basin check (Form26) at the design discharge passes, the nappe
// falling from the crest to that floor. The energy at the end of the jump then stays
// below the downstream canal's.
#include "app/design_state.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace torlena {

// What the design window shows from the basin procedures. It is filled while the
// procedure runs, so a failure part-way still leaves what was shown before it.
struct VerticalBasinDisplay {
    // Text of status panel 1 (the suggested basin width); empty optional = unchanged.
    std::optional<std::string> statusPanel1;
};

extern const char* const kSuggestedBasinWidthPrefix; // "Ancho de poza calculado(B): "

// A design the basin's rules do not cover; the text says what to change.
class VerticalDropOutsideMethod : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The nappe a basin procedure sized: the fall it takes from the crest (m) and its
// drop number, above 1 when the pool under the nappe stands above the crest.
struct VerticalNappe {
    double fall = 0;
    double dropNumber = 0;
};

// Basin without obstacles (BasinType 1). Writes PoolDepth, JumpDepth1/2,
// JumpVelocity1/2, BasinLength, StructureLength, DownstreamNormalDepth,
// DownstreamVelocity, BasinDepth, BasinFloorElevation, TrajectoryCoefA/B, every
// nappe value at the fall to the floor; leaves SegmentLength1..3 alone. Throws
// CalcError at the first failing step.
VerticalNappe SINOBSTACULOS(DesignState& state, VerticalBasinDisplay& display);

// Basin with floor blocks and end sill (BasinType 0). Writes the same values and
// also SegmentLength1..3 (drop wall to blocks, L2, L3); the nappe's distances take
// the fall to the outlet bed. Throws VerticalDropOutsideMethod when the drop is too
// small for the blocks' relations (the upstream surface more than 0.73 critical
// depths above the outlet bed), CalcError at any other failing step.
VerticalNappe CONOBSTACULOS(DesignState& state, VerticalBasinDisplay& display);

} // namespace torlena
