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
    s.profile.StartStation = 1234.5f;
    s.profile.DropStartElevation = 100.2f;
    s.control.Rise = 0.2f;
    s.upstream.BedSlope = 0;
    s.upstream.BedAngle = 0;
    s.profile.SillFaceSlope = 2;
    s.control.Length = 1.5f;
    s.transitions.InletLength = 2;
    s.profile.CurveRadius = 1;
    s.profile.EntryRampSlope = 2;
    s.profile.CurveHorizontalLength = 0.4472136f;      // R/√(Z1² + 1)
    s.profile.CurveInnerHorizontalLength = 0.3801316f; // 0.85/√5
    s.profile.RampTopElevation = 100.0944272f;         // 100.2 − 1 + 2/√5
    s.basin.FloorElevation = 97;
    s.basin.Length = 6;
    s.basin.Depth = 1;
    s.profile.OutletElevation = 98;
    s.profile.ExitRampSlope = 1.5f;
    s.transitions.OutletLength = 3;
    s.downstream.BedSlope = 0;

    s.upstream.NormalDepth = 0.9f;
    s.upstream.Velocity = 0.8f;
    s.upstream.Froude = 0.3f;
    s.control.DropStartDepth = 0.45f;
    s.control.DropStartVelocity = 2;
    s.jump.Depth1 = 0.1f;
    s.jump.Velocity1 = 6;
    s.jump.Depth2 = 1.2f;
    s.jump.Velocity2 = 0.75f;
    s.downstream.NormalDepth = 0.8f;
    s.downstream.Velocity = 0.8f;

    s.upstream.WallHeight = 1.2f;
    s.chute.WallHeight = 0.6f;
    s.basin.WallHeight = 1.5f;
    s.downstream.WallHeight = 1.2f;
    s.upstream.BottomWidth = 1.5f;
    s.upstream.SideSlope = 1;
    s.upstream.TopWidth = 3.9f;
    s.control.Width = 2;
    s.control.TopWidth = 2;
    s.basin.Width = 2.4f;
    s.basin.SideSlope = 0;
    s.basin.TopWidth = 2.4f;
    s.downstream.BottomWidth = 1.5f;
    s.downstream.SideSlope = 1;
    s.downstream.TopWidth = 3.9f;
    return s;
}

} // namespace torlena::testing
