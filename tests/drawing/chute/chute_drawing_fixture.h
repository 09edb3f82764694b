#pragma once
// A chute as the drawing reads it from the design state: the worked example of the break
// points (two reaches, 12 m at 0.1 then 8 m at 0.1, P.C. at 20 m, P.T. at 24 m, basin
// 28 to 38 m, exit ramp to 39.5 m, outlet to 42.5 m) with the depths, widths and wall
// heights the other layers read, and a profile of 100 rows per reach.
#include "app/design_state.h"

namespace torlena::testing {

// Fills ChuteProfile with 100 rows per reach: stations at equal steps along each reach,
// depth 0.3 m.
inline void fillStraightProfile(DesignState& s)
{
    const int n = s.ChuteReachCount;
    s.ChuteProfile.allocate(100 * n, 5);
    const float starts[] = {0, s.SegmentLength1, s.SegmentLength1 + s.SegmentLength2};
    const float lengths[] = {s.SegmentLength1, s.SegmentLength2, s.SegmentLength3};
    for (int reach = 0; reach < n; ++reach)
        for (int j = 1; j <= 100; ++j) {
            const int row = reach * 100 + j;
            s.ChuteProfile(row, 1) = starts[reach] + lengths[reach] * static_cast<float>(j - 1) / 99.0f;
            s.ChuteProfile(row, 2) = 0.3f;
        }
}

inline DesignState breakPointExample(int reaches = 2)
{
    DesignState s;
    s.InletTransitionLength = 3;
    s.UpstreamBedSlope = 0.001f;
    s.ChuteStartElevation = 100;
    s.ChuteReachCount = static_cast<int16_t>(reaches);
    s.SegmentLength1 = 12;
    s.SegmentLength2 = 8;
    s.Reach2StartElevation = 98.8f;
    s.StructureLength = 20;
    s.DropStartElevation = 98;
    s.CurveHorizontalLength = 4;
    s.RampTopElevation = 97;
    s.BasinFloorElevation = 95;
    s.EntryRampSlope = 2;
    s.BasinLength = 10;
    s.OutletElevation = 96;
    s.ExitRampSlope = 1.5f;
    s.OutletTransitionLength = 3;
    s.DownstreamBedSlope = 0.002f;
    s.ChuteSlope1 = 0.1f;
    s.ChuteSlope2 = 0.1f;
    s.LastReachSlope = 0.1f;
    s.TrajectoryCoefB = -0.1f;
    s.TrajectoryCoefA = -0.0375f; // the parabola reaches 97 at P.T.
    if (reaches == 1) {
        s.SegmentLength1 = 20;
        s.ChuteSlope1 = 0.1f;
    } else if (reaches == 3) {
        // 8 m, 6 m and 6 m, all at 0.1: 100 → 99.2 → 98.6 → 98.
        s.SegmentLength1 = 8;
        s.SegmentLength2 = 6;
        s.SegmentLength3 = 6;
        s.Reach2StartElevation = 99.2f;
        s.Reach3StartElevation = 98.6f;
        s.ChuteSlope3 = 0.1f;
    }

    s.Discharge = 3;
    s.UpstreamNormalDepth = 0.9f;
    s.UpstreamVelocity = 0.8f;
    s.ControlSectionRise = 0.2f;
    s.ControlDepth = 0.8f;
    s.Reach1EndDepth = 0.35f;
    s.Reach2EndDepth = 0.32f;
    s.DropStartDepth = 0.3f;
    s.DropStartVelocity = 8;
    s.JumpDepth1 = 0.2f;
    s.JumpDepth2 = 2;
    s.JumpVelocity1 = 6;
    s.JumpVelocity2 = 0.6f;
    s.DownstreamNormalDepth = 0.9f;
    s.DownstreamVelocity = 0.8f;

    s.ChuteBottomWidth = 1.2f;
    s.ChuteSideSlope = 0;
    s.ChuteBasinWidth = 2.4f;
    s.UpstreamBottomWidth = 1.5f;
    s.DownstreamBottomWidth = 1.5f;
    s.UpstreamWallHeight = 1.2f;
    s.ChuteWallHeight = 1;
    s.BasinWallHeight = 2.6f;
    s.DownstreamWallHeight = 1.2f;
    s.UpstreamTopWidth = 5.1f;
    s.ControlTopWidth = 1.2f;
    s.BasinTopWidth = 2.4f;
    s.DownstreamTopWidth = 5.1f;
    fillStraightProfile(s);
    return s;
}

} // namespace torlena::testing
