#include "design/vertical_drop/vertical_drop_stages.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_type.h"
#include "basins/floor_blocks.h"
#include "design/frame/transitions.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>
#include <cmath>

namespace torlena::vertical {

void controlSection(DesignState& s)
{
    s.ControlWidth = s.BasinWidth;
    s.ControlDepth = SolveCriticalDepth(s.Discharge, s.BasinWidth, 0);
    s.DropStartDepth = s.ControlDepth;
    s.DropStartVelocity = single(cdiv(s.Discharge, static_cast<double>(s.BasinWidth) * s.ControlDepth));
}

float upstreamWallHeight(double normalDepth, double freeboard)
{
    return single(normalDepth + freeboard);
}

int floorSteps(const DesignState& s)
{
    return static_cast<int>(std::lround(s.BasinDepth / kFloorStep));
}

VerticalNappe controlAndBasin(DesignState& s, const BasinChoice& basin, VerticalBasinDisplay& display)
{
    controlSection(s);
    ComputeInletTransitionLength(s, Structure::VerticalDrop);
    const VerticalBasinStart start{&basin.downstream, basin.floorSteps};
    const PoolBasin pool = basin.withoutObstacles ? PoolBasin::Plain : PoolBasin::FloorBlocks;
    s.BasinType = basinTypeCode(pool);
    switch (pool) {
    case PoolBasin::Plain: return sizePlainBasin(s, display, start);
    case PoolBasin::FloorBlocks: break;
    }
    return sizeFloorBlockBasin(s, display, start);
}

JumpFault jumpFault(const DesignState& s)
{
    const double y1 = s.JumpDepth1;
    const double y2 = s.JumpDepth2;
    if (!(y2 - y1 >= kSequentDepthMargin))
        return JumpFault::DepthsTooClose;
    if (!(s.BasinLength >= kShortestBasin) || !(s.StructureLength >= kShortestBasin))
        return JumpFault::BasinTooShort;
    return JumpFault::None;
}

bool basinCompletes(DesignState s, const BasinChoice& basin, VerticalNappe* nappe)
{
    try {
        VerticalBasinDisplay display;
        const VerticalNappe sized = controlAndBasin(s, basin, display);
        if (jumpFault(s) != JumpFault::None)
            return false;
        if (!basin.withoutObstacles && basin.form25 && !floorBlockRowHasRoom(s, *basin.form25))
            return false;
        if (nappe)
            *nappe = sized;
        return true;
    } catch (const VerticalBasinStop&) {
        return false;
    } catch (const CalcError&) {
        return false;
    }
}

double deepestApproachDepth(const DesignState& s, const ProfileRun& profile)
{
    double deepest = 0;
    for (int r = 6; r <= s.ApproachProfile.rows() && r <= profile.ProfileRow; ++r)
        deepest = std::max(deepest, s.ApproachProfile(r, 2));
    return deepest;
}

bool approachThroughCritical(const ProfileRun& profile)
{
    return profile.tookCriticalDepth;
}

bool approachOverWalls(const DesignState& s, const ProfileRun& profile)
{
    return deepestApproachDepth(s, profile) > s.UpstreamWallHeight;
}

bool nappeDrowned(const VerticalNappe& nappe)
{
    return nappe.dropNumber > 1;
}

ProfileRun approach(DesignState& s, bool untilCriticalDepth)
{
    s.ControlSectionLength = single(round05(3.5 * s.ControlDepth));
    return ComputeApproachProfile(s, untilCriticalDepth);
}

} // namespace torlena::vertical
