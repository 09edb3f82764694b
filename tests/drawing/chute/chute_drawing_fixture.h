#pragma once
// A chute as the drawing reads it from the design state: the worked example of the break
// points (two reaches, 12 m at 0.1 then 8 m at 0.1, P.C. at 20 m, P.T. at 24 m, basin
// 28 to 38 m, exit ramp to 39.5 m, outlet to 42.5 m) with the depths, widths and wall
// heights the other layers read, and a profile of 100 rows per reach.
#include "app/design_state.h"

namespace torlena::testing {

// Fills chute.Profile with 100 rows per reach: stations at equal steps along each reach,
// depth 0.3 m.
inline void fillStraightProfile(DesignState& s)
{
    const int n = s.chute.ReachCount;
    s.chute.Profile.allocate(100 * n, 5);
    const float starts[] = {0, s.profile.SegmentLength1, s.profile.SegmentLength1 + s.profile.SegmentLength2};
    const float lengths[] = {s.profile.SegmentLength1, s.profile.SegmentLength2, s.profile.SegmentLength3};
    for (int reach = 0; reach < n; ++reach)
        for (int j = 1; j <= 100; ++j) {
            const int row = reach * 100 + j;
            s.chute.Profile(row, 1) = starts[reach] + lengths[reach] * static_cast<float>(j - 1) / 99.0f;
            s.chute.Profile(row, 2) = 0.3f;
        }
}

inline DesignState breakPointExample(int reaches = 2)
{
    DesignState s;
    s.transitions.InletLength = 3;
    s.upstream.BedSlope = 0.001f;
    s.chute.StartElevation = 100;
    s.chute.ReachCount = static_cast<int16_t>(reaches);
    s.profile.SegmentLength1 = 12;
    s.profile.SegmentLength2 = 8;
    s.chute.Reach2StartElevation = 98.8f;
    s.profile.StructureLength = 20;
    s.profile.DropStartElevation = 98;
    s.profile.CurveHorizontalLength = 4;
    s.profile.RampTopElevation = 97;
    s.basin.FloorElevation = 95;
    s.profile.EntryRampSlope = 2;
    s.basin.Length = 10;
    s.profile.OutletElevation = 96;
    s.profile.ExitRampSlope = 1.5f;
    s.transitions.OutletLength = 3;
    s.downstream.BedSlope = 0.002f;
    s.chute.Slope1 = 0.1f;
    s.chute.Slope2 = 0.1f;
    s.chute.LastReachSlope = 0.1f;
    s.profile.TrajectoryCoefB = -0.1f;
    s.profile.TrajectoryCoefA = -0.0375f; // the parabola reaches 97 at P.T.
    if (reaches == 1) {
        s.profile.SegmentLength1 = 20;
        s.chute.Slope1 = 0.1f;
    } else if (reaches == 3) {
        // 8 m, 6 m and 6 m, all at 0.1: 100 → 99.2 → 98.6 → 98.
        s.profile.SegmentLength1 = 8;
        s.profile.SegmentLength2 = 6;
        s.profile.SegmentLength3 = 6;
        s.chute.Reach2StartElevation = 99.2f;
        s.chute.Reach3StartElevation = 98.6f;
        s.chute.Slope3 = 0.1f;
    }

    s.Discharge = 3;
    s.upstream.NormalDepth = 0.9f;
    s.upstream.Velocity = 0.8f;
    s.control.Rise = 0.2f;
    s.control.Depth = 0.8f;
    s.chute.Reach1EndDepth = 0.35f;
    s.chute.Reach2EndDepth = 0.32f;
    s.control.DropStartDepth = 0.3f;
    s.control.DropStartVelocity = 8;
    s.jump.Depth1 = 0.2f;
    s.jump.Depth2 = 2;
    s.jump.Velocity1 = 6;
    s.jump.Velocity2 = 0.6f;
    s.downstream.NormalDepth = 0.9f;
    s.downstream.Velocity = 0.8f;

    s.chute.BottomWidth = 1.2f;
    s.chute.SideSlope = 0;
    s.basin.ChuteWidth = 2.4f;
    s.upstream.BottomWidth = 1.5f;
    s.downstream.BottomWidth = 1.5f;
    s.upstream.WallHeight = 1.2f;
    s.chute.WallHeight = 1;
    s.basin.WallHeight = 2.6f;
    s.downstream.WallHeight = 1.2f;
    s.upstream.TopWidth = 5.1f;
    s.control.TopWidth = 1.2f;
    s.basin.TopWidth = 2.4f;
    s.downstream.TopWidth = 5.1f;
    fillStraightProfile(s);
    return s;
}

} // namespace torlena::testing
