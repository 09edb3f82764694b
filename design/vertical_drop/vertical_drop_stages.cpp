#include "design/vertical_drop/vertical_drop_stages.h"

#include "app/checked.h"
#include "app/numtext.h"
#include "basins/basin_type.h"
#include "basins/floor_blocks.h"
#include "design/frame/transitions.h"
#include "hydraulics/hydraulics.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace torlena::vertical {

void controlSection(ControlSectionState& control, float Q, const BasinState& basin)
{
    control.Width = basin.Width;
    control.Depth = SolveCriticalDepth(Q, basin.Width, 0);
    control.DropStartDepth = control.Depth;
    control.DropStartVelocity = single(cdiv(Q, static_cast<double>(basin.Width) * control.Depth));
}

float upstreamWallHeight(double normalDepth, double freeboard)
{
    return single(normalDepth + freeboard);
}

int floorSteps(const BasinState& basin)
{
    return static_cast<int>(std::lround(basin.Depth / kFloorStep));
}

void controlAndInlet(DesignState& s)
{
    controlSection(s.control, s.Discharge, s.basin);
    // The crest, as wide as the basin, is the control section's top width.
    s.transitions.InletLength =
        inletTransitionLength(Structure::VerticalDrop, s.upstream, s.control.Width, s.transitions.Angle);
}

SizedBasin controlAndBasinOrStop(DesignState& s, const BasinChoice& basin, VerticalBasinDisplay& display)
{
    controlAndInlet(s);
    return basinOrStop(s, basin, display);
}

SizedBasin basinOrStop(DesignState& s, const BasinChoice& basin, VerticalBasinDisplay& display)
{
    // Past controlAndInlet: the control section has solved the design discharge at this width.
    const VerticalBasinStart start{&basin.downstream, basin.floorSteps, basin.rows, s.control.Depth,
                                   basin.floorStepsLikely};
    s.basin.Type.pool = basin.pool;
    return sizeBasinOrStop(basin.pool, s, display, start);
}

VerticalDropCheckRows basinCheckRows(DesignState s, const BasinChoice& basin)
{
    s.basin.Type.pool = basin.pool;
    VerticalDropCheckRows rows(s, basin.downstream);
    rows.setDesignCriticalDepth(s.control.Depth);
    return rows.withAllRowsWorkedOut();
}

VerticalNappe controlAndBasin(DesignState& s, const BasinChoice& basin, VerticalBasinDisplay& display)
{
    return nappeOrThrow(controlAndBasinOrStop(s, basin, display));
}

JumpFault jumpFault(const JumpState& jump, const BasinState& basin, const ProfileState& profile)
{
    const double y1 = jump.Depth1;
    const double y2 = jump.Depth2;
    if (!(y2 - y1 >= kSequentDepthMargin))
        return JumpFault::DepthsTooClose;
    if (!(basin.Length >= kShortestBasin) || !(profile.StructureLength >= kShortestBasin))
        return JumpFault::BasinTooShort;
    return JumpFault::None;
}

namespace {

// Whether jumpFault finds a fault in the floor-block basin of `s` on every floor: in its
// depths or its length past the blocks; the structure's length, whose part before the
// blocks moves with the floor, is left to pass.
bool floorBlockJumpFaults(const DesignState& s)
{
    const FloorBlockJump sized = floorBlockJump(s);
    JumpState jump;
    jump.Depth1 = sized.depth1;
    jump.Depth2 = sized.depth2;
    BasinState pool;
    pool.Length = sized.lengthPastBlocks;
    ProfileState profile;
    profile.StructureLength = std::numeric_limits<float>::max();
    return jumpFault(jump, pool, profile) != JumpFault::None;
}

} // namespace

bool basinCompletes(DesignState s, const BasinChoice& basin, VerticalNappe* nappe)
{
    try {
        controlAndInlet(s);
    } catch (const CalcError&) {
        return false;
    }
    return basinCompletesPastInlet(std::move(s), basin, nappe);
}

bool basinCompletesPastInlet(DesignState s, const BasinChoice& basin, VerticalNappe* nappe, int* floor)
{
    try {
        // The row of floor blocks takes the control section's critical depth and the pool's
        // width alone: a pool with no room for a block fails before its floor is sought.
        if (hasFloorBlocks(basin.pool) && basin.verticalDropParameters && !floorBlockRowHasRoom(s.control, s.basin, s.verticalDrop, *basin.verticalDropParameters))
            return false;
        // Nor does a pool of floor blocks complete whose jump depths or length past the blocks,
        // which no floor moves, already fault the jump: that is told before the floor is sought.
        if (hasFloorBlocks(basin.pool) && floorBlockJumpFaults(s))
            return false;
        VerticalBasinDisplay display;
        display.shown = false;
        const SizedBasin sized = basinOrStop(s, basin, display);
        if (sized.stop || jumpFault(s.jump, s.basin, s.profile) != JumpFault::None)
            return false;
        if (nappe)
            *nappe = sized.nappe;
        if (floor)
            *floor = floorSteps(s.basin);
        return true;
    } catch (const CalcError&) {
        return false;
    }
}

double deepestApproachDepth(const VerticalDropState& drop, const ProfileRun& profile)
{
    double deepest = 0;
    for (int r = kFirstRowPastControlSection; r <= drop.ApproachProfile.rows() && r <= profile.ProfileRow; ++r)
        deepest = std::max(deepest, drop.ApproachProfile(r, 2));
    return deepest;
}

bool approachThroughCritical(const ProfileRun& profile)
{
    return profile.tookCriticalDepth;
}

bool approachOverWalls(const UpstreamCanalState& canal, const VerticalDropState& drop, const ProfileRun& profile)
{
    return approachOverWalls(canal, deepestApproachDepth(drop, profile));
}

bool approachOverWalls(const UpstreamCanalState& canal, double deepest)
{
    return deepest > canal.WallHeight;
}

bool nappeDrowned(const VerticalNappe& nappe)
{
    return nappe.dropNumber > 1;
}

ProfileRun approach(DesignState& s, const ProfileStop& stop, KnownReaches* known)
{
    s.control.Length = single(round05(3.5 * s.control.Depth));
    return ComputeApproachProfile(s, stop, known);
}

} // namespace torlena::vertical
