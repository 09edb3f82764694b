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
    const bool transition = s.transitions.InletLength != 0;
    const int n = transition ? 15 : 10;
    s.verticalDrop.ApproachProfile.allocate(n, 2);
    double x = 0;
    for (int r = 1; r <= n; ++r) {
        const int reach = (r - 1) / 5;
        const double step = reach == 0 ? 0.3 : (transition && reach == 1 ? 0.4 : 1.0);
        x -= step;
        s.verticalDrop.ApproachProfile(r, 1) = x;
        s.verticalDrop.ApproachProfile(r, 2) = 0.5 + r / 100.0;
    }
}

inline DesignState handVerticalDrop(bool inletTransition = true)
{
    DesignState s;
    s.Discharge = 2;
    s.profile.StartStation = 1000;
    s.profile.DropStartElevation = 102;
    s.basin.FloorElevation = 99.5f;
    s.profile.OutletElevation = 100;
    s.basin.Depth = 0.5f;
    s.upstream.BedSlope = 0;
    s.downstream.BedSlope = 0;
    s.control.Length = 1.5f;
    s.transitions.InletLength = inletTransition ? 2.0f : 0.0f;
    s.transitions.OutletLength = 2;
    s.profile.ExitRampSlope = 0;
    s.profile.StructureLength = 6;
    s.basin.Length = 4;
    s.profile.SegmentLength1 = 1.5f;
    s.profile.SegmentLength2 = 0.4f;

    s.upstream.NormalDepth = 0.6f;
    s.upstream.Velocity = 0.8f;
    s.upstream.Froude = 0.3f;
    s.control.DropStartDepth = 0.5f;
    s.control.Depth = 0.5f;
    s.control.DropStartVelocity = 2;
    s.profile.TrajectoryCoefA = -1.22625f;
    s.profile.TrajectoryCoefB = 0;
    s.jump.Depth1 = 0.125f;
    s.jump.Velocity1 = 6;
    s.jump.Depth2 = 1;
    s.jump.Velocity2 = 0.8f;
    s.verticalDrop.PoolDepth = 0.75f;
    s.downstream.NormalDepth = 0.6f;
    s.downstream.Velocity = 0.8f;

    s.upstream.WallHeight = 1;
    s.downstream.WallHeight = 1;
    s.upstream.BottomWidth = 1;
    s.upstream.SideSlope = 1;
    s.upstream.TopWidth = 3;
    s.control.Width = 2;
    s.control.TopWidth = 2;
    s.basin.Width = 2;
    s.verticalDrop.LateralContraction = 0.25f;
    s.basin.TopWidth = 2.5f;
    s.downstream.BottomWidth = 1;
    s.downstream.SideSlope = 1;
    s.downstream.TopWidth = 3;

    s.basin.Type.pool = PoolBasin::FloorBlocks;
    s.verticalDrop.AerationMode = Aeration::LateralContraction;
    s.verticalDrop.VentPipeDiameterText = "2.5";
    s.verticalDrop.VentPipeCount = 2;
    fillApproachProfile(s);
    return s;
}

} // namespace torlena::testing
