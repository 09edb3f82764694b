#pragma once
// Whether two design states are the same, field by field: what a test needs to tell
// that a calculation which stops leaves every value a sheet, drawing or export reads
// exactly as the last completed design left it.
#include "app/design_state.h"

#include <string>

namespace torlena::testing {

// Every field but the two profile tables, which are compared cell by cell.
#define TORLENA_DESIGN_STATE_FIELDS(X) \
    X(Discharge) X(upstream.BottomWidth) X(upstream.SideSlope) X(upstream.ManningN) \
    X(upstream.BedSlope) X(upstream.BedAngle) X(upstream.NormalDepth) X(upstream.Velocity) \
    X(upstream.Froude) X(upstream.WallHeight) X(upstream.TopWidth) X(downstream.BottomWidth) \
    X(downstream.SideSlope) X(downstream.ManningN) X(downstream.BedSlope) X(downstream.NormalDepth) \
    X(downstream.Velocity) X(downstream.WallHeight) X(downstream.TopWidth) X(profile.StartStation) \
    X(profile.EndStation) X(profile.DropStartElevation) X(profile.OutletElevation) X(profile.RampTopElevation) \
    X(control.Depth) X(control.Width) X(control.Rise) X(control.Length) \
    X(control.TopWidth) X(control.DropStartDepth) X(control.DropStartVelocity) X(control.DropStartFroude) \
    X(transitions.InletLength) X(transitions.OutletLength) X(transitions.Angle) X(profile.CurveHorizontalLength) \
    X(profile.CurveInnerHorizontalLength) X(profile.CurveRadius) X(profile.SillFaceSlope) X(profile.EntryRampSlope) \
    X(profile.ExitRampSlope) X(chute.WallHeight) X(profile.StructureLength) X(profile.SegmentLength1) \
    X(profile.SegmentLength2) X(profile.SegmentLength3) X(profile.TrajectoryCoefA) X(profile.TrajectoryCoefB) \
    X(jump.Depth1) X(jump.Depth2) X(jump.Velocity1) X(jump.Velocity2) \
    X(jump.Froude1) X(jump.ToeTopWidth) X(jump.SequentTopWidth) X(jump.SubmergenceFactor) X(basin.FloorElevation) X(basin.Depth) \
    X(basin.Length) X(basin.LengthFactor) X(basin.Width) X(basin.SideSlope) \
    X(basin.WallHeight) X(basin.TopWidth) X(basin.Type.grid) X(basin.Type.pool) X(chute.ReachCount) \
    X(chute.StartElevation) X(chute.Reach2StartElevation) X(chute.Reach3StartElevation) X(chute.Slope1) \
    X(chute.Slope2) X(chute.Slope3) X(chute.LastReachSlope) X(chute.BottomWidth) \
    X(chute.SideSlope) X(chute.ManningN) X(basin.ChuteWidth) X(basin.ChuteSideSlope) \
    X(chute.Reach1EndDepth) X(chute.Reach2EndDepth) X(verticalDrop.PoolDepth) X(verticalDrop.NappeDrowned) X(verticalDrop.LateralContraction) \
    X(verticalDrop.AerationMode) X(verticalDrop.VentPipeMaterial) X(verticalDrop.VentPipeLength) X(verticalDrop.VentPipeDiameter) \
    X(verticalDrop.VentPipeDiameterText) X(verticalDrop.VentPipeCount) X(view.ScaleSteps) X(view.XMin) \
    X(view.XMax) X(view.YMin) X(view.YMax) X(view.GridVerticalInterval) \
    X(view.GridHorizontalInterval) X(view.TextHeight) X(file.Name) X(file.IsUntitled) X(file.Folder)

// A field added to DesignState must be added to the list above too.
static_assert(sizeof(DesignState) == 736, "DesignState changed: update TORLENA_DESIGN_STATE_FIELDS");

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
    if (!sameTable(a.chute.Profile, b.chute.Profile))
        return "ChuteProfile";
    if (!sameTable(a.verticalDrop.ApproachProfile, b.verticalDrop.ApproachProfile))
        return "ApproachProfile";
    return std::string();
}

#undef TORLENA_DESIGN_STATE_FIELDS

} // namespace torlena::testing
