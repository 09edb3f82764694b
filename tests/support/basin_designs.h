#pragma once
// The designs the basin-block tests share, in round numbers so that the dimensions
// work out by hand.
#include "app/design_state.h"

namespace torlena::testing {

// A calculated basin of type `type`: y1 = 0.5, y2 = 2, F1 = 5, LB = 6, Z1 = 2, floor at
// 100, basin depth 0.75; both basin widths `width`.
inline void fillCalculatedBasin(DesignState& s, float type, float width)
{
    s.BasinType = type;
    s.JumpDepth1 = 0.5f;
    s.JumpDepth2 = 2.0f;
    s.JumpFroude1 = 5.0f;
    s.BasinLength = 6.0f;
    s.EntryRampSlope = 2.0f;
    s.BasinFloorElevation = 100.0f;
    s.BasinDepth = 0.75f;
    s.BasinWidth = width;
    s.ChuteBasinWidth = width;
}

inline DesignState calculatedBasin(float type, float width)
{
    DesignState s;
    fillCalculatedBasin(s, type, width);
    return s;
}

// A vertical drop with floor blocks: yc = 0.5, B = 2, c = 0.2 (W = 2.4), L1 = 3,
// L2 = 0.4, floor at 95 (h = 0.4, six blocks 0.2 wide from x = 3.4).
inline void fillFloorBlockDrop(DesignState& s)
{
    s.BasinType = 0;
    s.ControlDepth = 0.5f;
    s.BasinWidth = 2.0f;
    s.LateralContraction = 0.2f;
    s.SegmentLength1 = 3.0f;
    s.SegmentLength2 = 0.4f;
    s.BasinFloorElevation = 95.0f;
}

} // namespace torlena::testing
