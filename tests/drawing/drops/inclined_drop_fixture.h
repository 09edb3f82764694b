#pragma once
// A small inclined drop with round numbers for hand calculations: a level upstream canal
// (rise 0.2, sill 1:2), a crest curve of radius 1 onto a 1:2 ramp, a 6-m basin 3 m below
// the crest and a 1:1.5 exit ramp up to a level outlet at 98 m.
//
// Break abscissae by hand: InletStartX −3.5, ControlStartX −1.5, SillToeX −1.9,
// CrestEndX 1/√5 = 0.4472136, BasinStartX 0.4472136 + 2·3.0944272 = 6.636068,
// BasinEndX 12.636068, ExitRampTopX 14.136068, OutletEndX 17.136068.
#include "app/design_state.h"

namespace torlena::testing {

// Elevations and stations of this drop come from single-precision inputs near 100 m and
// 1234.5 m, which round there by up to 4e-6 and 6e-5 m: hand values are held to 1e-4 m.
inline constexpr double kSingleInputTolerance = 1e-4;

inline DesignState handInclinedDrop()
{
    DesignState s;
    s.Discharge = 1.5f;
    s.StartStation = 1234.5f;
    s.DropStartElevation = 100.2f;
    s.ControlSectionRise = 0.2f;
    s.UpstreamBedSlope = 0;
    s.UpstreamBedAngle = 0;
    s.SillFaceSlope = 2;
    s.ControlSectionLength = 1.5f;
    s.InletTransitionLength = 2;
    s.CurveRadius = 1;
    s.EntryRampSlope = 2;
    s.CurveHorizontalLength = 0.4472136f;      // R/√(Z1² + 1)
    s.CurveInnerHorizontalLength = 0.3801316f; // 0.85/√5
    s.RampTopElevation = 100.0944272f;         // 100.2 − 1 + 2/√5
    s.BasinFloorElevation = 97;
    s.BasinLength = 6;
    s.BasinDepth = 1;
    s.OutletElevation = 98;
    s.ExitRampSlope = 1.5f;
    s.OutletTransitionLength = 3;
    s.DownstreamBedSlope = 0;

    s.UpstreamNormalDepth = 0.9f;
    s.UpstreamVelocity = 0.8f;
    s.UpstreamFroude = 0.3f;
    s.DropStartDepth = 0.45f;
    s.DropStartVelocity = 2;
    s.JumpDepth1 = 0.1f;
    s.JumpVelocity1 = 6;
    s.JumpDepth2 = 1.2f;
    s.JumpVelocity2 = 0.75f;
    s.DownstreamNormalDepth = 0.8f;
    s.DownstreamVelocity = 0.8f;

    s.UpstreamWallHeight = 1.2f;
    s.ChuteWallHeight = 0.6f;
    s.BasinWallHeight = 1.5f;
    s.DownstreamWallHeight = 1.2f;
    s.UpstreamBottomWidth = 1.5f;
    s.UpstreamSideSlope = 1;
    s.UpstreamTopWidth = 3.9f;
    s.ControlWidth = 2;
    s.ControlTopWidth = 2;
    s.BasinWidth = 2.4f;
    s.BasinSideSlope = 0;
    s.BasinTopWidth = 2.4f;
    s.DownstreamBottomWidth = 1.5f;
    s.DownstreamSideSlope = 1;
    s.DownstreamTopWidth = 3.9f;
    return s;
}

} // namespace torlena::testing
