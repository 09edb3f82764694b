#pragma once
// Whether two design states are the same, field by field: what a test needs to tell
// that a calculation which stops leaves every value a sheet, drawing or export reads
// exactly as the last completed design left it.
#include "app/design_state.h"

#include <string>

namespace torlena::testing {

// Every field but the two profile tables, which are compared cell by cell.
#define TORLENA_DESIGN_STATE_FIELDS(X) \
    X(Discharge) X(UpstreamBottomWidth) X(UpstreamSideSlope) X(UpstreamManningN) \
    X(UpstreamBedSlope) X(UpstreamBedAngle) X(UpstreamNormalDepth) X(UpstreamVelocity) \
    X(UpstreamFroude) X(UpstreamWallHeight) X(UpstreamTopWidth) X(DownstreamBottomWidth) \
    X(DownstreamSideSlope) X(DownstreamManningN) X(DownstreamBedSlope) X(DownstreamNormalDepth) \
    X(DownstreamVelocity) X(DownstreamWallHeight) X(DownstreamTopWidth) X(StartStation) \
    X(EndStation) X(DropStartElevation) X(OutletElevation) X(RampTopElevation) \
    X(ControlDepth) X(ControlWidth) X(ControlSectionRise) X(ControlSectionLength) \
    X(ControlTopWidth) X(DropStartDepth) X(DropStartVelocity) X(DropStartFroude) \
    X(InletTransitionLength) X(OutletTransitionLength) X(TransitionAngle) X(CurveHorizontalLength) \
    X(CurveInnerHorizontalLength) X(CurveRadius) X(SillFaceSlope) X(EntryRampSlope) \
    X(ExitRampSlope) X(ChuteWallHeight) X(StructureLength) X(SegmentLength1) \
    X(SegmentLength2) X(SegmentLength3) X(TrajectoryCoefA) X(TrajectoryCoefB) \
    X(JumpDepth1) X(JumpDepth2) X(JumpVelocity1) X(JumpVelocity2) \
    X(JumpFroude1) X(SubmergenceFactor) X(BasinFloorElevation) X(BasinDepth) \
    X(BasinLength) X(BasinLengthFactor) X(BasinWidth) X(BasinSideSlope) \
    X(BasinWallHeight) X(BasinTopWidth) X(BasinType) X(ChuteReachCount) \
    X(ChuteStartElevation) X(Reach2StartElevation) X(Reach3StartElevation) X(ChuteSlope1) \
    X(ChuteSlope2) X(ChuteSlope3) X(LastReachSlope) X(ChuteBottomWidth) \
    X(ChuteSideSlope) X(ChuteManningN) X(ChuteBasinWidth) X(ChuteBasinSideSlope) \
    X(Reach1EndDepth) X(Reach2EndDepth) X(PoolDepth) X(NappeDrowned) X(LateralContraction) \
    X(AerationMode) X(VentPipeMaterial) X(VentPipeLength) X(VentPipeDiameter) \
    X(VentPipeDiameterText) X(VentPipeCount) X(ScaleSteps) X(ViewXMin) \
    X(ViewXMax) X(ViewYMin) X(ViewYMax) X(DrawX1) \
    X(DrawY1) X(DrawX2) X(DrawY2) X(GridVerticalInterval) \
    X(GridHorizontalInterval) X(DrawingTextHeight) X(DesignFileName) X(DesignIsUntitled) X(DesignFileFolder)

// A field added to DesignState must be added to the list above too.
static_assert(sizeof(DesignState) == 744, "DesignState changed: update TORLENA_DESIGN_STATE_FIELDS");

template <typename T>
bool sameTable(const Table1<T>& a, const Table1<T>& b)
{
    if (a.rows() != b.rows() || a.columns() != b.columns())
        return false;
    for (int r = 1; r <= a.rows(); ++r)
        for (int c = 1; c <= a.columns(); ++c)
            if (!(a(r, c) == b(r, c)))
                return false;
    return true;
}

// The name of the first field that differs; empty when the two states are the same.
inline std::string firstDifference(const DesignState& a, const DesignState& b)
{
#define TORLENA_COMPARE_FIELD(name) \
    if (!(a.name == b.name))        \
        return #name;
    TORLENA_DESIGN_STATE_FIELDS(TORLENA_COMPARE_FIELD)
#undef TORLENA_COMPARE_FIELD
    if (!sameTable(a.ChuteProfile, b.ChuteProfile))
        return "ChuteProfile";
    if (!sameTable(a.ApproachProfile, b.ApproachProfile))
        return "ApproachProfile";
    return std::string();
}

#undef TORLENA_DESIGN_STATE_FIELDS

} // namespace torlena::testing
