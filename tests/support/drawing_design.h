#pragma once
// A design's values as a calculation leaves them, in round numbers, so that the
// drawing window's load values and views work out by hand: stations from 1000,
// chute 50 m long ending at 118 m, basin floor 106 m, outlet 110 m.
#include "app/design_state.h"
#include "basins/basin_grid.h"

namespace torlena::testing {

inline void fillDrawingDesign(DesignState& s)
{
    fillScaleSteps(s.view);
    s.profile.StartStation = 1000;
    s.profile.StructureLength = 50;
    s.profile.CurveHorizontalLength = 4;
    s.profile.RampTopElevation = 108;
    s.basin.FloorElevation = 106;
    s.profile.EntryRampSlope = 2;
    s.basin.Length = 10;
    s.profile.OutletElevation = 110;
    s.profile.ExitRampSlope = 1.5f;
    s.basin.Depth = 0.5f;
    s.transitions.InletLength = 3;
    s.transitions.OutletLength = 5;
    s.control.Length = 1.5f;
    s.upstream.BedSlope = 0.001f;
    s.chute.StartElevation = 120;
    s.profile.DropStartElevation = 118;
    s.control.DropStartDepth = 0.5f;
    s.control.DropStartVelocity = 0;
    s.upstream.WallHeight = 1.2f;
    s.upstream.NormalDepth = 0.8f;
    s.upstream.Velocity = 1.4f;
    s.control.Rise = 0.1f;
    s.upstream.TopWidth = 4.5f;
    s.downstream.TopWidth = 4.8f;
    s.control.TopWidth = 2;
    s.basin.TopWidth = 3.5f;
    s.upstream.BottomWidth = 1.5f;
    s.upstream.SideSlope = 1.5f;
    s.basin.Type.grid = GridBasin::UsbrI;
}

// The drawing design with a basin of `type` (0: none chosen) whose rows of blocks follow
// from y1 and y2 (F1 = 6), both basin widths `width`.
inline void fillDrawnBasin(DesignState& s, int type, float width, float y1, float y2)
{
    fillDrawingDesign(s);
    s.jump.Depth1 = y1;
    s.jump.Depth2 = y2;
    s.jump.Froude1 = 6.0f;
    s.basin.ChuteWidth = width;
    s.basin.Width = width;
    s.basin.Type.grid = gridBasinAtRow(type);
}

} // namespace torlena::testing
