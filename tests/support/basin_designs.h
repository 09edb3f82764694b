#pragma once
// The designs the basin-block tests share, in round numbers so that the dimensions
// work out by hand.
#include "app/design_state.h"
#include "basins/basin_grid.h"

namespace torlena::testing {

// A calculated basin of type `type`: y1 = 0.5, y2 = 2, F1 = 5, LB = 6, Z1 = 2, floor at
// 100, basin depth 0.75; both basin widths `width`.
inline void fillCalculatedBasin(DesignState& s, int type, float width)
{
    s.basin.Type.grid = gridBasinAtRow(type);
    s.jump.Depth1 = 0.5f;
    s.jump.Depth2 = 2.0f;
    s.jump.Froude1 = 5.0f;
    s.basin.Length = 6.0f;
    s.profile.EntryRampSlope = 2.0f;
    s.basin.FloorElevation = 100.0f;
    s.basin.Depth = 0.75f;
    s.basin.Width = width;
    s.basin.ChuteWidth = width;
}

inline DesignState calculatedBasin(int type, float width)
{
    DesignState s;
    fillCalculatedBasin(s, type, width);
    return s;
}

// A vertical drop with floor blocks: yc = 0.5, B = 2, c = 0.2 (W = 2.4), L1 = 3,
// L2 = 0.4, floor at 95 (h = 0.4, six blocks 0.2 wide from x = 3.4).
inline void fillFloorBlockDrop(DesignState& s)
{
    s.basin.Type.pool = PoolBasin::FloorBlocks;
    s.control.Depth = 0.5f;
    s.basin.Width = 2.0f;
    s.verticalDrop.LateralContraction = 0.2f;
    s.profile.SegmentLength1 = 3.0f;
    s.profile.SegmentLength2 = 0.4f;
    s.basin.FloorElevation = 95.0f;
}

} // namespace torlena::testing
