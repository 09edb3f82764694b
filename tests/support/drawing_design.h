#pragma once
// A design's values as a calculation leaves them, in round numbers, so that the
// drawing window's load values and views work out by hand: stations from 1000,
// chute 50 m long ending at 118 m, basin floor 106 m, outlet 110 m.
#include "app/design_state.h"

namespace torlena::testing {

inline void fillDrawingDesign(DesignState& s)
{
    fillScaleSteps(s);
    s.StartStation = 1000;
    s.StructureLength = 50;
    s.CurveHorizontalLength = 4;
    s.RampTopElevation = 108;
    s.BasinFloorElevation = 106;
    s.EntryRampSlope = 2;
    s.BasinLength = 10;
    s.OutletElevation = 110;
    s.ExitRampSlope = 1.5f;
    s.BasinDepth = 0.5f;
    s.InletTransitionLength = 3;
    s.OutletTransitionLength = 5;
    s.ControlSectionLength = 1.5f;
    s.UpstreamBedSlope = 0.001f;
    s.ChuteStartElevation = 120;
    s.DropStartElevation = 118;
    s.DropStartDepth = 0.5f;
    s.DropStartVelocity = 0;
    s.UpstreamWallHeight = 1.2f;
    s.UpstreamNormalDepth = 0.8f;
    s.UpstreamVelocity = 1.4f;
    s.ControlSectionRise = 0.1f;
    s.UpstreamTopWidth = 4.5f;
    s.DownstreamTopWidth = 4.8f;
    s.ControlTopWidth = 2;
    s.BasinTopWidth = 3.5f;
    s.UpstreamBottomWidth = 1.5f;
    s.UpstreamSideSlope = 1.5f;
    s.BasinType = 2;
}

} // namespace torlena::testing
