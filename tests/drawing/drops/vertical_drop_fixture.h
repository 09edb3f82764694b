#pragma once
// A small vertical drop with round numbers for hand calculations: a level upstream canal
// at 102 m, a 2.5-m fall onto a basin floor at 99.5 m, a 6-m basin (jump length 4) and a
// vertical end wall (exit ramp 0) up to a level outlet at 100 m; basin 2 m wide widened by
// 0.25 m on each side; aeration by lateral contraction, basin with floor blocks.
//
// By hand: InletStartX −3.5, ControlStartX −1.5, ExitRampTopX 6, OutletEndX 8.
// Nappe A = −9.81/(2·2²) = −1.22625, B = 0: toe Lj = 2·√(2·3/9.81) = 1.5641238,
// Lu = Lj − 0.125 = 1.4391238, pool reach Lp = √(1.75/1.22625) = 1.1946193.
#include "app/design_state.h"

namespace torlena::testing {

// The approach profile: rows 1 to 5 across the control section (1.5/5 apart), then the
// inlet transition (2/5 apart) when there is one, then the 5 m of canal; depth 0.5 + r/100.
inline void fillApproachProfile(DesignState& s)
{
    const bool transition = s.InletTransitionLength != 0;
    const int n = transition ? 15 : 10;
    s.ApproachProfile.allocate(n, 2);
    double x = 0;
    for (int r = 1; r <= n; ++r) {
        const int reach = (r - 1) / 5;
        const double step = reach == 0 ? 0.3 : (transition && reach == 1 ? 0.4 : 1.0);
        x -= step;
        s.ApproachProfile(r, 1) = x;
        s.ApproachProfile(r, 2) = 0.5 + r / 100.0;
    }
}

inline DesignState handVerticalDrop(bool inletTransition = true)
{
    DesignState s;
    s.Discharge = 2;
    s.StartStation = 1000;
    s.DropStartElevation = 102;
    s.BasinFloorElevation = 99.5f;
    s.OutletElevation = 100;
    s.BasinDepth = 0.5f;
    s.UpstreamBedSlope = 0;
    s.DownstreamBedSlope = 0;
    s.ControlSectionLength = 1.5f;
    s.InletTransitionLength = inletTransition ? 2.0f : 0.0f;
    s.OutletTransitionLength = 2;
    s.ExitRampSlope = 0;
    s.StructureLength = 6;
    s.BasinLength = 4;
    s.SegmentLength1 = 1.5f;
    s.SegmentLength2 = 0.4f;

    s.UpstreamNormalDepth = 0.6f;
    s.UpstreamVelocity = 0.8f;
    s.UpstreamFroude = 0.3f;
    s.DropStartDepth = 0.5f;
    s.ControlDepth = 0.5f;
    s.DropStartVelocity = 2;
    s.TrajectoryCoefA = -1.22625f;
    s.TrajectoryCoefB = 0;
    s.JumpDepth1 = 0.125f;
    s.JumpVelocity1 = 6;
    s.JumpDepth2 = 1;
    s.JumpVelocity2 = 0.8f;
    s.PoolDepth = 0.75f;
    s.DownstreamNormalDepth = 0.6f;
    s.DownstreamVelocity = 0.8f;

    s.UpstreamWallHeight = 1;
    s.DownstreamWallHeight = 1;
    s.UpstreamBottomWidth = 1;
    s.UpstreamSideSlope = 1;
    s.UpstreamTopWidth = 3;
    s.ControlWidth = 2;
    s.ControlTopWidth = 2;
    s.BasinWidth = 2;
    s.LateralContraction = 0.25f;
    s.BasinTopWidth = 2.5f;
    s.DownstreamBottomWidth = 1;
    s.DownstreamSideSlope = 1;
    s.DownstreamTopWidth = 3;

    s.BasinType = 0;
    s.AerationMode = 0;
    s.VentPipeDiameterText = "2.5";
    s.VentPipeCount = 2;
    fillApproachProfile(s);
    return s;
}

} // namespace torlena::testing
